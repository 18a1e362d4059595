/*
 * Runs a private event loop that follows the pointer until a button or key ends it. The
 * constructor takes the grabs, run feeds input to the caller's functions, and those may call
 * finish to end the loop early. run gives the grabs up before it returns, so a tracker serves one
 * run.
 */
#include "input/PointerTracker.h"

#include "VYREventLoop.h"
#include "input/LocalEvents.h"
#include "x11/Focus.h"

#include <X11/keysym.h>
#include <Xm/VirtKeys.h>
#include <Xm/Xm.h>

#include <vector>

namespace {

bool cancels(const XKeyEvent& key)
{
    KeySym symbol = NoSymbol;
    Modifiers examined = 0;
    // The translation may deliver Escape as Motif's virtual Cancel key, so both symbols have to be
    // accepted.
    XtTranslateKeycode(key.display, static_cast<KeyCode>(key.keycode), 0, &examined, &symbol);
    return symbol == XK_Escape || symbol == osfXK_Cancel;
}

} // namespace

PointerTracker::PointerTracker(Widget widget, Cursor cursor, Window confineTo)
    : outline(XtScreen(widget)), display(XtDisplay(widget))
{
    // An unrealized widget has no window to grab on. The pointer grab then stays empty, and run
    // ends at once with false.
    if (!XtIsRealized(widget))
        return;
    const Window window = XtWindow(widget);
    XmUpdateDisplay(widget);
    pointer = x11::Grab::pointer(display, window, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, cursor,
                                 false, confineTo);
    // Escape has to work in a window that the window manager has not given the focus.
    if (pointer)
        keyboard = x11::Grab::keyboard(display, window);
}

bool PointerTracker::run(const Moved& moved, const Key& key)
{
    const VYREventLoop::Nested usersTurn;
    std::vector<XEvent> waiting;
    for (tracking = static_cast<bool>(pointer); tracking;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose || event.type == ClientMessage) {
            readdressSpaceMouse(event);
            // The two calls bracket the dispatch so that handlers repaint without the outline in
            // place.
            outline.invert();
            XtDispatchEvent(&event);
            outline.invert();
        } else if (!handleInput(event, moved, key)) {
            waiting.push_back(event);
        }
    }
    outline.hide();
    keyboard.release();
    pointer.release();
    // XPutBackEvent puts an event at the head of the queue, so the last goes back first: A, B, C
    // are returned as C, B, A and read again as A, B, C.
    for (; !waiting.empty(); waiting.pop_back())
        XPutBackEvent(display, &waiting.back());
    return accepted;
}

void PointerTracker::finish(bool accept)
{
    // This only clears the flag: the loop ends after the current event has been handled.
    tracking = false;
    accepted = accept;
}

bool PointerTracker::handleInput(XEvent& event, const Moved& moved, const Key& key)
{
    switch (event.type) {
    case MotionNotify:
        moved({event.xmotion.x_root, event.xmotion.y_root}, event.xmotion.state);
        return true;
    case ButtonRelease:
        if (event.xbutton.button == Button1) {
            // The place of the release is reported before the end, so the caller's last position
            // is the one that was accepted. As finish(true) comes after it, it also overrides an
            // answer that moved has given.
            moved({event.xbutton.x_root, event.xbutton.y_root}, event.xbutton.state);
            finish(true);
        }
        return true;
    case ButtonPress:
        // A turn of the wheel arrives as a button press and must not cancel the tracking.
        if (!isWheel(event))
            finish(false);
        return true;
    case KeyPress:
    case KeyRelease:
        // Only the press of Escape cancels. Its release goes to the key function like any other
        // key.
        if (event.type == KeyPress && cancels(event.xkey))
            finish(false);
        else if (key)
            key(x11::translateKey(display, static_cast<KeyCode>(event.xkey.keycode), 0), event.type == KeyPress);
        return true;
    default:
        return false;
    }
}
