/*
 * Runs a Motif push button from creation to destruction, turns its callbacks into notifications,
 * and records and replays them. Build makes a flat or a raised widget, listen binds the callbacks,
 * and update brings over what is marked dirty. A press goes through pushButtonPressed to send; in
 * the repetitive style the arm callback starts that path and a 200 ms timer takes it again until
 * isStillHeld answers no. The repeat field and the timer carry the state between rounds, and
 * KeepAlive guards the stretches in which a callback may destroy the button.
 */
#include "controls/buttons/l_VYRDlgPushButton.h"

#include "VYRDlgPushButton.h"
#include "core/Envelope.h"
#include "core/GlobalXResources.h"
#include "core/Record.h"
#include "x11/Loop.h"
#include "x11/Pointer.h"
#include "x11/String.h"

#include <Xm/BulletinBP.h>
#include <Xm/DrawnB.h>
#include <Xm/PushB.h>

using namespace std::chrono_literals;

l_VYRDlgPushButton::l_VYRDlgPushButton(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                       unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    style |= given & (VYRDlgTriggerRepetitive | VYRDlgNoShadow | VYRDlgUseIconAndText);
    // The flat look wins over icon and text when the caller asks for both.
    if (hasStyle(VYRDlgNoShadow))
        style &= ~VYRDlgUseIconAndText;
    // Added after the test above, so in a tool bar both bits can be set; createRaisedButton
    // therefore tests the two together.
    if (fatherIs(Kind::ToolBar))
        style |= VYRDlgNoShadow;
}

void l_VYRDlgPushButton::Build()
{
    if (beginBuild()) {
        // A null flat button falls back to the raised one, even in the flat style.
        const Widget flat = hasStyle(VYRDlgNoShadow) ? createFlatButton() : nullptr;
        adoptWidget(flat ? flat : createRaisedButton());
        // A raised button is made with its title; one with an icon composes both in the update.
        if (!flat && !hasStyle(VYRDlgUseIconAndText))
            takeDirty(Dirty::Title);
        // Must follow adoptWidget, since the callbacks are bound to the widget member.
        listen();
        takeSizeOf(widget);
        markDirty(Dirty::Visibility | Dirty::Icon);
    }
    update(0);
}

Widget l_VYRDlgPushButton::createRaisedButton()
{
    const x11::String label(title);
    x11::Args args = documentLook().add(XmNlabelString, label, XmNuserData, asUserData());
    // The widget gets no shadow, border or highlight of its own, because PaintIconAndText draws
    // the frame. The margin of 4 matches the offset at which the icon is painted.
    if (hasStyle(VYRDlgUseIconAndText) && !hasStyle(VYRDlgNoShadow))
        args.add(XmNmarginWidth, 4, XmNmarginHeight, 4, XmNhighlightThickness, 0, XmNshadowThickness, 0, XmNborderWidth,
                 0, XmNfillOnArm, False);
    return x11::create(xmPushButtonWidgetClass, father->GetBaseWidget(0), name, args);
}

void l_VYRDlgPushButton::listen()
{
    InstallFocusHandler();
    // Repetition has to begin at the press, so arm and disarm are bound instead of activate, which
    // Motif calls only on release. A repetitive button starts no drag.
    if (hasStyle(VYRDlgTriggerRepetitive)) {
        bindings.onCallback(widget, XmNarmCallback, this, &l_VYRDlgPushButton::pushButtonArmed);
        bindings.onCallback(widget, XmNdisarmCallback, this, &l_VYRDlgPushButton::pushButtonRelease);
    } else {
        bindings.onCallback(widget, XmNactivateCallback, this, &l_VYRDlgPushButton::pushButtonPressed);
        allowDragStart(widget);
    }
    if (XmIsDrawnButton(widget))
        bindings.onEvent(widget, EnterWindowMask | LeaveWindowMask, this, &l_VYRDlgPushButton::followPointer);
}

void l_VYRDlgPushButton::update(unsigned long flags)
{
    if (!built)
        return;
    if (hasStyle(VYRDlgUseIconAndText)) {
        if (takeDirty(Dirty::Title))
            SetLabel(title);
        // Taking the flag here also keeps loadIcon below from running for a button that paints its
        // icon itself.
        if (takeDirty(Dirty::Icon))
            SetIcon(iconNames().normal);
    }
    if (takeDirty(Dirty::Icon))
        loadIcon(widget);
    l_VYRDlgControl::update(flags);
}

void l_VYRDlgPushButton::Destroy(unsigned char really)
{
    // The timer's callback holds this, so it is cancelled before anything is torn down. The boards
    // come next, while the widget and its parents can still be walked.
    pushButtonRelease();
    leaveBulletinBoards();
    l_VYRDlgControl::Destroy(really);
}

// A board remembers the button that last had the focus as its default, and would follow the pointer later.
void l_VYRDlgPushButton::leaveBulletinBoards()
{
    // Boards may be nested, so the walk goes on past the first one and ends at the shell.
    for (Widget above = widget; above && !XtIsShell(above); above = XtParent(above)) {
        if (!XmIsBulletinBoard(above))
            continue;
        XmBulletinBoardPart& board = reinterpret_cast<XmBulletinBoardWidget>(above)->bulletin_board;
        for (Widget* remembered : {&board.dynamic_default_button, &board.default_button})
            if (*remembered == widget)
                *remembered = nullptr;
    }
}

void l_VYRDlgPushButton::followPointer(XEvent* crossing)
{
    const Pixmap enabled = crossing->type == EnterNotify ? iconPixmaps.focus : iconPixmaps.normal;
    // A missing pixmap leaves the label as it is.
    if (const Pixmap look = hasStyle(VYRDlgEnable) ? enabled : iconPixmaps.disabled)
        x11::set(widget, XmNlabelPixmap, look);
}

void l_VYRDlgPushButton::OnImmediate(VYRNotification* notification)
{
    if (auto* button = envelopeOf<VYRDlgPushButton>(this))
        button->OnImmediate(notification);
}

bool l_VYRDlgPushButton::send(VYRNotification* notification)
{
    // OnImmediate and Advise can run code that destroys the button; this keeps the object until
    // the result has been returned.
    const KeepAlive keep(*this);
    invalidate(Dirty::Pressed);
    OnImmediate(notification);
    return Advise(notification);
}

void l_VYRDlgPushButton::pushButtonPressed()
{
    const KeepAlive keep(*this);
    closePalette();
    // Asked only after closePalette, because choosing in the icon box may have changed the answer.
    // The palette of a disabled button is popped down all the same.
    if (hasStyle(VYRDlgDisable) || dying)
        return;

    VYRNotification* notification = sharedNotification<VYRDlgPushBActivateNotification>();
    if (repeat == Repeat::Repeating)
        notification = sharedNotification<VYRDlgPushBRepetitiveNotification>();
    // A plain button is still Idle here, so it starts no timer. A repetitive one sends the
    // activation first, then a repetitive notification per round; the wait starts anew after the
    // callbacks return, so slow callbacks do not pile up.
    if (send(notification) && isStillHeld())
        repeatTimer.start(200ms, [this] { pushButtonTimerProc(); });
}

/// A button in the palette of an icon box becomes the box's choice.
void l_VYRDlgPushButton::closePalette()
{
    if (!fatherIs(Kind::ToolBar) || !father->fatherIs(Kind::IconBox))
        return;
    l_VYRDialog* iconBox = father->father;
    if (hasStyle(VYRDlgEnable))
        iconBox->SetSelect(GetBaseWidget(0), 1);
    iconBox->popdown();
}

void l_VYRDlgPushButton::pushButtonArmed()
{
    // Set before the press, or isStillHeld would find Idle and no repetition would start.
    repeat = Repeat::Armed;
    pushButtonPressed();
}

void l_VYRDlgPushButton::pushButtonRelease()
{
    repeat = Repeat::Idle;
    repeatTimer.cancel();
}

void l_VYRDlgPushButton::pushButtonTimerProc()
{
    const KeepAlive keep(*this);
    // A release that is already waiting gets handled first, so its disarm callback can set Idle
    // before the test below. Handling events may also destroy the button, hence the KeepAlive.
    x11::dispatchPendingEvents();
    if (!isStillHeld())
        return;
    repeat = Repeat::Repeating;
    pushButtonPressed();
}

// The release never reaches the button when a callback has disabled it or put up a modal window, so the server is
// asked.
bool l_VYRDlgPushButton::isStillHeld()
{
    if (repeat == Repeat::Idle || !widget || !XtIsRealized(widget))
        return false;
    if (IsGloballySensitive() && (x11::queryPointer(XtDisplay(widget)).state & Button1Mask))
        return true;
    // Takes the pressed look off the widget, which has seen no release. The call after it sets
    // Idle and cancels the timer in any case.
    XtCallActionProc(widget, "Disarm", nullptr, nullptr, 0);
    pushButtonRelease();
    return false;
}

void l_VYRDlgPushButton::ExecuteAccelerator(const char*)
{
    // Goes straight to send, so an accelerator neither closes a palette nor starts repetition.
    if (IsGloballySensitive())
        send(sharedNotification<VYRDlgPushBActivateNotification>());
}

void l_VYRDlgPushButton::Motion(XEvent* event)
{
    if (VYRNotification* notification = dragGesture.follow(event, widget, GetAPIObject()))
        send(notification);
}

int l_VYRDlgPushButton::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState)
        return VYRRecordResult::NotSaved;
    if (!record::is<VYRDlgPushBActivateNotification, VYRDlgPushBRepetitiveNotification>(notification))
        return l_VYRDlgControl::SaveState(notification, stream);
    SaveStyle(stream, IsA(), style);
    // RestoreState reads this int back and drops it, so the two must change together.
    stream << 0;
    return VYRRecordResult::Done;
}

int l_VYRDlgPushButton::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgPushBActivateNotification, VYRDlgPushBRepetitiveNotification>(notification))
        return l_VYRDlgControl::RestoreState(notification, stream);
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    stream.ReadValue<int>();
    if (record::wasRead(stream) && Static) {
        traceReplay("VYRDlgPushButton", record::nameOf(notification));
        // The recorded name decides whether the activation or the repetitive notification is
        // replayed.
        send(Static->notificationNamed(record::nameOf(notification)));
    }
    return VYRRecordResult::Done;
}
