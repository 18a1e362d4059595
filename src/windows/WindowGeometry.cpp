#include "windows/WindowGeometry.h"

#include "x11/Memory.h"
#include "x11/Resources.h"

namespace {

Window rootOf(Widget widget)
{
    return RootWindowOfScreen(XtScreen(widget));
}

Window outermostAncestor(Display* display, Window window)
{
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        const bool exists = XQueryTree(display, window, &root, &parent, &children, &count);
        const x11::XlibMemory<Window> freeChildren(children);
        if (!exists || parent == root || parent == None)
            return window;
        window = parent;
    }
}

DPOS positionIn(Widget widget, Window ancestor)
{
    DPOS origin;
    Window child = None;
    XTranslateCoordinates(XtDisplay(widget), XtWindow(widget), ancestor, 0, 0, &origin.x, &origin.y, &child);
    return origin;
}

} // namespace

BSize sizeOf(Widget widget)
{
    return {x11::get<Dimension>(widget, XmNwidth), x11::get<Dimension>(widget, XmNheight)};
}

void requestSize(Widget widget, BSize size)
{
    x11::set(widget, XmNwidth, x11::toDimension(size.width), XmNheight, x11::toDimension(size.height));
}

DPOS rootPositionOf(Widget widget)
{
    return positionIn(widget, rootOf(widget));
}

DPOS offsetInFrame(Widget shell)
{
    const Window frame = outermostAncestor(XtDisplay(shell), XtWindow(shell));
    XWindowAttributes attributes{};
    XGetWindowAttributes(XtDisplay(shell), frame, &attributes);
    const DPOS inside = positionIn(shell, frame);
    return {inside.x + attributes.border_width, inside.y + attributes.border_width};
}
