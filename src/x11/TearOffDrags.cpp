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

/// The pane whose control this is, if Motif will tear it off: one that may be torn off and shows in its popped-up menu
/// shell. Otherwise Motif does nothing, and a grab taken here would stay.
Widget paneToTearOff(Widget control)
{
    const Widget pane = XtParent(control);
    if (!pane || !XmIsRowColumn(pane) || XmGetTearOffControl(pane) != control ||
        RC_TearOffModel(pane) != XmTEAR_OFF_ENABLED)
        return nullptr;
    const Widget shell = XtParent(pane);
    return XmIsMenuShell(shell) && reinterpret_cast<ShellWidget>(shell)->shell.popped_up ? pane : nullptr;
}

/// The actions of the control that tear its pane off.
bool tearsOff(const char* action)
{
    return std::strcmp(action, "BDrag") == 0 || std::strcmp(action, "BActivate") == 0 ||
           std::strcmp(action, "KActivate") == 0;
}

/// An action may be called without an event.
bool startsDrag(const char* action, const XEvent* event)
{
    return event && event->type == ButtonPress && event->xbutton.button == Button2 && std::strcmp(action, "BDrag") == 0;
}

/// Once the pane is torn off, Motif closes the menus from the one that the bar (or option menu) at the top records as
/// open, and reads that record without checking it. A pane that shows while the bar records none would have it read
/// through a null pointer; the record is then made to name the open menu that the pane hangs from, as it does while
/// Motif shows that menu.
void recordOpenMenu(Widget pane)
{
    // Climbs as Motif does when it looks for the top of the menus.
    Widget below = pane, top = pane;
    while (RC_CascadeBtn(top) && RC_Type(top) != XmMENU_POPUP && XmIsMenuShell(XtParent(top))) {
        below = top;
        top = XtParent(RC_CascadeBtn(top));
        if (!XmIsRowColumn(top))
            return;
    }
    if (top != pane && !XmIsMenuShell(XtParent(top)) && !RC_PopupPosted(top))
        RC_PopupPosted(top) = XtParent(below);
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

/// Runs before the actions that tear a pane off. Before a middle-button drag, which enters Motif's loop: once the
/// pointer is grabbed on the root, a release that has not come yet will come there; a release that came before, or a
/// grab refused, is made up for by a release on the root at the head of the queue, which the loop reads first.
void beforeAction(Widget widget, XtPointer, String action, XEvent* event, String*, Cardinal*)
{
    if (!tearsOff(action))
        return;
    const Widget pane = paneToTearOff(widget);
    if (!pane)
        return;
    recordOpenMenu(pane);
    if (!startsDrag(action, event))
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
