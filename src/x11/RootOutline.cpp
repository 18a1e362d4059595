/*
 * Draws a rectangle or line on the root window by inverting the pixels beneath it, so drawing the
 * same shape again restores them. show relies on this: it inverts the old shape away, stores the
 * new one and inverts that.
 */
#include "x11/RootOutline.h"

#include "x11/Resources.h"

namespace x11 {

RootOutline::RootOutline(Screen* screen) : screen(screen)
{
    XGCValues values{};
    values.function = GXxor;
    values.foreground = ~0UL;
    // Without this the windows on top of the root would hide the outline.
    values.subwindow_mode = IncludeInferiors;
    gc = createGC(DisplayOfScreen(screen), RootWindowOfScreen(screen), GCFunction | GCForeground | GCSubwindowMode,
                  values);
}

void RootOutline::clipTo(const BRect& area)
{
    XRectangle clip{toPosition(area.left), toPosition(area.top), toDimension(area.right - area.left),
                    toDimension(area.bottom - area.top)};
    XSetClipRectangles(DisplayOfScreen(screen), gc, 0, 0, &clip, 1, Unsorted);
}

void RootOutline::show(const BRect& place, int thickness)
{
    if (place == rect && thickness == lineWidth)
        return;
    invert();
    rect = place;
    lineWidth = thickness;
    invert();
    XFlush(DisplayOfScreen(screen));
}

void RootOutline::invert()
{
    // Zero marks a hidden outline; X would still draw a thin line for that width.
    if (lineWidth == 0)
        return;
    Display* display = DisplayOfScreen(screen);
    const Window root = RootWindowOfScreen(screen);
    XSetLineAttributes(display, gc, lineWidth, LineSolid, CapButt, JoinMiter);
    // toDimension raises 0 to 1, so a flat rectangle would come out as a narrow box.
    if (rect.left == rect.right || rect.top == rect.bottom)
        XDrawLine(display, root, gc, rect.left, rect.top, rect.right, rect.bottom);
    else
        XDrawRectangle(display, root, gc, rect.left, rect.top, toDimension(rect.right - rect.left),
                       toDimension(rect.bottom - rect.top));
}

} // namespace x11
