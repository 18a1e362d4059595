#include "document/Embedding.h"

#include "images/Icon.h"
#include "x11/Memory.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

// The result stays None when the query fails, and it is None for the root, so a climb by this
// function ends in both cases.
Window parentOf(Display* display, Window window)
{
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, window, &root, &parent, &children, &count);
    XFree(children);
    return parent;
}

Window transientOwnerOf(Display* display, Window window)
{
    Window owner = None;
    return XGetTransientForHint(display, window, &owner) ? owner : None;
}

// Liveness is tested first, because popped_up may only be read from a widget that still exists.
bool isPoppedUp(Widget shell)
{
    return x11::isLive(shell) && reinterpret_cast<ShellWidget>(shell)->shell.popped_up;
}

} // namespace

// Members are initialized in the order of their declaration, so display is set before the parking
// window needs it. The shell's width and height must not be 0, since X refuses such a window.
Embedding::Embedding(Widget shell, XtValueMask mask, XSetWindowAttributes& attributes)
    : shell(shell), display(XtDisplay(shell)),
      parkingWindow(display,
                    XCreateSimpleWindow(display, RootWindowOfScreen(XtScreen(shell)), 100, 100, 400, 400, 2, 0, 0))
{
    if (std::getenv("DEBUGEXTERNALVIEWER"))
        XMapWindow(display, parkingWindow);
    standIn =
        XCreateWindow(display, parkingWindow, 0, 0, shell->core.width, shell->core.height, 0,
                      static_cast<int>(shell->core.depth), InputOutput, visualOf(shell).visual, mask, &attributes);
    // Its parent is normally unmapped, so this window counts as mapped and yet does not appear on
    // the screen.
    XMapWindow(display, standIn);
    // Must precede realizeContents: Xt creates a child's window inside the core.window of its
    // parent.
    shell->core.window = standIn;
    realizeContents();
}

// They are made in the stand-in, from which they inherit the toolkit's visual: the host's may be another.
void Embedding::realizeContents()
{
    // With one unmanaged child Xt maps the others one by one, instead of all that the host has in its window.
    const Arg size[] = {{"width", 1}, {"height", 1}};
    XtCreateWidget("unmapped", widgetClass, shell, const_cast<ArgList>(size), XtNumber(size));

    // Looked at only after the extra child was added, which may have moved the array of children.
    const CompositePart& composite = reinterpret_cast<CompositeWidget>(shell)->composite;
    for (const Widget child : std::span(composite.children, composite.num_children)) {
        XtRealizeWidget(child);
        // A gadget has no window of its own, so there is nothing to reparent for it.
        if (XtIsWidget(child))
            contents.push_back(XtWindow(child));
    }
}

Embedding::~Embedding()
{
    // The contents leave the host's window first, so that they do not stay behind in it. Clearing
    // core.window at the end keeps Xt from destroying a window that it no longer owns.
    switchWindow(standIn);
    XtUnregisterDrawable(display, standIn);
    shell->core.window = None;
}

void Embedding::moveTo(Window foreign)
{
    if (XtWindow(shell) == (foreign ? foreign : standIn))
        return;
    if (XtWindow(shell) != standIn)
        hidePopups();
    switchWindow(foreign ? foreign : standIn);
    // Needs the switch to be done, because the search climbs from the shell's current window.
    foreignTopLevel = foreign ? findForeignTopLevel() : None;
    if (foreign) {
        followSizeOf(foreign);
        restorePopups();
    }
    // The host may go on to destroy the window, on a connection of its own.
    XSync(display, False);
}

void Embedding::switchWindow(Window window)
{
    const Window former = XtWindow(shell);
    if (former == window)
        return;
    // X keeps event selections per client, so this ends only our own interest in the former
    // window.
    XSelectInput(display, former, NoEventMask);
    XtUnregisterDrawable(display, former);

    shell->core.window = window;
    XtRegisterDrawable(display, window, shell);
    // Only one client may listen for presses, and that is the host's right.
    XSelectInput(display, window, static_cast<long>(XtBuildEventMask(shell)) & ~ButtonPressMask);
    for (const Window child : contents)
        XReparentWindow(display, child, window, 0, 0);
}

// As an event: a new size set during XtSetValues would be taken for a request, and refused.
void Embedding::followSizeOf(Window window)
{
    XWindowAttributes actual{};
    if (!XGetWindowAttributes(display, window, &actual))
        return;
    XEvent event{};
    event.xconfigure = {ConfigureNotify,
                        LastKnownRequestProcessed(display),
                        False,
                        display,
                        window,
                        window,
                        actual.x,
                        actual.y,
                        actual.width,
                        actual.height,
                        shell->core.border_width,
                        None,
                        False};
    // Goes to the head of the queue. The shell takes the new size when the event is dispatched,
    // not during this call.
    XPutBackEvent(display, &event);
}

Window Embedding::findForeignTopLevel() const
{
    const Window root = RootWindowOfScreen(XtScreen(shell));
    std::vector<Window> upwards{XtWindow(shell)};
    for (Window parent = parentOf(display, upwards.back()); parent && parent != root;
         parent = parentOf(display, parent)) {
        // An ancestor that is itself transient, such as a dialog of the host, leads straight to
        // its owner.
        if (const Window owner = transientOwnerOf(display, parent))
            return owner;
        upwards.push_back(parent);
    }
    // The window manager's frame takes the two levels under the root.
    constexpr std::size_t clientLevel = 3;
    // With five windows noted from the shell upwards, index 5 - 3 = 2 is taken, the third from the
    // top. With fewer than three there is no such level and the result is None.
    return upwards.size() >= clientLevel ? upwards[upwards.size() - clientLevel] : None;
}

void Embedding::adoptPopup(Widget popup)
{
    if (popup == shell || !XtIsRealized(popup))
        return;
    // A reference becomes null when its widget is destroyed; such entries are dropped before the
    // search.
    std::erase_if(popups, [](const Popup& known) { return !known.shell; });
    const bool isKnown =
        std::any_of(popups.begin(), popups.end(), [popup](const Popup& known) { return known.shell == popup; });

    Widget applicationRoot = shell;
    while (XtParent(applicationRoot))
        applicationRoot = XtParent(applicationRoot);
    const Window owner = transientOwnerOf(display, XtWindow(popup));
    // A known pop-up skips this test, because its hint may already name the host's window instead
    // of ours.
    if (!isKnown && (!owner || (owner != XtWindow(applicationRoot) && owner != XtWindow(shell))))
        return;

    if (foreignTopLevel)
        XSetTransientForHint(display, XtWindow(popup), foreignTopLevel);
    if (!isKnown)
        popups.push_back({popup});
}

void Embedding::hidePopups()
{
    for (Popup& popup : popups) {
        popup.wasMapped = isPoppedUp(popup.shell);
        // Only the window is withdrawn. Xt still holds the shell for popped up, which
        // restorePopups relies on.
        if (popup.wasMapped)
            XWithdrawWindow(display, XtWindow(popup.shell), XScreenNumberOfScreen(XtScreen(shell)));
    }
}

void Embedding::restorePopups()
{
    for (Popup& popup : popups) {
        // The hint is set before the mapping, so the window manager finds the right owner when the
        // pop-up appears.
        if (popup.shell && foreignTopLevel)
            XSetTransientForHint(display, XtWindow(popup.shell), foreignTopLevel);
        // The program may have hidden it meanwhile.
        if (std::exchange(popup.wasMapped, false) && isPoppedUp(popup.shell))
            XMapWindow(display, XtWindow(popup.shell));
    }
}
