#pragma once

#include "VYRThrMessage.h"

/// Carries messages from any thread to the thread of the event loop, where the queue is also deleted.
class VYRThrMessageQueue {
public:
    /// A new queue reacts from the main loop.
    VYRThrMessageQueue();
    VYRThrMessageQueue(const VYRThrMessageQueue&) = delete;
    VYRThrMessageQueue& operator=(const VYRThrMessageQueue&) = delete;
    /// Drops the messages that are still waiting.
    virtual ~VYRThrMessageQueue();

    /// Thread-safe; wakes the event loop. Answers 0, or -1 for a null message.
    int PutMsg(VYRThrMessage_var message);
    /// Take the oldest, or the newest, waiting message out of the queue; null when there is none.
    VYRThrMessage_var GetFirstMessage();
    VYRThrMessage_var GetLastMessage();

    /// While a queue does not react, its messages wait.
    void ReactFromMainLoop();
    void CeaseReactingFromMainLoop();

    /// Runs on the thread of the event loop, once for each message, in the order of posting.
    virtual int MessageHandler(VYRThrMessage_var message) = 0;
};
