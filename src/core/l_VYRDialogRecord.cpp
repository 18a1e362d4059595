/*
 * Writes a dialog's style and drag notifications to a record stream and, on replay, reads them
 * back, compares the dialog with its recorded state and sends the notification again. Saving and
 * restoring must keep the same order: class name, style, then drag data. A damaged entry, or a
 * difference in visibility or sensitivity, keeps the notification from being sent.
 */
#include "core/l_VYRDialog.h"

#include "VYRRecord.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/DragRecord.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t longestClassName = 128;
constexpr int firstLevelWithStyles = 12;

char firstCharacterOf(const char* text)
{
    return text ? *text : '\0';
}

/// Nothing when the entry is damaged.
std::optional<unsigned long> readStyleEntry(VYRMarshal& stream)
{
    // Records below level 12 hold no style entry, so nothing is taken from the stream and the
    // style counts as 0.
    if (l_VYRDialog::GetIADRecordLevel() < firstLevelWithStyles)
        return 0;
    // The class name is read only to get past it to the style.
    stream.ReadText();
    const auto style = stream.Failed() ? 0 : stream.ReadValue<unsigned long>();
    // An empty result means damage, while 0 is a valid answer meaning that no style is known.
    return record::wasRead(stream) ? std::optional(style) : std::nullopt;
}

const char* visibilityName(unsigned long style)
{
    return style & VYRDlgShow ? "VYRDlgShow" : "VYRDlgHide";
}

const char* sensitivityName(unsigned long style)
{
    if (style & VYRDlgEnable)
        return "VYRDlgEnable";
    return style & VYRDlgDisable ? "VYRDlgDisable" : "VYRDlgUndefined";
}

void printMismatch(const char* property, const char* now, const char* captured)
{
    std::printf("/REPLAY/ RestoreState ERROR : %s at replay time is %s \n", property, now);
    std::printf("/REPLAY/ RestoreState whereas it was %s at capture time. Aborting...\n", captured);
}

} // namespace

// Read once at program start; an unset variable gives the null character.
char l_VYRDialog::record_trace = firstCharacterOf(VYRGetEnv("RECORD_TRACE"));
VYRUnicodeString l_VYRDialog::sMessage;

int l_VYRDialog::GetIADRecordLevel()
{
    int level = 0;
    VYRRecord::GetMain()->GetSoftwareRecordLevel("IADRecordLevel", &level);
    return level;
}

void l_VYRDialog::SaveStyle(VYRMarshal& stream, const char* className, unsigned long recordedStyle)
{
    className = className ? className : "";
    // Names longer than 128 characters are cut, and strnlen does not look beyond that limit.
    stream.Write(className, static_cast<int>(strnlen(className, longestClassName)));
    // The inner cast keeps the low 32 bits, so the upper half is zero where unsigned long has 64.
    stream << static_cast<unsigned long>(static_cast<std::uint32_t>(recordedStyle));
}

unsigned long l_VYRDialog::RestoreStyle(VYRMarshal& stream)
{
    // Damage and a missing style both become 0 here; beginRestore needs to tell them apart and
    // therefore calls readStyleEntry itself.
    return readStyleEntry(stream).value_or(0);
}

bool l_VYRDialog::beginRestore(VYRMarshal& stream)
{
    const auto recordedStyle = readStyleEntry(stream);
    return recordedStyle && ReplayCheck(*recordedStyle);
}

bool l_VYRDialog::ReplayCheck(unsigned long recordedStyle)
{
    // Only a warning: the checks below still decide the result.
    if (l_VYRInteractiveApplication::sInDisplayBlocked) {
        std::printf("\n/REPLAY/ RestoreState WARNING l_VYRDialog::ReplayCheck : unexpected Dialog object notification "
                    "sent under DisplayBlocked\n%s\n",
                    sMessage.ConvertToChar());
        std::fflush(stdout);
    }
    // Without a recorded style there is nothing to compare, so a disabled dialog is merely
    // reported and the replay goes on.
    if (recordedStyle == 0) {
        if (GetSensitivity() == VYRDlgDisable)
            std::printf("/REPLAY/ RestoreState WARNING l_VYRDialog::ReplayCheck A notification is sent by Dialog "
                        "Object %s whereas it is disabled\n",
                        name.CastToCharPtr());
        std::fflush(stdout);
        return true;
    }

    // The presence of the variable is enough, whatever its value, and it is looked up only on the
    // first call that gets this far.
    static const bool unchecked = VYRGetEnv("VYRDlgNoReplayStyleCheck") != nullptr;
    if (unchecked)
        return true;

    // Notify dialogs and contextual menus are exempt from the visibility comparison, but not from
    // the one for sensitivity.
    const bool visibilityDiffers =
        (recordedStyle & VYRDlgVisibilityMask) != GetVisibility() && !isAnyOf(Kind::Notify, Kind::ContextualMenu);
    if (visibilityDiffers) {
        printMismatch("Visibility", visibilityName(style), visibilityName(recordedStyle));
        ReplayExit(record::mismatch);
    }
    const bool sensitivityDiffers = (recordedStyle & VYRDlgSensitivityMask) != GetSensitivity();
    if (sensitivityDiffers) {
        printMismatch("Sensitivity", sensitivityName(style), sensitivityName(recordedStyle));
        ReplayExit(record::mismatch);
    }
    return !visibilityDiffers && !sensitivityDiffers;
}

void l_VYRDialog::ReplayExit(int rc)
{
    std::printf("\n/REPLAY/ RestoreState Object name is %s\n", name.CastToCharPtr());
    record::printPath("/REPLAY/ RestoreState Object path is : ", *this);
    record::fail(rc);
}

void l_VYRDialog::traceReplay(const char* className, const char* notificationName) const
{
    record::traceStep(className, name, notificationName);
}

int l_VYRDialog::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    const auto* drag = dynamic_cast<VYRDlgDragNotification*>(notification);
    // All refusals come before the first write, so a notification that is not saved leaves nothing
    // in the stream.
    if (!drag || noSaveState || !DragRecord::canWrite(*drag))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, IsA(), style);
    DragRecord::write(stream, *drag);
    return VYRRecordResult::Done;
}

int l_VYRDialog::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    const char* className = record::nameOf(notification);
    // The object registered under this name is filled and sent, not the one passed in; the test
    // for the drag button below compares addresses and relies on that.
    auto* drag = dynamic_cast<VYRDlgDragNotification*>(Static ? Static->notificationNamed(className) : nullptr);
    // The type is tested first, so an unsuitable notification leaves the stream unread.
    if (!drag || !beginRestore(stream))
        return VYRRecordResult::NotRestored;

    const DragRecord recorded(stream, *drag);
    if (!record::wasRead(stream))
        return VYRRecordResult::NotRestored;

    traceReplay("VYRDialog", className);
    recorded.trace();

    // Set before Advise, so that it is in place when the notification's receivers run.
    if (drag == sharedNotification<VYRDlgDragButtonNotification>())
        dragStartWidget = widget;
    // Receivers may destroy this dialog, so no member is used afterwards.
    Advise(drag);
    return VYRRecordResult::Done;
}
