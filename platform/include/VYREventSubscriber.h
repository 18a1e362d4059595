#pragma once

#include "VYRCallbackManager.h"

/// An object that subscribes to events by name and publishes its own. Its callbacks end when it dies.
class VYREventSubscriber : public VYRBaseUnknown {
    VYR_DECLARE_CLASS;

    /// Where events come from: a callback manager, or an object that has one.
    struct Publisher {
        Publisher(VYRCallbackManager* source) : manager(source) {}
        Publisher(VYREventSubscriber* source) : manager(source ? source->GetCallbackManager() : nullptr) {}
        VYRCallbackManager* manager;
    };
    using EventFunction = std::function<void(const char* event, void* publisherData, VYRNotification*)>;
    template <class T>
    using EventMethod = void (T::*)(const char* event, void* publisherData, VYRNotification*, void* data);

    VYREventSubscriber() = default;
    VYREventSubscriber(const VYREventSubscriber&) = delete;
    VYREventSubscriber& operator=(const VYREventSubscriber&) = delete;
    ~VYREventSubscriber() override;

    /// The manager through which this object publishes; never null here.
    virtual VYRCallbackManager* GetCallbackManager();

    /// A null `event` means every event. Answers 0 without a publisher, or when this object is not a T.
    template <class T>
    VYRCallback AddCallback(Publisher publisher, const char* event, EventMethod<T> method, void* data = nullptr)
    {
        return AddCallback(publisher, event, bindMember(method, data));
    }
    VYRCallback AddCallback(Publisher publisher, const char* event, EventFunction function);
    void RemoveCallback(VYRCallback callback);
    void RemoveCallbacksOn(Publisher publisher);
    void RemoveSubscriberCallbacks();

    /// A subscription is a callback filed under the name of an interface, so that a group can be removed at once.
    VYRCallback AddSubscription(Publisher publisher, const char* interfaceName, const char* event,
                                EventFunction function);
    void RemoveSubscriptionsOn(Publisher publisher);
    void RemoveInterfaceSubscriptions(const char* interfaceName);

protected:
    /// A function that calls a member of T on this object, with `data` as its last argument.
    template <class T, class Method>
    auto bindChecked(Method method, void* data)
    {
        // Checked at every call too: once ~T has run, the member must not be reached any more.
        return [this, method, data](auto... arguments) {
            if (T* self = dynamic_cast<T*>(this))
                (self->*method)(arguments..., data);
        };
    }
    /// Reports a callback that is a member of another class than its receiver's. Answers `matches`.
    static bool checkReceiver(bool matches);

private:
    template <class T>
    EventFunction bindMember(EventMethod<T> method, void* data)
    {
        return checkReceiver(dynamic_cast<T*>(this)) ? EventFunction(bindChecked<T>(method, data)) : nullptr;
    }
    void removeEntries(const std::function<bool(const VYRCallbackManager::Entry&)>& chosen);

    std::unique_ptr<VYRCallbackManager> callbackManager;
    std::vector<std::weak_ptr<VYRCallbackManager::Entry>> subscriptions;
};
