#pragma once

#include "VYRSysWeakRef.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VYREventSubscriber;
class VYRNotification;

/// Identifies a registered callback; never 0.
using VYRCallback = long;

/// Publishes events by name. VYREventSubscriber::AddCallback subscribes to them.
class VYRCallbackManager : public VYRBaseUnknown {
    VYR_DECLARE_CLASS;

    VYRCallbackManager() = default;
    VYRCallbackManager(const VYRCallbackManager&) = delete;
    VYRCallbackManager& operator=(const VYRCallbackManager&) = delete;

    /// Calls the event's callbacks in the order of their registration. They may delete subscribers, or the manager.
    void DispatchCallbacks(const char* event, VYRNotification* notification, void* publisherData);

private:
    friend class VYREventSubscriber;
    struct Entry;
    std::vector<std::shared_ptr<Entry>> entries;
};

/// Publishes `notification` through the publisher's callback manager, as the event named after its class and with
/// the publisher as data. The caller keeps its reference to the notification.
void DispatchCallbacks(VYRBaseUnknown* publisher, VYRNotification* notification);
