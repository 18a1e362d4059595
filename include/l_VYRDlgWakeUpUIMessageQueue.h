#pragma once
#pragma GCC visibility push(default)

#include "VYRThrMessageQueue.h"

/// The message that wakes the user interface. It carries nothing.
class l_VYRDlgThrMessage : public VYRThrMessage {
public:
    static const char* ClassName();
    const char* IsA() const override { return ClassName(); }
    int IsAKindOf(const char* className) const override;
};

/// How VYRThrMessage::Create makes one by name.
extern "C" l_VYRDlgThrMessage* VYRThrMsgCreatel_VYRDlgThrMessage();

/// The only way into the toolkit from another thread: any message put here has the application run an idle step. The
/// program makes and deletes the queue on the thread of the event loop.
class l_VYRDlgWakeUpUIMessageQueue : public VYRThrMessageQueue {
public:
    int MessageHandler(VYRThrMessage_var message) override;
};

#pragma GCC visibility pop
