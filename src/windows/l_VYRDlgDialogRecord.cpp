/*
 * Records what happened to a dialog and replays it. SaveState writes the style and, for a button
 * or a close, one response integer; RestoreState branches on the same helpers to read that
 * integer, then advises the notification by its recorded name. A change to what one of them writes
 * or reads for a kind of notification therefore needs the same change in the other.
 */
#include "windows/l_VYRDlgDialog.h"

#include "VYRMarshal.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

namespace {

bool isButton(VYRNotification* notification)
{
    return record::is<VYRDlgDiaOKNotification, VYRDlgDiaCANCELNotification, VYRDlgDiaPREVIEWNotification,
                      VYRDlgDiaAPPLYNotification, VYRDlgDiaCLOSENotification, VYRDlgDiaHELPNotification,
                      VYRDlgDiaPREVIOUSNotification, VYRDlgDiaNEXTNotification, VYRDlgDiaFINISHNotification>(
        notification);
}

bool isClose(VYRNotification* notification)
{
    return record::is<VYRDlgWindCloseNotification, VYRDlgMDICloseNotification>(notification);
}

bool isChecker(VYRNotification* notification)
{
    return record::is<VYRDialogBoxCheckerNotification>(notification);
}

bool isSentAgain(VYRNotification* notification)
{
    return isButton(notification) || isClose(notification) || record::is<VYRDlgResizeNotification>(notification);
}

} // namespace

int l_VYRDlgDialog::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !(isSentAgain(notification) || isChecker(notification)))
        return VYRRecordResult::NotSaved;

    SaveStyle(stream, IsA(), style);
    // A resize or a checker adds nothing after the style.
    if (isButton(notification))
        stream << static_cast<int>(response);
    else if (isClose(notification))
        stream << static_cast<int>(Response::NoAnswer);
    return VYRRecordResult::Done;
}

int l_VYRDlgDialog::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    // The checker starts even when Static is null, because this step comes before that test.
    if (isChecker(notification))
        VYRCreateExternalObject("VYRDialogBoxCheckerStarter", nullptr, "DialogBoxChecker", GetAPIObject());
    if (!Static || !isSentAgain(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;

    traceReplay("VYRDlgDialog", record::nameOf(notification));
    if (isButton(notification)) {
        response = static_cast<Response>(stream.ReadValue<int>());
        record::traceDetail("_response= %d", static_cast<int>(response));
    } else if (isClose(notification)) {
        // A close was saved with NoAnswer; the integer is read only to move the stream past it,
        // and response keeps its value.
        stream.ReadValue<int>();
    }
    if (!stream.Failed())
        Advise(Static->notificationNamed(record::nameOf(notification)));
    return VYRRecordResult::Done;
}
