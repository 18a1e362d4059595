#pragma once

#include "VYRCommand.h"

/// The subscription type of the idle hook, and the only one there is.
constexpr int VYRIdleSubscription = 2;

/// The command at the top of a program's tree. A program's `main` calls BuildApplicationEnvironment,
/// RunApplication and EndApplication, in that order.
class VYRApplication : public VYRCommand {
    VYR_DECLARE_CLASS;

    using SubscriptionFunction = void (*)(VYRCommand* command, int type, void* data);

    /// The first application becomes the main one, and starts the capture or replay that the environment asks for.
    explicit VYRApplication(VYRCommand* father = nullptr, void* data = nullptr);
    ~VYRApplication() override;

    /// Null when there is none.
    static VYRApplication* MainApplication();
    /// What the constructor was given.
    void* GetApplicationData() const { return applicationData; }

    /// Queues one idle call of BeginApplication().
    virtual void BuildApplicationEnvironment(int argc, char** argv, char** envp);
    /// The program's own start.
    virtual void BeginApplication() {}
    /// The loop of a program without a display: runs idle work until none is left.
    virtual void RunApplication();
    /// The program's own end; answers its exit status.
    virtual int EndApplication() { return 0; }

    /// Calls `function` once, first in first out, when no event is pending, in whatever loop is running then.
    /// The subscription ends with `command` and with the application.
    void Subscribe(int type, VYRCommand* command, void* data, SubscriptionFunction function);
    /// Cancels the command's waiting subscriptions. From inside one of its subscriptions the first call means that
    /// one alone, and leaves the others waiting.
    void RemoveSubscribe(int type, VYRCommand* command);

private:
    void* applicationData;
};

/// Non-zero when VYR_APPLICATION_LOCKED is set: windows then take no input.
int VYRApplicationIsLocked();
/// The value of VYR_START_MODE, 0 by default. Non-zero means that nobody is there to acknowledge messages.
int VYRApplicationStartMode();
