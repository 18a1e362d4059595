// What the pointer does on a frame: cursors, activation, double clicks, moving and resizing.

#include "document/l_VYRDlgClientMDI.h"

#include "application/SharedState.h"
#include "document/l_VYRDlgDocument.h"
#include "input/LocalEvents.h"
#include "input/PointerTracker.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"

#include <X11/cursorfont.h>

namespace {

using mdi::Sector;

constexpr int outlineWidth = 2;

/// None for what is not the border.
Cursor resizeCursor(Display* display, Sector sector)
{
    // The order has to follow the values of Sector, which start at 1 in the top left corner and go
    // round clockwise. Value 4, for instance, takes index 3, the right side.
    constexpr unsigned shapes[] = {XC_top_left_corner,     XC_top_side,    XC_top_right_corner,   XC_right_side,
                                   XC_bottom_right_corner, XC_bottom_side, XC_bottom_left_corner, XC_left_side};
    return sector < Sector::Title ? x11::fontCursor(display, shapes[static_cast<int>(sector) - 1]) : None;
}

} // namespace

void l_VYRDlgClientMDI::localActions(const Child& child, const XEvent& event)
{
    const l_VYRDialog::KeepAlive acrossCallbacks(*document);
    // Events can still arrive for a frame that is being destroyed, and the steps below need its
    // window.
    if (!x11::isLive(child->frame))
        return;
    if (event.type == ButtonPress && !isWheel(event))
        buttonPress(child, event.xbutton);
    else if (event.type == MotionNotify)
        motion(child, event.xmotion);
    else if (event.type == EnterNotify)
        setCursor(*child, getSector(*child, {event.xcrossing.x_root, event.xcrossing.y_root}));
    else if (event.type == LeaveNotify)
        setCursor(*child, Sector::Outside);
}

/// A minimised frame is all title bar.
Sector l_VYRDlgClientMDI::getSector(const ChildMDI& child, BPoint point) const
{
    // While a child is maximised every point counts as outside, which rules out resize cursors,
    // dragging and double clicks on the title.
    const Sector sector = maximized ? Sector::Outside : mdi::sectorAt(point, screenRectOf(child.frame), titleHeight);
    return child.minimized && sector < Sector::Title ? Sector::Title : sector;
}

void l_VYRDlgClientMDI::setCursor(ChildMDI& child, Sector sector)
{
    const Cursor cursor = resizeCursor(XtDisplayOfObject(child.frame), sector);
    // The last cursor is remembered, so the many motion events reach the server only when the
    // sector calls for a different one.
    if (std::exchange(child.cursor, cursor) != cursor)
        x11::defineCursor(child.frame, cursor);
}

/// Presses on the frame's buttons and contents come here too.
void l_VYRDlgClientMDI::buttonPress(const Child& child, const XButtonEvent& press)
{
    // Root coordinates are used throughout, so points reported by the frame and by its inner
    // widgets can be compared directly.
    const BPoint point{press.x_root, press.y_root};
    const bool onButton =
        touches(screenRectOf(child->menuButton), point) || touches(screenRectOf(child->buttonBox), point);
    // A press on a frame button, or with another mouse button than the first, counts as inside. It
    // still activates the child but starts neither a drag nor a double click.
    const Sector sector = onButton || press.button != Button1 ? Sector::Inside : getSector(*child, point);
    child->pressPoint = sector < Sector::Inside ? std::optional(point) : std::nullopt;

    // The application may be about to change the menus for the new child.
    if (child != activeChild() && document->GetMenuBar())
        VYRDlgWidgetToDisable = document->GetMenuBar()->GetBaseWidget(1);
    setActiveMDI(child);

    // A press elsewhere clears the time, so two title clicks with a click on the contents between
    // them do not make a double click.
    if (sector != Sector::Title) {
        child->lastTitleClickTime = 0;
    } else if (completesDoubleClick(press, child->lastTitleClickTime)) {
        child->lastTitleClickTime = 0;
        // Otherwise a small movement after the second click would start dragging the frame that
        // has just changed state.
        child->pressPoint.reset();
        sendMessage(child, child->minimized ? Message::Restore : Message::Maximize);
    }
}

// What is dragged is decided where the press was: by its first motion a quick hand has left the thin border.
void l_VYRDlgClientMDI::motion(const Child& child, const XMotionEvent& event)
{
    const BPoint pointer{event.x_root, event.y_root};
    // The press point is used up by the first motion, so one press starts at most one drag. If the
    // first button is already up by then, only the cursor is updated.
    const std::optional<BPoint> start = std::exchange(child->pressPoint, std::nullopt);
    if (start && (event.state & Button1Mask))
        enterGrabLoop(*child, *start, pointer);
    else
        setCursor(*child, getSector(*child, pointer));
}

void l_VYRDlgClientMDI::enterGrabLoop(ChildMDI& child, BPoint start, BPoint pointer)
{
    const Sector sector = getSector(child, start);
    if (sector >= Sector::Inside)
        return;
    Display* display = XtDisplayOfObject(workArea);
    const BRect area = screenRectOf(workArea), before = screenRectOf(child.frame);
    BRect outline = before;

    PointerTracker tracker(child.frame,
                           sector == Sector::Title ? x11::fontCursor(display, XC_fleur) : resizeCursor(display, sector),
                           XtWindowOfObject(workArea));
    tracker.outline.clipTo(area);
    const auto follow = [&](BPoint to, unsigned = 0) {
        // The shift is measured from the press and applied to the frame as it was before, so steps
        // do not add up. A press at 150 followed by the pointer at 170 and then 140 gives shifts
        // of 20 and then -10.
        outline = mdi::dragged(before, sector, to - start, minimumSize());
        tracker.outline.show(outline, outlineWidth);
    };
    // The first motion has already happened, so the outline shows it before the tracker waits for
    // more.
    follow(pointer);
    // If the tracker reports failure the frame has not been touched, and dropping the outline is
    // enough.
    if (!tracker.run(follow))
        return;

    // Turns root coordinates into those of the work area. With the area's corner at 200, 100, an
    // outline at 230, 150 becomes 30, 50.
    const BRect place = movedBy(outline, BPoint{} - cornerOf(area));
    // A minimised child stores only its new icon corner, so the place it will be restored to is
    // kept. configureWindow then reads whichever of the two fits the state.
    if (child.minimized)
        child.iconCorner = cornerOf(place);
    else
        child.restored = placeOf(place);
    configureWindow(child);
}
