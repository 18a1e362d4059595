/*
 * Sets and reads widget geometry, partly from Xt's own records and partly by asking the server.
 * Moving, resizing and restacking first check that the widget is live, and restacking also needs a
 * window. The questions about the screen share one translation of the widget's corner to root
 * coordinates, which works only once the widget is realized.
 */
#include "x11/Geometry.h"

#include "x11/Memory.h"
#include "x11/Pointer.h"
#include "x11/Resources.h"
#include "x11/WidgetRef.h"

#include <X11/IntrinsicP.h>

namespace x11 {
namespace {

Window rootOf(Widget widget)
{
    return RootWindowOfScreen(XtScreen(widget));
}

// Climbs until the parent is the root: for a shell in a frame on the root, the frame comes back.
// When a query fails, the window reached so far is the answer.
Window outermostAncestor(Display* display, Window window)
{
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        const bool exists = XQueryTree(display, window, &root, &parent, &children, &count);
        const XlibMemory<Window> freeChildren(children);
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

void move(Widget widget, int x, int y)
{
    if (isLive(widget))
        XtMoveWidget(widget, toPosition(x), toPosition(y));
}

void resize(Widget widget, int width, int height)
{
    // The border width goes along unchanged because Xt sets it together with the size.
    if (isLive(widget))
        XtResizeWidget(widget, toDimension(width), toDimension(height), widget->core.border_width);
}

void configure(Widget widget, const DRECT& place)
{
    if (isLive(widget))
        XtConfigureWidget(widget, toPosition(place.x), toPosition(place.y), toDimension(place.width),
                          toDimension(place.height), widget->core.border_width);
}

void raise(Widget widget)
{
    if (isLive(widget) && XtIsRealized(widget))
        XRaiseWindow(XtDisplay(widget), XtWindow(widget));
}

void lower(Widget widget)
{
    if (isLive(widget) && XtIsRealized(widget))
        XLowerWindow(XtDisplay(widget), XtWindow(widget));
}

BSize sizeOf(Widget widget)
{
    // What XtGetValues would answer, without its walk through every resource of the class; nothing for no widget.
    if (!widget)
        return {};
    return {widget->core.width, widget->core.height};
}

void requestSize(Widget widget, BSize size)
{
    set(widget, XmNwidth, toDimension(size.width), XmNheight, toDimension(size.height));
}

DPOS rootPositionOf(Widget widget)
{
    return positionIn(widget, rootOf(widget));
}

bool isUnderPointer(Widget widget)
{
    if (!isLive(widget) || !XtIsRealized(widget))
        return false;
    const PointerState pointer = queryPointer(XtDisplay(widget));
    const DPOS origin = rootPositionOf(widget);
    const int x = pointer.x - origin.x, y = pointer.y - origin.y;
    // The far edges are outside: a width of 10 takes x from 0 to 9. Windows stacked above the
    // widget are not considered.
    return x >= 0 && x < widget->core.width && y >= 0 && y < widget->core.height;
}

FramePlacement placeInFrame(Widget shell)
{
    const Window frame = outermostAncestor(XtDisplay(shell), XtWindow(shell));
    XWindowAttributes attributes{};
    XGetWindowAttributes(XtDisplay(shell), frame, &attributes);
    // The frame is a child of the root, so its place is on the root too: the shell's place on the root tells both.
    const DPOS origin = rootPositionOf(shell);
    // With the shell at 105, 130 and the frame at 100, 100, the offset is 5, 30.
    return {{origin.x - attributes.x, origin.y - attributes.y}, origin};
}

} // namespace x11
