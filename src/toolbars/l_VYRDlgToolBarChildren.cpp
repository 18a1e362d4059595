/*
 * Sizes, places and draws what lies inside a tool bar, either as one box in a dockable frame or as
 * a run of children. CalcDynamicLayout chooses between the two, and moves the children only with
 * commit. SetTruncation works from the places they were given, so it belongs after a commit, and
 * leaves in truncationMarker the spot where expose draws the chevrons.
 */
#include "toolbars/l_VYRDlgToolBar.h"

#include "VYRServices.h"
#include "core/ScopedValue.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "toolbars/l_VYRDlgFloatingFrame.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"
#include "x11/RootOutline.h"

namespace {

/// What a dockable frame adds to its box: all round, and on the side of the handle.
constexpr int frameMargins = 10, frameMarginsWithHandle = 17;
// With a handle the box starts at 12, just past the handle's last line at 9 + 2 = 11.
constexpr int boxOrigin = 2, boxOriginAfterHandle = 12;
constexpr int chevronsRoom = 15;

DRECT dimensionsOf(l_VYRDialog& child)
{
    DRECT dimensions;
    child.GetRectDimensions(&dimensions);
    return dimensions;
}

bool isUnset(BSize size)
{
    return size.width <= 0 || size.height <= 0;
}

void drawHandle(x11::Painter& painter, bool horizontal, BSize size)
{
    for (const int at : {6, 9}) {
        if (horizontal) {
            const int end = size.height - 5;
            painter.light({{at + 1, 3, at, 3}, {at, 3, at, end - 1}});
            painter.dark({{at + 2, 3, at + 2, end}, {at + 2, end, at, end}});
        } else {
            const int end = size.width - 5;
            painter.light({{3, at + 1, 3, at}, {3, at, end - 1, at}});
            painter.dark({{3, at + 2, end, at + 2}, {end, at + 2, end, at}});
        }
    }
}

void drawChevrons(x11::Painter& painter, bool horizontal, BPoint marker)
{
    for (const int step : {0, 4}) {
        if (horizontal) {
            const int x = marker.x + step, y = marker.y;
            painter.dark({{x + 1, y, x + 3, y + 2}, {x + 3, y + 3, x + 1, y + 5}});
            painter.light({{x, y, x + 2, y + 2}, {x + 4, y + 3, x + 1, y + 6}});
        } else {
            const int x = marker.x, y = marker.y + step;
            painter.dark({{x, y, x + 3, y + 3}, {x + 4, y + 1, x + 5, y}});
            painter.light({{x + 1, y, x + 3, y + 2}, {x + 4, y + 2, x + 6, y}});
        }
    }
}

} // namespace

BSize l_VYRDlgToolBar::CalcDynamicLayout(bool horizontal, bool floating, bool commit)
{
    if (!built)
        return {};
    // A nested call that only measures must not clear the flag during an outer commit, hence the
    // or.
    const ScopedValue placing(placingChildren, placingChildren || commit);
    if (IsADockableFrame() && !placeableChildren.empty())
        return positionFramedBox(*placeableChildren.front(), horizontal, floating, commit);
    return PositionChildren(horizontal, floating, commit);
}

void l_VYRDlgToolBar::ChildMoved()
{
    // Moves made by a commit are the tool bar's own; reacting to them would ask for another layout
    // after each one.
    if (built && !placingChildren)
        invalidate(ChildVisibilityDirty);
}

BSize l_VYRDlgToolBar::PositionChildren(bool horizontal, bool floating, bool commit)
{
    const std::vector<l_VYRDialog*> placeable = placeableChildren;
    std::vector<std::optional<BSize>> sizes;
    for (l_VYRDialog* child : placeable) {
        const DRECT dimensions = dimensionsOf(*child);
        const bool shown = child->GetVisibility() == VYRDlgShow;
        // Hidden children get an empty entry instead of being left out, so that index i means the
        // same child in placeable, sizes and places.
        sizes.push_back(shown ? std::optional(BSize{dimensions.width, dimensions.height}) : std::nullopt);
    }

    const auto [size, places] = arrangeChildren(sizes, horizontal, floating ? iconsPerRow : 1, handleShown);
    for (std::size_t i = 0; commit && i < places.size(); ++i) {
        l_VYRDialog& child = *placeable[i];
        // A child already in place is left alone, unless it was never placed and its rect merely
        // happens to equal the target.
        if (places[i] && (*places[i] != BPoint{child.rect.x, child.rect.y} || !child.placed))
            child.SetRectPosition(places[i]->x, places[i]->y, 1, 0);
    }
    return size;
}

// Fills in only the sizes that are still unset, so those already held in dockContext win over the
// box's present size. A box of 200 x 100 gives 210 x 110 afloat, 217 x 110 docked horizontally and
// 210 x 117 docked vertically. The minimum adds 17 both ways, which covers a handle on either
// side.
void l_VYRDlgToolBar::measureFramedBox(l_VYRDialog& box)
{
    const auto [x, y, width, height] = dimensionsOf(box);
    if (BSize& minimum = dockContext.minimumSize; isUnset(minimum)) {
        minimum = {width, height};
        if (box.layoutManager)
            box.layoutManager->computeMinSize(minimum.width, minimum.height);
        minimum = {minimum.width + frameMarginsWithHandle, minimum.height + frameMarginsWithHandle};
    }
    if (isUnset(dockContext.floatingFrameSize))
        dockContext.floatingFrameSize = {width + frameMargins, height + frameMargins};
    if (isUnset(dockContext.horizontalDockedSize))
        dockContext.horizontalDockedSize = {width + frameMarginsWithHandle, height + frameMargins};
    if (isUnset(dockContext.verticalDockedSize))
        dockContext.verticalDockedSize = {width + frameMargins, height + frameMarginsWithHandle};
}

// Here the frame's size leads and the box follows: the margins that measureFramedBox added come
// off again, so 217 x 110 docked horizontally puts a box of 200 x 100 at 12, 2.
BSize l_VYRDlgToolBar::positionFramedBox(l_VYRDialog& box, bool horizontal, bool floating, bool commit)
{
    measureFramedBox(box);
    const BSize size = floating ? dockContext.floatingFrameSize : dockContext.dockedSize(horizontal);
    const bool handleAtLeft = !floating && horizontal, handleAtTop = !floating && !horizontal;
    if (commit)
        box.SetRectDimensions({handleAtLeft ? boxOriginAfterHandle : boxOrigin,
                               handleAtTop ? boxOriginAfterHandle : boxOrigin,
                               size.width - (handleAtLeft ? frameMarginsWithHandle : frameMargins),
                               size.height - (handleAtTop ? frameMarginsWithHandle : frameMargins)},
                              1);
    return size;
}

void l_VYRDlgToolBar::SetTruncation(bool truncate, int length)
{
    if (!built || !widget)
        return;
    // Room for the chevrons is kept free. With a length of 300 the limit is 285, so a child ending
    // at 290 is hidden although it would fit, and one ending at 285 stays.
    const int limit = length - chevronsRoom;
    for (l_VYRDialog* child : placeableChildren) {
        const auto [x, y, width, height] = dimensionsOf(*child);
        if (truncate && (isHorizontal() ? x + width : y + height) > limit)
            child->unmanage();
        else if (child->GetVisibility() == VYRDlgShow)
            child->manage();
    }

    std::optional<BPoint> marker;
    if (truncate)
        marker = isHorizontal() ? BPoint{limit, 5} : BPoint{x11::sizeOf(widget).width - chevronsRoom, limit};
    if (std::exchange(truncationMarker, marker) != marker)
        x11::repaint(widget);
}

l_VYRDialog* l_VYRDlgToolBar::GetChildFromPosition(BPoint point) const
{
    for (l_VYRDialog* child : placeableChildren)
        if (const DRECT at = dimensionsOf(*child); touches(rectAt({at.x, at.y}, {at.width, at.height}), point))
            return child;
    return nullptr;
}

void l_VYRDlgToolBar::expose()
{
    // Laying out the floating frame may have side effects on this object, so it is kept alive and
    // its widget is tested only afterwards.
    const KeepAlive keep(*this);
    // The contents of this one change all the time.
    if (name == "ContextualOptions" && heldAfloat())
        heldAfloat()->RecalcLayout();
    if (!x11::isLive(widget))
        return;

    x11::Painter painter(widget);
    if (!painter.border())
        return;
    if (handleShown && !(IsADockableFrame() && heldAfloat()))
        drawHandle(painter, isHorizontal(), x11::sizeOf(widget));
    // A length of 15 or less puts the limit at zero or below, and then no chevrons are drawn.
    if (truncationMarker && truncationMarker->x > 0 && truncationMarker->y > 0)
        drawChevrons(painter, isHorizontal(), *truncationMarker);
}

void l_VYRDlgToolBar::Highlight()
{
    if (!dockBar || !x11::isLive(widget))
        return;
    constexpr int flashes = 4, lineWidth = 3, pauseMilliseconds = 100;
    // The outline goes on the root window, so it is clipped to the part of the tool bar that shows
    // inside its dock bar.
    const auto [left, top, right, bottom] = intersection(screenRectOf(widget), dockBar->innerRect());
    x11::RootOutline outline(XtScreen(widget));
    for (int flash = 0; flash < flashes; ++flash) {
        outline.show({left + 1, top + 1, right - 3, bottom - 3}, lineWidth);
        VYRSleep(pauseMilliseconds);
        outline.hide();
        VYRSleep(pauseMilliseconds);
    }
}
