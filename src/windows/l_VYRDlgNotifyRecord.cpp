#include "windows/l_VYRDlgNotify.h"

#include "VYRRecord.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

namespace {

bool isButton(VYRNotification* notification)
{
    return record::is<VYRDlgNfyAbortNotification, VYRDlgNfyRetryNotification, VYRDlgNfyIgnoreNotification,
                      VYRDlgNfyOKNotification, VYRDlgNfyCancelNotification, VYRDlgNfyYesNotification,
                      VYRDlgNfyNoNotification, VYRDlgDiaOKNotification, VYRDlgDiaCANCELNotification,
                      VYRDlgDiaHELPNotification>(notification);
}

bool isRecorded(VYRNotification* notification)
{
    return isButton(notification) || record::is<VYRDlgWindCloseNotification>(notification);
}

} // namespace

void SortieNotify(const char* first, const char* second, int rc)
{
    record::fail(rc, first, second);
}

int l_VYRDlgNotify::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !isRecorded(notification))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, IsA(), style);
    stream << (isButton(notification) ? response : int{NoButton});
    return VYRRecordResult::Done;
}

int l_VYRDlgNotify::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!Static || !isRecorded(notification))
        return VYRRecordResult::NotRestored;

    l_VYRInteractiveApplication::sInDisplayBlocked = 0;
    const bool matches = beginRestore(stream);
    const int recorded = stream.ReadValue<int>();
    if (matches && stream.Failed())
        SortieNotify("no response is recorded for", name, record::mismatch);
    if (!matches || stream.Failed()) {
        abandonBlockingDisplay();
        return VYRRecordResult::Done;
    }

    traceReplay("VYRDlgNotify", record::nameOf(notification));
    if (isButton(notification)) {
        response = recorded;
        record::traceDetail("_response= %d", response);
    }
    if (!waiting) {
        Advise(Static->notificationNamed(record::nameOf(notification)));
    } else if (response != NoButton) {
        // The next step belongs to what the program does with the answer.
        ReplaySuspend();
        wakeBlockingDisplay();
    }
    return VYRRecordResult::Done;
}
