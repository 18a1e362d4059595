/*
 * Delivers a named event to the entries of a manager in the order they were added, and stops
 * before the next one once the manager or the notification is gone.
 */
#include "VYRCallbackManager.h"

#include "VYRNotification.h"
#include "objects/CallbackEntry.h"

VYR_DEFINE_CLASS_IN(VYRCallbackManager, VYRBaseUnknown, "Platform");

void VYRCallbackManager::DispatchCallbacks(const char* event, VYRNotification* notification, void* publisherData)
{
    if (!event)
        return;
    const VYRWeak self(this);
    const VYRWeak published(notification);
    // The loop walks a copy, because a callback may add or remove entries; the removed flag then
    // skips those taken out meanwhile.
    for (const auto& entry : std::vector(entries)) {
        if (self.expired() || published.expired())
            return;
        if (!entry->removed && (!entry->event || *entry->event == event))
            entry->function(event, publisherData, notification);
    }
}

void DispatchCallbacks(VYRBaseUnknown* publisher, VYRNotification* notification)
{
    VYRCallbackManager* manager = VYREventSubscriber::Publisher(dynamic_cast<VYREventSubscriber*>(publisher)).manager;
    if (manager && notification)
        manager->DispatchCallbacks(notification->GetNotificationName(), notification, publisher);
}
