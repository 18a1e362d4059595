/*
 * Keeps one button checked among its brothers and reports, records and replays the change.
 * SetState and RestoreState both go through takeState, which stores the state and has the father
 * deselect the others, before the button's own notification is sent.
 */
#include "controls/buttons/l_VYRDlgRadioButton.h"

#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

void l_VYRDlgRadioButton::takeState(unsigned long newState, int notifyBrothers)
{
    // Stored first, because isChecked below has to see the new state. Unchecking leaves the
    // brothers alone.
    storeState(newState);
    if (isChecked() && father)
        father->DeselectAllBrothers(GetNumChild(), notifyBrothers);
}

void l_VYRDlgRadioButton::SetState(unsigned long newState, int notify)
{
    const KeepAlive keep(*this);
    // Compared before takeState overwrites the old state. The brothers get the same answer, so a
    // silent change stays silent for them too.
    const bool announces = notify && newState != state;
    takeState(newState, announces);
    update(0);
    if (announces)
        Advise(sharedNotification<VYRDlgRadBModifyNotification>());
}

void l_VYRDlgRadioButton::ExecuteAccelerator(const char*)
{
    if (IsGloballySensitive() && !isChecked())
        SetState(VYRDlgChecked, 1);
}

int l_VYRDlgRadioButton::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    // With noSaveState set, the base class decides the result.
    if (noSaveState || !record::is<VYRDlgRadBModifyNotification>(notification))
        return l_VYRDlgControl::SaveState(notification, stream);
    SaveStyle(stream, IsA(), style);
    stream << state;
    return VYRRecordResult::Done;
}

int l_VYRDlgRadioButton::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgRadBModifyNotification>(notification))
        return l_VYRDlgControl::RestoreState(notification, stream);
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    const auto recorded = stream.ReadValue<unsigned long>();
    if (!record::wasRead(stream))
        return VYRRecordResult::Done;

    const KeepAlive keep(*this);
    // A replay notifies even when the recorded state equals the present one.
    takeState(recorded, 1);
    traceReplay("VYRDlgRadioButton", record::nameOf(notification));
    record::traceDetail("_state= %u", static_cast<unsigned>(state));
    Advise(sharedNotification<VYRDlgRadBModifyNotification>());
    return VYRRecordResult::Done;
}
