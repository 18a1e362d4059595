/*
 * Releases a notification at idle time, once nothing uses it.
 */
#include "VYRCleaner.h"

#include "VYRNotification.h"
#include "commands/Activity.h"

void VYRCleaner::DeleteOnTransactionEnd(VYRNotification* notification)
{
    platform::whenUnused(notification, [notification] { notification->Release(); });
}
