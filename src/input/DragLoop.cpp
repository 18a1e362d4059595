/*
 * Runs a drag from start to end in its own event loop. It finds the source and target dialogs by
 * probing the widgets under the pointer, grabs the pointer, and turns X events into notifications
 * to those dialogs. The state lives in the application object: the target, the position, the keys
 * and the effect, which receivers can change while they are notified and which the cursor then
 * shows. The loop runs while dragState is DragRunning, and finish reports the outcome.
 */
#include "input/DragLoop.h"

#include "VYRDlgCursorImages.h"
#include "VYREventLoop.h"
#include "core/Envelope.h"
#include "input/DialogProbe.h"

#include <X11/keysym.h>

namespace {

using Application = l_VYRInteractiveApplication;

// Only pointer events can be asked for in a pointer grab. Key events come by way of the keyboard
// focus.
constexpr unsigned grabMask =
    ButtonPressMask | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask | PointerMotionMask;

/// A key event carries the state from before it.
unsigned stateAfter(XKeyEvent& key)
{
    // Index 0 is the symbol without modifiers, so the answer does not depend on what else is held.
    const KeySym symbol = XLookupKeysym(&key, 0);
    unsigned mask = 0;
    if (symbol == XK_Shift_L || symbol == XK_Shift_R)
        mask = ShiftMask;
    else if (symbol == XK_Control_L || symbol == XK_Control_R)
        mask = ControlMask;
    // Pressing Control with nothing held gives ControlMask, and releasing it gives 0, where the
    // event itself says the opposite.
    return key.type == KeyPress ? key.state | mask : key.state & ~mask;
}

unsigned modifiersOf(XEvent& event)
{
    switch (event.type) {
    case MotionNotify:
        return event.xmotion.state;
    case ButtonPress:
    case ButtonRelease:
        return event.xbutton.state;
    case EnterNotify:
    case LeaveNotify:
        return event.xcrossing.state;
    case KeyPress:
    case KeyRelease:
        return stateAfter(event.xkey);
    default:
        return ~0u;
    }
}

// Translates X masks into the application's own flags: Button1Mask with ShiftMask gives
// VYRDlgDragLeftButton | VYRDlgDragShift.
unsigned keyStateOf(XEvent& event)
{
    constexpr std::pair<unsigned, VYRDlgDragKey> keys[] = {{Button1Mask, VYRDlgDragLeftButton},
                                                           {Button2Mask, VYRDlgDragMiddleButton},
                                                           {Button3Mask, VYRDlgDragRightButton},
                                                           {ShiftMask, VYRDlgDragShift},
                                                           {ControlMask, VYRDlgDragControl}};
    const unsigned modifiers = modifiersOf(event);
    unsigned state = 0;
    for (const auto& [mask, key] : keys)
        if (modifiers & mask)
            state |= key;
    return state;
}

} // namespace

// Does nothing without a receiver, so callers need not test for a target. An effect passed in
// takes the place of the application's current one, which overAfterKey needs.
template <class Notification>
void DragLoop::send(l_VYRDialog* receiver, std::optional<tagDROPEFFECT> effect)
{
    VYRDlgDragNotification* notification = sharedNotification<Notification>();
    if (!receiver || !notification)
        return;
    notification->SourceDialog = envelopeOf(application.dragSource);
    notification->TargetDialog = envelopeOf(application.currentDropDialog);
    notification->x = application.dragX;
    notification->y = application.dragY;
    notification->PossibleEffects = static_cast<int>(application.allowedEffects);
    notification->CurrentEffect = effect.value_or(application.dropEffect);
    notification->KeyModifier = static_cast<int>(application.dragKeyState);
    receiver->Advise(notification);
}

template <class Notification>
void DragLoop::askTarget()
{
    if (!application.currentDropDialog)
        return;
    // The target must accept anew each time: the effect stays at none unless it is set during the
    // call.
    application.dropEffect = DROPEFFECT_NONE;
    send<Notification>(application.currentDropDialog);
}

void DragLoop::run()
{
    const VYREventLoop::Nested nested;
    // Nothing has been announced yet, so leaving here needs no closing notification.
    if (!findSourceAndTarget())
        return;
    XmUpdateDisplay(application.GetWidget());
    // Set before the first notifications, so that a receiver that ends the drag is heeded:
    // followPointer tests the state before it takes an event.
    application.dragState = Application::DragRunning;
    send<VYRDlgStartDragNotification>(application.dragSource);
    send<VYRDlgDragEnterNotification>(application.currentDropDialog);
    XmUpdateDisplay(application.GetWidget());

    // The grab and the later cursor changes use the same time, since the server ignores a change
    // dated before the grab.
    const Time time = XtLastTimestampProcessed(display);
    if (x11::isLive(dragStartWidget) && XtGrabPointer(dragStartWidget, True, grabMask, GrabModeAsync, GrabModeAsync,
                                                      None, cursor(), time) == GrabSuccess)
        followPointer(time);
    else
        application.CancelDrag();
    // Reached after a failed grab too, as the source has been told of a start and has to hear of
    // the end.
    finish();
}

bool DragLoop::findSourceAndTarget()
{
    Window root = None, child = None;
    BPoint pointer, unused;
    unsigned state = 0;
    const bool overWindow = XQueryPointer(display, DefaultRootWindow(display), &root, &child, &pointer.x, &pointer.y,
                                          &unused.x, &unused.y, &state) &&
                            child;
    // The child of the root holds the point, and its parent is the root, so root coordinates are
    // what widgetAtPoint expects.
    const Widget underPointer = overWindow ? widgetAtPoint(display, child, pointer.x, pointer.y) : nullptr;
    if (!dragStartWidget)
        dragStartWidget = underPointer;
    if (!x11::isLive(dragStartWidget))
        return false;

    if (!application.dragSource) {
        // With probeReason the callback sets currentDropDialog, which is read back as the source.
        // This has to come before the second probe, which may replace it with the target.
        callNearestHelp(dragStartWidget, probeReason);
        application.dragSource = application.currentDropDialog;
    }
    // When the pointer is over none of this program's widgets, the start widget stands in and the
    // drag begins over its own dialog.
    callNearestHelp(underPointer ? underPointer : dragStartWidget.get(), probeReason);
    if (!application.dragSource || !measureTarget())
        return false;
    application.dragX = pointer.x - dropBase.x;
    application.dragY = pointer.y - dropBase.y;
    return true;
}

bool DragLoop::measureTarget()
{
    const Widget base = application.currentDropDialog ? application.currentDropDialog->GetBaseWidget(0) : nullptr;
    if (!x11::isLive(base))
        return false;
    Position x = 0, y = 0;
    // Gives the root position of the target's corner. With the corner at (200, 100), a pointer at
    // (250, 130) is reported as (50, 30). On failure the former base is kept.
    XtTranslateCoords(base, 0, 0, &x, &y);
    dropBase = {x, y};
    return true;
}

void DragLoop::followPointer(Time grabTime)
{
    for (Cursor shown = cursor(); application.dragState == Application::DragRunning;) {
        XEvent event;
        // Takes X events straight from the connection, so Xt timers do not run meanwhile, and what
        // handle does not pass on is dropped.
        XNextEvent(display, &event);
        // Must precede handle, whose notifications carry these keys.
        application.dragKeyState = keyStateOf(event);
        handle(event);
        // The effect or the target may have changed in handle. Comparing first avoids a request to
        // the server for every motion.
        if (cursor() != shown) {
            shown = cursor();
            XChangeActivePointerGrab(display, grabMask, shown, grabTime);
            XSync(display, False);
        }
    }
    // For a drag that ends without any motion; otherwise this has been done and the call has no
    // effect.
    releaseStartWidget({});
    if (dragStartWidget)
        XtUngrabPointer(dragStartWidget, CurrentTime);
    XFlush(display);
}

void DragLoop::handle(XEvent& event)
{
    switch (event.type) {
    case Expose:
    // Windows uncovered during the drag still have to be repainted, so these go to their usual
    // handlers.
    case ClientMessage:
        XtDispatchEvent(&event);
        break;
    case KeyPress:
    case KeyRelease:
        overAfterKey();
        break;
    case MotionNotify:
        moved(event.xmotion);
        break;
    case LeaveNotify:
        // The target hears of the leave while it is still the current one. Clearing it then makes
        // the cursor show that nothing can be dropped here.
        askTarget<VYRDlgDragLeaveNotification>();
        application.currentDropDialog = nullptr;
        break;
    case EnterNotify:
        entered(event.xcrossing);
        break;
    case ButtonPress:
    case ButtonRelease:
        // Any press or release of the first three buttons ends the drag: a drop when there is a
        // target, a cancel when there is none.
        if (event.xbutton.button <= Button3) // The others are the wheel.
            application.dragState =
                application.currentDropDialog ? Application::DragDropped : Application::DragCancelled;
        break;
    }
    // The server ends the grab with its window, and no release would come.
    if (!x11::isLive(dragStartWidget))
        application.CancelDrag();
}

/// Unlike after a motion, the notification still carries the effect from before.
void DragLoop::overAfterKey()
{
    if (!application.currentDropDialog)
        return;
    // The old effect is taken out and passed along, because send would otherwise read the none
    // just stored.
    const tagDROPEFFECT before = std::exchange(application.dropEffect, DROPEFFECT_NONE);
    send<VYRDlgDragOverNotification>(application.currentDropDialog, before);
}

void DragLoop::moved(const XMotionEvent& motion)
{
    // Until the start widget has had its release, the motion must come from a window of a live
    // widget, or the drag is cancelled.
    if (!startWidgetReleased && !x11::isLive(XtWindowToWidget(display, motion.window)))
        return application.CancelDrag();
    releaseStartWidget({motion.x, motion.y});
    if (!application.currentDropDialog)
        return;
    // Root coordinates are used because the event's own are relative to whichever window reported
    // it.
    application.dragX = motion.x_root - dropBase.x;
    application.dragY = motion.y_root - dropBase.y;
    askTarget<VYRDlgDragOverNotification>();
}

void DragLoop::entered(const XCrossingEvent& crossing)
{
    // Cleared first because the probe may find no dialog. The target then stays null and no
    // notification goes out.
    application.currentDropDialog = nullptr;
    const Widget widget = XtWindowToWidget(display, crossing.window);
    if (!x11::isLive(widget))
        return application.CancelDrag();
    callNearestHelp(widget, probeReason);
    measureTarget();
    askTarget<VYRDlgDragEnterNotification>();
}

/// Lets the widget where the drag began end its own handling of the press. The release is said to be off the screen, or
/// a button would take it for a click.
void DragLoop::releaseStartWidget(BPoint inWidget)
{
    // The flag is set by the first call even if the widget has gone, so the release is sent at
    // most once.
    if (std::exchange(startWidgetReleased, true) || !x11::isLive(dragStartWidget))
        return;
    XEvent event{};
    XButtonEvent& release = event.xbutton;
    release.type = ButtonRelease;
    release.send_event = release.same_screen = True;
    release.serial = LastKnownRequestProcessed(display);
    release.display = display;
    release.window = XtWindowOfObject(dragStartWidget);
    release.root = DefaultRootWindow(display);
    release.time = XtLastTimestampProcessed(display);
    release.x = inWidget.x;
    release.y = inWidget.y;
    release.x_root = release.y_root = -1000;
    // A release carries the state from before it, in which the button is still down.
    release.state = Button1Mask;
    release.button = Button1;
    XtDispatchEvent(&event);
}

void DragLoop::finish()
{
    // The state is reset before anyone is told, so a receiver does not find the finished drag
    // still running.
    const Application::DragState outcome = std::exchange(application.dragState, Application::NoDrag);
    if (outcome == Application::DragDropped) {
        // The target takes the drop before the source learns that it is over, so the source can
        // act on the result. A cancel goes to the source alone.
        send<VYRDlgDropNotification>(application.currentDropDialog);
        send<VYRDlgEndDropNotification>(application.dragSource);
    } else if (outcome == Application::DragCancelled) {
        send<VYRDlgCancelDragNotification>(application.dragSource);
    }
}

Cursor DragLoop::cursor() const
{
    // They last as long as the connection.
    static const Cursor none = l_VYRDialog::createcursor(&DragNoneCursor),
                        move = l_VYRDialog::createcursor(&DragMoveCursor),
                        copy = l_VYRDialog::createcursor(&DragCopyCursor),
                        link = l_VYRDialog::createcursor(&DragLinkCursor);
    // Without a target the effect may be left over from the last one, so it is not looked at. A
    // combination of effects matches no case and shows the none cursor.
    switch (application.currentDropDialog ? application.dropEffect : DROPEFFECT_NONE) {
    case DROPEFFECT_MOVE:
        return move;
    case DROPEFFECT_COPY:
        return copy;
    case DROPEFFECT_LINK:
        return link;
    default:
        return none;
    }
}
