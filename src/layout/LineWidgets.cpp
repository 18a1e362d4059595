/*
 * Shows an alignment line as a Motif separator with an optional sash, and turns drags of the sash
 * into moves of the line. A layout calls show and hide; between layouts, follow shifts the
 * widgets. During a drag only an inverted band moves, and its state lives in the optional drag
 * from the start action to the commit. Positions are held as across and along the line, so the
 * same code serves both orientations.
 */
#include "layout/LineWidgets.h"

#include "core/Look.h"
#include "layout/LayoutDebug.h"
#include "layout/l_VYRDlgTab.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"

#include "VYRRecord.h"

#include <Xm/Separator.h>

#include <cstring>
#include <memory>

namespace {

constexpr int sashSize = 8;
constexpr int sashShadow = 2;
/// From the start of the separator to the sash, and from the sash to the separator across it.
constexpr int sashIndent = 10;
// The 8-pixel sash starts 3 pixels before the 2-pixel separator and ends 3 after it.
constexpr int sashOverhang = 3;
/// The rubber band keeps this far from the edges of the splitter.
constexpr int dragMargin = 20;

/// The first letters of the sash's action parameters. There is also one for keys, which do nothing here.
enum SashAction : char { Start = 'S', Move = 'M', Commit = 'C' };

DRECT rectOf(Widget widget)
{
    return {widget->core.x, widget->core.y, widget->core.width, widget->core.height};
}

int pointerOn(const layout::Axis& axis, const XEvent& event)
{
    // Root coordinates, which startDrag relates to the parent's through grabOffset. Events of
    // other types give 0.
    if (event.type == ButtonPress || event.type == ButtonRelease)
        return axis.pick(event.xbutton.x_root, event.xbutton.y_root);
    return event.type == MotionNotify ? axis.pick(event.xmotion.x_root, event.xmotion.y_root) : 0;
}

using OwnedRegion = std::unique_ptr<_XRegion, int (*)(Region)>;

OwnedRegion regionOf(const DRECT& rect)
{
    OwnedRegion region(XCreateRegion(), XDestroyRegion);
    XRectangle area{x11::toPosition(rect.x), x11::toPosition(rect.y), x11::toDimension(rect.width),
                    x11::toDimension(rect.height)};
    XUnionRectWithRegion(&area, region.get(), region.get());
    return region;
}

/// A separator is two pixels of shadow, so those take the colour too.
void setColour(Widget widget, const char* colour)
{
    // A typed argument needs its size in bytes, including the terminating zero; Xt then converts
    // the name to a pixel.
    XtVaSetValues(widget, XtVaTypedArg, XmNbackground, XmRString, colour, static_cast<int>(std::strlen(colour) + 1),
                  nullptr);
    // Read back, since only the conversion knows which pixel the name stands for.
    const auto pixel = x11::get<Pixel>(widget, XmNbackground);
    x11::set(widget, XmNtopShadowColor, pixel, XmNbottomShadowColor, pixel);
}

} // namespace

LineWidgets::LineWidgets(l_VYRDlgTab& line)
    : line(line), across(layout::axisOf(line.getOrientation())), along(across.other())
{
}

LineWidgets::~LineWidgets()
{
    sash.destroy();
    separator.destroy();
}

void LineWidgets::createSeparator(Widget parent)
{
    separator = x11::create(xmSeparatorWidgetClass, parent, line.getName(),
                            look::colours().add(XmNorientation, across.pick(XmVERTICAL, XmHORIZONTAL)));
}

void LineWidgets::createSash(Widget parent)
{
    sash = x11::create(xmSashWidgetClass, parent, "sash", XmNwidth, sashSize, XmNheight, sashSize, XmNshadowThickness,
                       sashShadow);
    bindings.onCallback(sash, XmNcallback, this, &LineWidgets::HandleSash);
}

void LineWidgets::show(Widget parent, int position, int start, int length)
{
    // An owner that was built anew has left the old widgets behind.
    if (separator && XtParent(separator.get()) != parent) {
        sash.destroy();
        separator.destroy();
    }
    if (!separator)
        createSeparator(parent);
    // Checked at each show, so a line whose sash is enabled later still gets one.
    if (!sash && line.isSashEnabled())
        createSash(parent);
    if (layout::drawsLines())
        setColour(separator, line.isRelative() ? "yellow" : "red");

    // Only the length changes; the separator keeps its own thickness.
    DRECT rect = rectOf(separator);
    rect.*along.size = length;
    x11::resize(separator, rect.width, rect.height);
    move(separator, position, start);
    move(sash, position - sashOverhang, start + sashIndent);

    for (Widget widget : {separator.get(), sash.get()})
        if (x11::isLive(widget))
            XtManageChild(widget);
    // The sash overlaps the separator and has to lie on top to be grabbed.
    raiseSash();
}

void LineWidgets::hide()
{
    for (Widget widget : {separator.get(), sash.get()})
        if (x11::isLive(widget))
            XtUnmanageChild(widget);
}

void LineWidgets::follow(int position, int start)
{
    // During a layout the widgets are hidden, and its end puts them in place.
    if (!x11::isLive(separator) || !XtIsManaged(separator))
        return;
    if (start == 0)
        start = rectOf(separator).*along.start;
    move(separator, position, start);
    move(sash, position - sashSize / 2, start + sashIndent);
    raiseSash();
}

void LineWidgets::raiseSash()
{
    // A widget has no window to raise until it is realized.
    if (x11::isLive(sash) && XtIsRealized(sash.get()))
        XRaiseWindow(XtDisplay(sash.get()), XtWindow(sash.get()));
}

void LineWidgets::move(Widget widget, int position, int start) const
{
    // Position 50 and start 5 become x 50, y 5 for a vertical line and x 5, y 50 for a horizontal
    // one.
    x11::move(widget, across.pick(position, start), across.pick(start, position));
}

void LineWidgets::centreOn(Widget widget, int position) const
{
    // An 8-pixel sash centred on 100 starts at 96; its place along the line stays.
    const DRECT rect = rectOf(widget);
    move(widget, position - rect.*across.size / 2, rect.*along.start);
}

void LineWidgets::HandleSash(SashCallDataRec* call)
{
    // A drag leaves no record, so a replay could not repeat it.
    if (VYRRecord::GetMain()->IsCapture() || !call->event || call->num_params == 0 || !x11::isLive(separator))
        return;
    const int pointer = pointerOn(across, *call->event);
    // The state of drag guards the order: a second start is ignored, as are a move or commit
    // without a start.
    const char action = call->params[0][0];
    if (action == Start && !drag)
        startDrag(pointer);
    else if (action == Move && drag)
        continueDrag(pointer);
    else if (action == Commit && drag)
        commitDrag();
}

void LineWidgets::startDrag(int pointer)
{
    const DRECT handle = rectOf(sash);
    const int centre = handle.*across.start + handle.*across.size / 2;
    // With the sash at 97, its centre is 101. A pointer at 301 gives a grabOffset of 200, and a
    // line at 100 gives a centreOffset of 1.
    drag = Drag{centre, pointer - centre, centre - line.getPosition()};
    toggleRubberBand();
}

void LineWidgets::continueDrag(int pointer)
{
    const int wanted = pointer - drag->grabOffset;
    // In a parent 300 wide, 21 to 279 are accepted. Beyond that the band stays at its last
    // accepted place.
    if (wanted <= dragMargin || wanted >= rectOf(XtParent(sash.get())).*across.size - dragMargin)
        return;
    // The first call erases the band at the old place, so current may change only between the two.
    toggleRubberBand();
    drag->current = wanted;
    toggleRubberBand();
}

void LineWidgets::commitDrag()
{
    // Erases the band, which needs drag and so must come before the reset.
    toggleRubberBand();
    raiseSash();
    const Drag ended = *drag;
    // Reset before SplitterMoved, so the line is told with no drag pending.
    drag.reset();

    // Passes a distance, not a position. If the band went from 101 to 151 with centreOffset 1 and
    // the line at 100, that is 151 - 1 - 100 = 50.
    if (!line.SplitterMoved(ended.current - ended.centreOffset - line.getPosition()))
        return;
    // Uses the position the line now reports, not the one that was asked for.
    centreOn(separator, line.getPosition() + ended.centreOffset);
    centreOn(sash, line.getPosition() + ended.centreOffset);
}

/// Drawing the band a second time in the same place restores the screen.
void LineWidgets::toggleRubberBand() const
{
    Widget parent = XtParent(sash.get());
    const int at = drag->current;
    const int end = rectOf(parent).*along.size;
    XDrawLine(XtDisplay(parent), XtWindow(parent), GetGC(), across.pick(at, 0), across.pick(0, at),
              across.pick(at, end), across.pick(end, at));
}

x11::OwnedGC LineWidgets::GetGC() const
{
    Widget parent = XtParent(sash.get());
    XGCValues values{};
    values.function = GXinvert;
    values.foreground = parent->core.background_pixel;
    // Lets the band cross the child windows; otherwise they would clip it and it would show only
    // in the gaps.
    values.subwindow_mode = IncludeInferiors;
    x11::OwnedGC gc =
        x11::createGC(XtDisplay(parent), XtWindow(parent), GCFunction | GCForeground | GCSubwindowMode, values);
    AdjustGC(gc);
    return gc;
}

/// Keeps the band off the sash, which redraws itself when it takes the focus.
void LineWidgets::AdjustGC(GC gc) const
{
    Widget parent = XtParent(sash.get());
    // Starts from the parent's whole area in its own coordinates and cuts out the sash. The clip
    // must be the same for both drawings of a band, or part of it stays on the screen.
    const OwnedRegion clip = regionOf({0, 0, parent->core.width, parent->core.height});
    XSubtractRegion(clip.get(), regionOf(rectOf(sash)).get(), clip.get());
    // Xlib copies the region into the GC, so the local one may be freed on return.
    XSetRegion(XtDisplay(parent), gc, clip.get());
}
