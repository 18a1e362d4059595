#include "x11/TearOffDrags.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <Xm/MenuShell.h>
#include <Xm/RowColumnP.h>

#include <cstring>

namespace x11 {
namespace {

/// What Motif's loop asks of the grab, which it takes over at once with its own cursor and lets go at its end.
constexpr unsigned followedEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | PointerMotionHintMask;

/// Motif enters its loop only for the control of a pane that may be torn off and shows in its popped-up menu shell;
/// otherwise the grab taken here would stay. An action may be called without an event.
bool startsTearOffDrag(Widget widget, const char* action, const XEvent* event)
{
    if (!event || event->type != ButtonPress || event->xbutton.button != Button2 || std::strcmp(action, "BDrag") != 0)
        return false;
    const Widget pane = XtParent(widget);
    if (!pane || !XmIsRowColumn(pane) || XmGetTearOffControl(pane) != widget ||
        RC_TearOffModel(pane) != XmTEAR_OFF_ENABLED)
        return false;
    const Widget shell = XtParent(pane);
    return XmIsMenuShell(shell) && reinterpret_cast<ShellWidget>(shell)->shell.popped_up;
}

Bool isMiddleRelease(Display*, XEvent* event, XPointer)
{
    return event->type == ButtonRelease && event->xbutton.button == Button2;
}

/// The release that went to another window, if it has come; otherwise one where the pointer is now.
XEvent releaseOnRoot(const XButtonEvent& press, Window root)
{
    XEvent release{};
    if (!XCheckIfEvent(press.display, &release, isMiddleRelease, nullptr)) {
        release.xbutton = press;
        release.type = ButtonRelease;
        Window child = None;
        int x = 0, y = 0;
        XQueryPointer(press.display, root, &release.xbutton.root, &child, &release.xbutton.x_root,
                      &release.xbutton.y_root, &x, &y, &release.xbutton.state);
    }
    release.xbutton.window = root;
    release.xbutton.subwindow = None;
    release.xbutton.x = release.xbutton.x_root;
    release.xbutton.y = release.xbutton.y_root;
    return release;
}

/// Runs before the action that enters Motif's loop. Once the pointer is grabbed on the root, a release that has not
/// come yet will come there; a release that came before, or a grab refused, is made up for by a release on the root
/// at the head of the queue, which the loop reads first.
void beforeAction(Widget widget, XtPointer, String action, XEvent* event, String*, Cardinal*)
{
    if (!startsTearOffDrag(widget, action, event))
        return;
    Display* display = XtDisplay(widget);
    const Window root = RootWindowOfScreen(XtScreen(widget));
    const bool grabbed = XGrabPointer(display, root, False, followedEvents, GrabModeAsync, GrabModeAsync, root, None,
                                      CurrentTime) == GrabSuccess;
    Window rootNow = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned buttons = 0;
    XQueryPointer(display, root, &rootNow, &child, &rootX, &rootY, &x, &y, &buttons);
    if (grabbed && (buttons & Button2Mask))
        return;
    XEvent release = releaseOnRoot(event->xbutton, root);
    XPutBackEvent(display, &release);
}

} // namespace

void endTearOffDrags(XtAppContext context)
{
    XtAppAddActionHook(context, beforeAction, nullptr);
}

} // namespace x11
