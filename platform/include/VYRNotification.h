#pragma once

#include "VYRBaseUnknown.h"

/// The base of everything that travels through the command tree. Sending a notification never frees it.
class VYRNotification : public VYRBaseUnknown {
    VYR_DECLARE_CLASS;

    /// The argument has no effect.
    explicit VYRNotification(int = 0) {}

    /// The class name. The object that RestoreState receives answers the name of the recorded class.
    virtual const char* GetNotificationName() const;
};
