/*
 * Carries messages to handlers that run from the event loop. PutMsg adds a message to one list
 * shared by all queues and rings an eventfd, whose descriptor the loop can wait on; HandleWakeUp
 * then delivers the messages of reacting queues, oldest first. Messages of a queue that does not
 * react stay until it reacts again or they are taken with GetFirstMessage or GetLastMessage. One
 * mutex guards the list and the set of reacting queues, and handlers run without it.
 */
#include "VYRThrMessageQueue.h"

#include "VYREventLoop.h"
#include "commands/Activity.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>
#include <sys/eventfd.h>

namespace {

struct Posted {
    VYRThrMessageQueue* queue = nullptr;
    VYRThrMessage_var message;
};

/// The messages of all queues, in the order of posting. No message is released while the mutex is held.
class PostOffice {
public:
    static PostOffice& instance()
    {
        // Never destroyed, so that static queues can still use it from their destructors at exit.
        static auto& office = *new PostOffice;
        return office;
    }

    int descriptor() const { return bell; }

    void post(const Posted& posted)
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(posted);
        ring();
    }

    void setReacting(VYRThrMessageQueue* queue, bool reacts)
    {
        const std::lock_guard lock(mutex);
        if (reacts)
            reacting.insert(queue);
        else
            reacting.erase(queue);
        // The ring for messages that came while the queue did not react may have been answered
        // already, so the bell sounds again.
        if (!waiting.empty())
            ring();
    }

    /// Silences the bell and answers how many messages wait.
    std::size_t answerBell()
    {
        // Reading and counting under one lock ensures that a message posted later, and so not
        // counted, rings anew.
        const std::lock_guard lock(mutex);
        eventfd_t rings = 0;
        eventfd_read(bell, &rings);
        return waiting.size();
    }

    // Rings only if it took something, so messages of queues that do not react cannot keep waking
    // the loop.
    Posted takeDeliverable()
    {
        const std::lock_guard lock(mutex);
        const auto found =
            std::ranges::find_if(waiting, [&](const Posted& posted) { return reacting.contains(posted.queue); });
        const Posted posted = take(found);
        // The handler may enter a loop of its own, which must hear of the rest.
        if (posted.queue && !waiting.empty())
            ring();
        return posted;
    }

    Posted takeOldest(const VYRThrMessageQueue* queue)
    {
        const std::lock_guard lock(mutex);
        return take(std::ranges::find(waiting, queue, &Posted::queue));
    }

    Posted takeNewest(const VYRThrMessageQueue* queue)
    {
        const std::lock_guard lock(mutex);
        const auto found = std::ranges::find(waiting.rbegin(), waiting.rend(), queue, &Posted::queue);
        // base() points one past the element that the reverse iterator names, hence the step back.
        return take(found == waiting.rend() ? waiting.end() : std::prev(found.base()));
    }

private:
    void ring() const { eventfd_write(bell, 1); }

    Posted take(std::deque<Posted>::iterator position)
    {
        if (position == waiting.end())
            return {};
        // This copy outlives the erased entry, so the message is not released before the caller
        // lets go of it, outside the mutex.
        const Posted posted = *position;
        waiting.erase(position);
        return posted;
    }

    std::mutex mutex;
    std::deque<Posted> waiting;
    std::set<const VYRThrMessageQueue*> reacting;
    const int bell = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
};

} // namespace

VYRThrMessageQueue::VYRThrMessageQueue()
{
    ReactFromMainLoop();
}

VYRThrMessageQueue::~VYRThrMessageQueue()
{
    // Ceasing first stops further deliveries from the loop; the draining then leaves no entry that
    // points to a destroyed queue.
    CeaseReactingFromMainLoop();
    while (GetFirstMessage()) {
    }
}

int VYRThrMessageQueue::PutMsg(VYRThrMessage_var message)
{
    // A null message in the list would also end the destructor's draining loop too early.
    if (!message)
        return -1;
    PostOffice::instance().post({this, message});
    return 0;
}

VYRThrMessage_var VYRThrMessageQueue::GetFirstMessage()
{
    return PostOffice::instance().takeOldest(this).message;
}

VYRThrMessage_var VYRThrMessageQueue::GetLastMessage()
{
    return PostOffice::instance().takeNewest(this).message;
}

void VYRThrMessageQueue::ReactFromMainLoop()
{
    PostOffice::instance().setReacting(this, true);
}

void VYRThrMessageQueue::CeaseReactingFromMainLoop()
{
    PostOffice::instance().setReacting(this, false);
}

int VYREventLoop::WakeUpDescriptor()
{
    return PostOffice::instance().descriptor();
}

void VYREventLoop::HandleWakeUp()
{
    // Later messages ring again, so a busy thread cannot keep the loop from its events.
    for (std::size_t left = PostOffice::instance().answerBell(); left > 0; --left) {
        const Posted posted = PostOffice::instance().takeDeliverable();
        if (!posted.queue)
            return;
        const platform::ProgramActs acting;
        posted.queue->MessageHandler(posted.message);
    }
}
