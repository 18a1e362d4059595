/*
 * Answers a thread message by calling registerDifferUpdate, without looking at the message.
 */
#include "l_VYRDlgWakeUpUIMessageQueue.h"

#include "core/l_VYRDialog.h"

const char* l_VYRDlgThrMessage::ClassName()
{
    static const char name[] = "l_VYRDlgThrMessage";
    return name;
}

int l_VYRDlgThrMessage::IsAKindOf(const char* className) const
{
    // Compares addresses, not text: only the array that ClassName returns matches here.
    return className == ClassName() ? -1 : VYRThrMessage::IsAKindOf(className);
}

l_VYRDlgThrMessage* VYRThrMsgCreatel_VYRDlgThrMessage()
{
    return new l_VYRDlgThrMessage;
}

int l_VYRDlgWakeUpUIMessageQueue::MessageHandler(VYRThrMessage_var)
{
    l_VYRDialog::registerDifferUpdate();
    return 0;
}
