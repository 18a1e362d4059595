/*
 * Registers two notification classes; a notification's name is whatever its virtual IsA answers.
 */
#include "VYRNotification.h"

#include "VYRBeginNotification.h"

VYR_DEFINE_CLASS_IN(VYRNotification, VYRBaseUnknown, "Platform");
VYR_DEFINE_CLASS_IN(VYRBeginNotification, VYRNotification, "Platform");

const char* VYRNotification::GetNotificationName() const
{
    return IsA();
}
