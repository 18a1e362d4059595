#pragma once

#include "VYRMarshal.h"

class VYRDlgDragNotification;

/// The data of a drag notification in a record: the paths of source and target, and five ints.
struct DragRecord {
    /// Whether source and target both have a path, without which nothing can be written.
    static bool canWrite(const VYRDlgDragNotification& drag);
    static void write(VYRMarshal& stream, const VYRDlgDragNotification& drag);

    /// Reads into the notification.
    DragRecord(VYRMarshal& stream, VYRDlgDragNotification& drag);
    /// The lines of RECORD_TRACE=2.
    void trace() const;

    const VYRDlgDragNotification& drag;
    const VYRString source, target;
};
