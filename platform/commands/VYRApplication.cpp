/*
 * Connects an application command to the event loop: its beginning and its subscriptions are
 * queued as idle work, which RunApplication carries out in turns with events. Queued work holds
 * weak references, because the application or the subscriber may be gone when its turn comes. The
 * recorder is asked for a step after each such posting.
 */
#include "VYRApplication.h"

#include "VYREventLoop.h"
#include "commands/Activity.h"
#include "commands/IdleQueue.h"
#include "records/Recorder.h"
#include "services/Process.h"

VYR_DEFINE_CLASS_IN(VYRApplication, VYRCommand, "Platform");

namespace {

VYRApplication* mainApplication = nullptr;

/// The owner of the innermost running subscription, until that has removed itself.
const void* runningOwner = nullptr;

class RunningSubscription {
public:
    explicit RunningSubscription(const void* owner) : outer(std::exchange(runningOwner, owner)) {}
    ~RunningSubscription() { runningOwner = outer; }

private:
    const void* outer;
};

} // namespace

VYRApplication::VYRApplication(VYRCommand* father, void* data) : VYRCommand(father), applicationData(data)
{
    // The first application stays the main one until it is destroyed; the next one constructed
    // after that takes its place.
    if (mainApplication)
        return;
    mainApplication = this;
    platform::Recorder::instance().startFromEnvironment();
}

VYRApplication::~VYRApplication()
{
    if (mainApplication == this)
        mainApplication = nullptr;
}

VYRApplication* VYRApplication::MainApplication()
{
    return mainApplication;
}

void VYRApplication::BuildApplicationEnvironment(int, char**, char**)
{
    platform::postIdle([self = VYRWeak(this)] {
        // Holds back a delayed destruction requested while BeginApplication runs.
        const platform::InUse use(self.get());
        if (self)
            self->BeginApplication();
    });
    platform::Recorder::instance().scheduleStep();
}

void VYRApplication::RunApplication()
{
    do
        VYREventLoop::HandleWakeUp();
    while (VYREventLoop::RunIdle());
}

void VYRApplication::Subscribe(int type, VYRCommand* command, void* data, SubscriptionFunction function)
{
    if (type != VYRIdleSubscription || !function)
        return;
    // Without a command the application owns the work, but the function still receives the null
    // command.
    VYRCommand* const owner = command ? command : this;
    platform::postIdle(
        [=, self = VYRWeak(this), weakOwner = VYRWeak(owner)] {
            if (!self || !weakOwner)
                return;
            const platform::InUse use(owner);
            // Lets RemoveSubscribe tell a call from inside this function from one made elsewhere.
            const RunningSubscription running(owner);
            function(command, type, data);
        },
        owner);
    // An application inside a host's loop begins through a subscription of its own.
    platform::Recorder::instance().scheduleStep();
}

void VYRApplication::RemoveSubscribe(int type, VYRCommand* command)
{
    if (type != VYRIdleSubscription)
        return;
    const VYRCommand* const owner = command ? command : this;
    // The first removal from inside a running subscription means that subscription, so other
    // waiting work of the same owner survives. A second removal drops it.
    if (runningOwner == owner)
        runningOwner = nullptr;
    else
        platform::cancelIdle(owner);
}

int VYRApplicationIsLocked()
{
    return platform::environmentSwitch("VYR_APPLICATION_LOCKED");
}

int VYRApplicationStartMode()
{
    return platform::environmentNumber("VYR_START_MODE");
}
