/*
 * Ties callbacks to publishers through entries that both sides can reach. AddSubscription puts an
 * entry into the publisher's manager and notes it here; the removal methods differ only in the
 * predicate that they pass to removeEntries. Plain callbacks and interface subscriptions share one
 * list and are told apart by whether the interface name is empty.
 */
#include "VYREventSubscriber.h"

#include "VYRServices.h"
#include "objects/CallbackEntry.h"

VYR_DEFINE_CLASS_IN(VYREventSubscriber, VYRBaseUnknown, "Platform");

VYREventSubscriber::~VYREventSubscriber()
{
    // The functions may act on this object, so they must leave the managers before it is gone.
    RemoveSubscriberCallbacks();
}

VYRCallbackManager* VYREventSubscriber::GetCallbackManager()
{
    if (!callbackManager)
        callbackManager = std::make_unique<VYRCallbackManager>();
    return callbackManager.get();
}

VYRCallback VYREventSubscriber::AddCallback(Publisher publisher, const char* event, EventFunction function)
{
    return AddSubscription(publisher, nullptr, event, std::move(function));
}

VYRCallback VYREventSubscriber::AddSubscription(Publisher publisher, const char* interfaceName, const char* event,
                                                EventFunction function)
{
    // Ids start at 1, so 0 tells the caller that nothing was added.
    if (!publisher.manager || !function)
        return 0;
    const auto entry = std::make_shared<VYRCallbackManager::Entry>(VYRCallbackManager::Entry{
        .id = platform::nextCallbackId(),
        .manager = publisher.manager,
        .event = event ? std::optional<std::string>(event) : std::nullopt,
        .interfaceName = interfaceName ? interfaceName : "",
        .function = std::move(function),
    });
    publisher.manager->entries.push_back(entry);
    // removeEntries leaves expired pointers behind; they are dropped here, so that the list does
    // not grow with each callback that comes and goes.
    std::erase_if(subscriptions, [](const auto& subscription) { return subscription.expired(); });
    subscriptions.push_back(entry);
    return entry->id;
}

void VYREventSubscriber::RemoveCallback(VYRCallback callback)
{
    removeEntries([&](const auto& entry) { return entry.id == callback; });
}

void VYREventSubscriber::RemoveCallbacksOn(Publisher publisher)
{
    removeEntries([&](const auto& entry) { return entry.manager.get() == publisher.manager; });
}

void VYREventSubscriber::RemoveSubscriberCallbacks()
{
    removeEntries([](const auto&) { return true; });
}

void VYREventSubscriber::RemoveSubscriptionsOn(Publisher publisher)
{
    removeEntries(
        [&](const auto& entry) { return entry.manager.get() == publisher.manager && !entry.interfaceName.empty(); });
}

void VYREventSubscriber::RemoveInterfaceSubscriptions(const char* interfaceName)
{
    // Plain callbacks carry an empty interface name, so an empty argument would remove all of
    // them.
    if (interfaceName && *interfaceName)
        removeEntries([&](const auto& entry) { return entry.interfaceName == interfaceName; });
}

void VYREventSubscriber::removeEntries(const std::function<bool(const VYRCallbackManager::Entry&)>& chosen)
{
    for (const auto& subscription : std::vector(subscriptions)) {
        const auto entry = subscription.lock();
        if (!entry || !chosen(*entry))
            continue;
        // Set before the entry is erased, because a dispatch in progress walks its own copy of the
        // list and would still call the function.
        entry->removed = true;
        if (entry->manager)
            std::erase(entry->manager->entries, entry);
    }
}

bool VYREventSubscriber::checkReceiver(bool matches)
{
    if (!matches)
        VYRSysCheckFailure("a callback must be a member of the object that it is added to", nullptr, nullptr, nullptr,
                           __FILE__, __LINE__);
    return matches;
}
