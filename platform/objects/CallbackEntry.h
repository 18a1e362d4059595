#pragma once

#include "VYREventSubscriber.h"

#include <optional>

/// The manager owns its entries; subscribers hold them weakly, so that either side may die first.
struct VYRCallbackManager::Entry {
    VYRCallback id;
    VYRWeak<VYRCallbackManager> manager;
    std::optional<std::string> event;
    std::string interfaceName;
    VYREventSubscriber::EventFunction function;
    bool removed = false;
};

namespace platform {

inline VYRCallback nextCallbackId()
{
    static VYRCallback last = 0;
    return ++last;
}

} // namespace platform
