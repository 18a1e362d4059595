/*
 * Each object enters itself in a list shared by the whole file, and through it the static popUp()
 * finds the one that follows a given shell. begin() arms the timer; from then on popUp() does
 * everything but the map and notes the debt in mapHeld. follow() learns from events how far the
 * window manager is, and finish(), called from there or by the timer, pays the debt unless
 * cancelHeldMap() has struck it out.
 */
#include "x11/Withdrawal.h"

#include "x11/Private.h"

#include <X11/ShellP.h>
#include <X11/Xatom.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace x11 {
namespace {

std::vector<Withdrawal*> withdrawals;

bool windowManagerRuns(Widget shell)
{
    // Only one client at a time may select SubstructureRedirect on a root window, and that is the
    // window manager, so the masks of all clients together show whether one runs.
    XWindowAttributes root{};
    XGetWindowAttributes(XtDisplay(shell), RootWindowOfScreen(XtScreen(shell)), &root);
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

/// A window that has no WM_STATE is withdrawn too.
bool isWithdrawn(Widget shell)
{
    Display* display = XtDisplay(shell);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, XtWindow(shell), wmState, 0, 1, False, wmState, &type, &format,
                                         &count, &after, &data) == Success;
    // Xlib hands out format 32 data as an array of long, even where long has 64 bits. The count is
    // tested first, since without an item there is nothing to read.
    const bool withdrawn = !read || format != 32 || count == 0 || *reinterpret_cast<long*>(data) == WithdrawnState;
    if (data)
        XFree(data);
    return withdrawn;
}

/// Xt's pop-up, step for step, but for the map.
void popUpUnmapped(Widget widget, XtGrabKind kind)
{
    auto& shell = reinterpret_cast<ShellWidget>(widget)->shell;
    XtCallCallbacks(widget, XtNpopupCallback, &kind);
    shell.popped_up = True;
    shell.grab_kind = kind;
    shell.spring_loaded = False;
    if (shell.create_popup_child_proc)
        shell.create_popup_child_proc(widget);
    if (kind == XtGrabExclusive)
        XtAddGrab(widget, True, False);
    else if (kind == XtGrabNonexclusive)
        XtAddGrab(widget, False, False);
    XtRealizeWidget(widget);
}

} // namespace

Withdrawal::Withdrawal(Widget shell) : shell(shell)
{
    withdrawals.push_back(this);
    bindings.onEvent(shell, StructureNotifyMask | PropertyChangeMask, this, &Withdrawal::follow);
}

Withdrawal::~Withdrawal()
{
    std::erase(withdrawals, this);
}

void Withdrawal::begin()
{
    if (!shell || !XtIsRealized(shell) || !windowManagerRuns(shell))
        return;
    deadline.start(patience, [this] { finish(); });
    // Without a timer nothing would end the wait.
    underWay = deadline.isPending();
    // Left set from an earlier withdrawal, this could end the new one before the window manager
    // has answered it.
    stateWithdrawn = false;
}

bool Withdrawal::cancelHeldMap()
{
    return std::exchange(mapHeld, false);
}

void Withdrawal::popUp(Widget shell, XtGrabKind kind)
{
    const auto held = std::find_if(withdrawals.begin(), withdrawals.end(),
                                   [shell](const Withdrawal* withdrawal) { return withdrawal->shell == shell; });
    if (held == withdrawals.end() || !(*held)->underWay || reinterpret_cast<ShellWidget>(shell)->shell.popped_up) {
        _XtPopup(shell, kind, False);
        return;
    }
    Withdrawal& withdrawal = **held;
    withdrawal.mapHeld = true;
    popUpUnmapped(shell, kind);
}

// The window manager sets WM_STATE before it takes the window out of its frame, and may still hold it until then.
void Withdrawal::follow(XEvent* event)
{
    // Followed outside a withdrawal too, so that inFrame is already right when one begins.
    if (event->type == ReparentNotify)
        inFrame = event->xreparent.parent != RootWindowOfScreen(XtScreen(shell));
    else if (event->type == PropertyNotify && underWay &&
             event->xproperty.atom == XInternAtom(event->xany.display, "WM_STATE", False))
        stateWithdrawn = event->xproperty.state == PropertyDelete || isWithdrawn(shell);
    else
        return;
    if (underWay && windowManagerLetGo())
        finish();
}

bool Withdrawal::windowManagerLetGo() const
{
    return stateWithdrawn && !inFrame;
}

void Withdrawal::finish()
{
    underWay = false;
    deadline.cancel();
    if (!std::exchange(mapHeld, false) || !isLive(shell))
        return;
    // The shell may have been popped down while the map was held, and a map now would bring it
    // back.
    if (reinterpret_cast<ShellWidget>(shell.get())->shell.popped_up && XtIsRealized(shell))
        XMapRaised(XtDisplay(shell), XtWindow(shell));
}

} // namespace x11
