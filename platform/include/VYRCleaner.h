#pragma once

class VYRNotification;

class VYRCleaner {
public:
    /// Takes over the caller's reference and releases it at a later idle time, when the notification is not being
    /// delivered. Call it before sending.
    static void DeleteOnTransactionEnd(VYRNotification* notification);
};
