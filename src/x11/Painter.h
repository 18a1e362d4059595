#pragma once

#include "VYRDlgGeometry.h"
#include "x11/Handles.h"

#include <Xm/Xm.h>

#include <initializer_list>

namespace x11 {

/// Draws on a realized Motif widget for the length of one expose.
class Painter {
public:
    struct Segment {
        int x1, y1, x2, y2;
    };

    explicit Painter(Widget widget);

    // In the widget's top and bottom shadow colours.
    void light(std::initializer_list<Segment> segments);
    void dark(std::initializer_list<Segment> segments);
    /// A raised border just inside the rectangle.
    void bevel(const BRect& rect, int thickness);
    /// The same around the widget, as thick as its XmNshadowThickness. False when there is no room for it.
    bool border();

    void fill(const BRect& rect, Pixel colour);
    void copy(Pixmap picture, BSize size, BPoint to);
    /// From the top left corner of the rectangle, and cut off at its edges.
    void text(XmString string, XmRenderTable font, const BRect& rect, Pixel colour);
    /// The painter's one GC, set to draw in a colour.
    GC pen(Pixel colour);

private:
    void draw(Pixel colour, std::initializer_list<Segment> segments);

    Widget widget;
    OwnedGC gc;
};

/// Has a widget painted anew, if it has a window.
void repaint(Widget widget);

/// A shape of the X cursor font. Each is made once and lasts as long as the connection.
Cursor fontCursor(Display* display, unsigned shape);
/// None gives the window its parent's cursor again. A widget without a window is left alone.
void defineCursor(Widget widget, Cursor cursor);

} // namespace x11
