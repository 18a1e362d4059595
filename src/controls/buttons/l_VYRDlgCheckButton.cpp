/*
 * Turns clicks on a check button into modify and double-click notifications, and records and
 * replays them. Outside a palette, meaning a tool bar within an icon box, a single click is
 * announced at once. Inside one it is held on a timer, because a second click may still turn it
 * into a double click; when the time runs out, the palette closes and the modify notification goes
 * out. holdingClick names the button whose click is waiting.
 */
#include "controls/buttons/l_VYRDlgCheckButton.h"

#include "core/GlobalXResources.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <Xm/ToggleB.h>

namespace {

// Prefers the time stamped on the button or key event; for a null event or another type, it falls
// back on the last time Xt has processed.
std::uint32_t timeOf(const XEvent* event, Display* display)
{
    if (event && (event->type == ButtonPress || event->type == ButtonRelease))
        return event->xbutton.time;
    if (event && (event->type == KeyPress || event->type == KeyRelease))
        return event->xkey.time;
    return XtLastTimestampProcessed(display);
}

} // namespace

l_VYRDlgCheckButton::l_VYRDlgCheckButton(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                         unsigned long given)
    : StateButton(father, name, envelope, given, VYRDlgUnchecked)
{
}

l_VYRDlgCheckButton::~l_VYRDlgCheckButton()
{
    // A click held for another button must go on waiting, so only the holder cancels.
    if (holdingClick == this)
        cancelHeldClick();
}

bool l_VYRDlgCheckButton::sendModify()
{
    return Advise(sharedNotification<VYRDlgChkBModifyNotification>());
}

void l_VYRDlgCheckButton::SetState(unsigned long newState, int notify)
{
    if (newState == state)
        return;
    storeState(newState);
    if (notify)
        sendModify();
}

void l_VYRDlgCheckButton::SetSensitivity(unsigned long sensitivity)
{
    if (setSensitivityOrUndefined(sensitivity) && originalFather && originalFather->IsAKindOf(Kind::IconBox))
        originalFather->UpdateChildSensitivity(this);
}

// Goes through SetState, so an accelerator notifies at once and takes no part in double-click
// timing or in the holding of palette clicks.
void l_VYRDlgCheckButton::ExecuteAccelerator(const char*)
{
    if (IsGloballySensitive())
        SetState(isChecked() ? VYRDlgUnchecked : VYRDlgChecked, 1);
}

void l_VYRDlgCheckButton::applyOwnChanges()
{
    if (!takeDirty(Dirty::Sensitivity))
        return;
    XtSetSensitive(widget, IsGloballySensitive());
    // The undefined look below overrides the mark, so the real state has to be painted again
    // whenever the sensitivity changes.
    markDirty(Dirty::Pressed);
    if (!isToggle())
        return;

    const bool undefined = hasStyle(VYRDlgUndefined) && IsGloballySensitive() && iconNames().normal.IsNull();
    x11::set(widget, XmNselectColor,
             undefined ? x11::get<Pixel>(widget, XmNbottomShadowColor) : GlobalXResources.editorBackground);
    if (undefined) {
        // The mark is set whatever the state is, and its shadow colour tells it from a real check.
        // Taking the Pressed flag next keeps update from painting the real state over it.
        XmToggleButtonSetState(widget, True, False);
        takeDirty(Dirty::Pressed);
    }
}

void l_VYRDlgCheckButton::showState()
{
    StateButton::showState();
    if (l_VYRDialog* iconBox = paletteOwner())
        iconBox->UpdateIcon();
}

// The button's father must be a tool bar and that bar's father an icon box; the icon box is
// returned, otherwise null.
l_VYRDialog* l_VYRDlgCheckButton::paletteOwner() const
{
    return fatherIs(Kind::ToolBar) && father->fatherIs(Kind::IconBox) ? father->father : nullptr;
}

void l_VYRDlgCheckButton::clicked(XEvent* event)
{
    const std::uint32_t now = timeOf(event, XtDisplay(widget));
    const std::uint32_t patience = XtGetMultiClickTime(XtDisplay(widget));
    // The time is stored even when this click completes a double click. With a patience of 200 ms,
    // clicks at 1000, 1150 and 1300 therefore give one single and two double clicks.
    const std::optional<std::uint32_t> before = std::exchange(lastClickTime, now);
    if (l_VYRDialog* iconBox = paletteOwner())
        iconBox->SetSelect(GetBaseWidget(0), 1);
    // Selecting in the icon box may have taken this button's widget away.
    if (!built)
        return;
    // Unsigned subtraction survives the wrap of the 32-bit X time: from 4294967200 to 100 it gives
    // 196.
    if (before && now - *before < patience)
        doubleClick();
    else
        singleClick();
}

void l_VYRDlgCheckButton::singleClick()
{
    // Motif has already flipped a toggle, so its mark is the new state; the other looks have to
    // invert the stored one.
    const bool checks = isToggle() ? XmToggleButtonGetState(widget) : !isChecked();
    storeState(checks ? VYRDlgChecked : VYRDlgUnchecked);
    if (!paletteOwner()) {
        sendModify();
    } else if (!cancelHeldClick()) {
        holdingClick = this;
        clickTimer.start(std::chrono::milliseconds(XtGetMultiClickTime(XtDisplay(widget))), [this] { TimeOut(); });
    }
}

void l_VYRDlgCheckButton::doubleClick()
{
    // In a palette the first click may still be waiting. It must not fire as well, since its
    // modify notification is sent below. Outside a palette, the first click has already sent it.
    cancelHeldClick();
    // A toggle has flipped its mark once more, and the state has not.
    invalidate(Dirty::Pressed);
    // The owner is looked up again because the listeners of the notification may have changed the
    // button's surroundings.
    if (paletteOwner() && sendModify() && paletteOwner())
        paletteOwner()->popdown();
    Advise(sharedNotification<VYRDlgChkBDoubleClickNotification>());
}

void l_VYRDlgCheckButton::TimeOut()
{
    const KeepAlive keep(*this);
    cancelHeldClick();
    // Both tests are repeated before popdown, since SetSelect may start the button's destruction
    // or detach it from the palette. The modify notification goes last, after the request to close
    // the palette.
    if (!dying && paletteOwner())
        paletteOwner()->SetSelect(GetBaseWidget(0), 0);
    if (!dying && paletteOwner())
        paletteOwner()->popdown();
    sendModify();
}

bool l_VYRDlgCheckButton::cancelHeldClick()
{
    l_VYRDlgCheckButton* holder = std::exchange(holdingClick, nullptr);
    if (holder)
        holder->clickTimer.cancel();
    // True when a click was waiting, whichever button held it.
    return holder;
}

int l_VYRDlgCheckButton::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !record::is<VYRDlgChkBModifyNotification, VYRDlgChkBDoubleClickNotification>(notification))
        return l_VYRDlgControl::SaveState(notification, stream);
    SaveStyle(stream, IsA(), style);
    // A double click has no state to record, but a zero is written so that both kinds of record
    // hold one value after the style.
    if (record::is<VYRDlgChkBModifyNotification>(notification))
        stream << state;
    else
        stream << 0;
    return VYRRecordResult::Done;
}

int l_VYRDlgCheckButton::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    const bool modified = record::is<VYRDlgChkBModifyNotification>(notification);
    // Recordings made with a push button can be replayed here: its activation carries no state, so
    // it is replayed as checking the button and sending modify.
    const bool wasPushButton = record::is<VYRDlgPushBActivateNotification>(notification);
    if (!modified && !wasPushButton && !record::is<VYRDlgChkBDoubleClickNotification>(notification))
        return l_VYRDlgControl::RestoreState(notification, stream);

    // Only the oldest records of a push button begin without the style entry.
    const bool hasStyleEntry = !wasPushButton || stream.NextType() == VYRMarshalType::Text;
    if (hasStyleEntry && !beginRestore(stream))
        return VYRRecordResult::Done;
    // The type read has to match the one written: unsigned long for a state, int for the zero of a
    // double click.
    const unsigned long recorded = modified ? stream.ReadValue<unsigned long>() : stream.ReadValue<int>();
    if (!record::wasRead(stream))
        return VYRRecordResult::Done;

    traceReplay(wasPushButton ? "VYRDlgCheckButton(Pu)" : "VYRDlgCheckButton", record::nameOf(notification));
    if (modified && record::traces('3'))
        record::traceDetail("state= %u", static_cast<unsigned>(recorded));
    if (modified || wasPushButton) {
        storeState(modified ? recorded : VYRDlgChecked);
        sendModify();
    } else {
        Advise(sharedNotification<VYRDlgChkBDoubleClickNotification>());
    }
    return VYRRecordResult::Done;
}
