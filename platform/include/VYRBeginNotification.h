#pragma once

#include "VYRNotification.h"

/// Sent by an application when it begins.
class VYRBeginNotification : public VYRNotification {
    VYR_DECLARE_CLASS;
};
