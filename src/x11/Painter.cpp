/*
 * Draws shadows, fills, pixmaps and text on a widget's window through one graphics context that
 * the Painter's calls share. The calls that take a colour set it through pen first, so none
 * depends on what an earlier one left behind. The free functions repaint a widget and manage
 * cursors.
 */
#include "x11/Painter.h"

#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/WidgetRef.h"

#include <map>

namespace x11 {

// The values are all zero, which turns graphics exposures off, so copy does not flood the event
// queue with NoExpose events.
Painter::Painter(Widget widget)
    : widget(widget), gc(createGC(XtDisplay(widget), XtWindow(widget), GCGraphicsExposures, {}))
{
}

GC Painter::pen(Pixel colour)
{
    XSetForeground(XtDisplay(widget), gc, colour);
    return gc;
}

void Painter::draw(Pixel colour, std::initializer_list<Segment> segments)
{
    pen(colour);
    for (const auto& [x1, y1, x2, y2] : segments)
        XDrawLine(XtDisplay(widget), XtWindow(widget), gc, x1, y1, x2, y2);
}

void Painter::light(std::initializer_list<Segment> segments)
{
    draw(get<Pixel>(widget, XmNtopShadowColor), segments);
}

void Painter::dark(std::initializer_list<Segment> segments)
{
    draw(get<Pixel>(widget, XmNbottomShadowColor), segments);
}

void Painter::bevel(const BRect& rect, int thickness)
{
    for (int i = 0; i < thickness; ++i) {
        // For a rectangle 0, 0, 10, 10 the second ring (i = 1) has left = top = 1 and right =
        // bottom = 8: light runs from 0,1 to 8,1 and dark from 2,8 to 9,8, which mitres the
        // corners.
        const int left = rect.left + i, top = rect.top + i, right = rect.right - 1 - i, bottom = rect.bottom - 1 - i;
        light({{rect.left, top, right, top}, {left, rect.top, left, bottom}});
        dark({{left + 1, bottom, rect.right - 1, bottom}, {right, top + 1, right, rect.bottom - 1}});
    }
}

bool Painter::border()
{
    const auto [width, height] = sizeOf(widget);
    // Half the size is the limit, so that opposite sides never overlap: a height of 5 allows 2.
    const int thickness = std::min({int{get<Dimension>(widget, XmNshadowThickness)}, width / 2, height / 2});
    bevel({0, 0, width, height}, thickness);
    return thickness > 0;
}

void Painter::fill(const BRect& rect, Pixel colour)
{
    // Xlib takes unsigned sizes, so a negative one would become huge.
    if (rect.right > rect.left && rect.bottom > rect.top)
        XFillRectangle(XtDisplay(widget), XtWindow(widget), pen(colour), rect.left, rect.top, rect.right - rect.left,
                       rect.bottom - rect.top);
}

void Painter::copy(Pixmap picture, BSize size, BPoint to)
{
    if (picture)
        XCopyArea(XtDisplay(widget), picture, XtWindow(widget), gc, 0, 0, size.width, size.height, to.x, to.y);
}

void Painter::text(XmString string, XmRenderTable font, const BRect& rect, Pixel colour)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    XRectangle clip{toPosition(rect.left), toPosition(rect.top), toDimension(rect.right - rect.left),
                    toDimension(rect.bottom - rect.top)};
    XmStringDraw(XtDisplay(widget), XtWindow(widget), font, string, pen(colour), clip.x, clip.y, clip.width,
                 XmALIGNMENT_BEGINNING, XmSTRING_DIRECTION_L_TO_R, &clip);
    // The context is shared, so a clip left in it would cut off later drawing.
    XSetClipMask(XtDisplay(widget), gc, None);
}

void repaint(Widget widget)
{
    if (isLive(widget) && XtIsRealized(widget))
        XClearArea(XtDisplay(widget), XtWindow(widget), 0, 0, 0, 0, True);
}

Cursor fontCursor(Display* display, unsigned shape)
{
    static std::map<std::pair<Display*, unsigned>, Cursor> made;
    Cursor& cursor = made[{display, shape}];
    // A new map entry starts as zero, which is None.
    if (cursor == None)
        cursor = XCreateFontCursor(display, shape);
    return cursor;
}

void defineCursor(Widget widget, Cursor cursor)
{
    if (isLive(widget) && XtIsRealized(widget))
        XDefineCursor(XtDisplay(widget), XtWindow(widget), cursor);
}

} // namespace x11
