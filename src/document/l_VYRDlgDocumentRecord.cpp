/*
 * Writes the document's notifications to a record and sends them again on replay. SaveState and
 * RestoreState must agree on the layout: the style comes first, then a file name for a drop, a
 * single int for close and escape, and nothing more for a resize. Both use the same two tests, so
 * a new kind has to be added there.
 */
#include "document/l_VYRDlgDocument.h"

#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <cstring>

namespace {

// These kinds carry an int that is written as 0. Replay reads and discards it; otherwise the next
// record would start at the wrong place.
bool hasFiller(VYRNotification* notification)
{
    return record::is<VYRDlgWindCloseNotification, VYRDlgEscapeNotification>(notification);
}

bool isRecorded(VYRNotification* notification)
{
    return hasFiller(notification) || record::is<VYRDlgDroppedFileNotification, VYRDlgResizeNotification>(notification);
}

} // namespace

int l_VYRDlgDocument::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !isRecorded(notification))
        return VYRRecordResult::NotSaved;

    SaveStyle(stream, IsA(), style);
    if (const auto* drop = dynamic_cast<VYRDlgDroppedFileNotification*>(notification)) {
        const char* fileName = drop->GetDroppedFile().ConvertToChar();
        // The length goes without the terminating NUL.
        stream.Write(fileName, static_cast<int>(std::strlen(fileName)));
    } else if (hasFiller(notification)) {
        stream << 0;
    }
    return VYRRecordResult::Done;
}

int l_VYRDlgDocument::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!Static || !isRecorded(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;

    const bool isDrop = record::is<VYRDlgDroppedFileNotification>(notification);
    // The whole record is read before anything is traced or sent, so a failed read has no effect
    // on the program.
    const VYRString fileName = isDrop ? VYRString(stream.ReadText()) : VYRString();
    if (hasFiller(notification))
        stream.ReadValue<int>();
    if (!record::wasRead(stream))
        return VYRRecordResult::Done;

    // This class's trace line is one column wider than the others.
    traceReplay("VYRDlgDocument        ", record::nameOf(notification));
    if (isDrop) {
        record::traceDetail("dropped file = %s", fileName.CastToCharPtr());
        // A replayed drop takes the same way as a real one, with a new notification that carries
        // the name. The other kinds are looked up by name.
        sendDroppedFile(fileName);
        return VYRRecordResult::Done;
    }
    if (record::is<VYRDlgResizeNotification>(notification))
        record::traceDetail("x,y dx,dy= %d,%d %d,%d", rect.x, rect.y, rect.width, rect.height);
    Advise(Static->notificationNamed(record::nameOf(notification)));
    return VYRRecordResult::Done;
}
