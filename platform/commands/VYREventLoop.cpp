/*
 * Keeps idle work in one process-wide queue and has the installed loop run it, oldest first.
 * Posting work or installing a loop opens a request if none is open; RunIdle closes it, takes one
 * piece and opens another while work remains. Without a loop, work just waits.
 */
#include "VYREventLoop.h"

#include "commands/Activity.h"
#include "commands/IdleQueue.h"

#include <deque>

namespace {

struct IdleWork {
    std::function<void()> run;
    const void* owner;
};

std::deque<IdleWork>& waiting()
{
    // Never deleted, so static destructors can still post or cancel work.
    static auto& queue = *new std::deque<IdleWork>;
    return queue;
}

VYREventLoop* installed = nullptr;
bool requestIsOpen = false;

void requestIdleIfNeeded()
{
    if (installed && !waiting().empty() && !std::exchange(requestIsOpen, true))
        installed->RequestIdle();
}

} // namespace

VYREventLoop::~VYREventLoop()
{
    if (installed == this)
        Install(nullptr);
}

void VYREventLoop::Install(VYREventLoop* loop)
{
    installed = loop;
    // A request made to the previous loop does not count for the new one.
    requestIsOpen = false;
    requestIdleIfNeeded();
}

bool VYREventLoop::RunIdle()
{
    requestIsOpen = false;
    if (waiting().empty())
        return false;
    // Leaves the queue before it runs, so work that posts or cancels cannot disturb itself.
    const IdleWork work = std::move(waiting().front());
    waiting().pop_front();
    // Asked for before the work runs, since it may enter a loop of its own.
    requestIdleIfNeeded();
    const platform::ProgramActs acting;
    work.run();
    return true;
}

VYREventLoop::Nested::Nested()
{
    platform::enterLocalLoop();
}

VYREventLoop::Nested::~Nested()
{
    platform::leaveLocalLoop();
}

void platform::postIdle(std::function<void()> work, const void* owner)
{
    waiting().push_back({std::move(work), owner});
    requestIdleIfNeeded();
}

void platform::cancelIdle(const void* owner)
{
    // An open request stays open; if the queue is now empty, RunIdle answers false.
    std::erase_if(waiting(), [owner](const IdleWork& work) { return work.owner == owner; });
}

bool platform::loopIsQuiet()
{
    return waiting().empty() && !(installed && installed->HasPendingEvents());
}
