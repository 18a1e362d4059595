/*
 * Lets the user drag the separators of a dock bar and turns the distance into new sizes for its
 * tool bars. During the drag just an outline moves, within a permitted range; the sizes kept in
 * the dock contexts change after the release, and the owner's layout then puts them into effect.
 * Separator 0 changes the depth of the whole bar, while a higher separator n shifts the boundary
 * between frames n - 1 and n.
 */
#include "toolbars/l_VYRDlgDockBar.h"

#include "core/l_VYRDlgRsc.h"
#include "document/l_VYRDlgDocument.h"
#include "input/PointerTracker.h"
#include "toolbars/l_VYRDlgToolBar.h"

int l_VYRDlgDockBar::separatorAt(BPoint point) const
{
    const auto found = std::ranges::find_if(separators, [point](const BRect& rect) { return touches(rect, point); });
    return found == separators.end() ? -1 : static_cast<int>(found - separators.begin());
}

void l_VYRDlgDockBar::dragSeparator(int separator, BPoint pressed)
{
    constexpr int lineWidth = 4;
    const bool sideways = movesSideways(separator);
    const auto coordinateOf = [sideways](BPoint point) { return sideways ? point.x : point.y; };
    const std::pair range = GetResizeAmplitude(separator);
    BRect line = intersection(movedBy(separators[separator], cornerOf(innerRect())), innerRect());

    PointerTracker tracker(inner);
    const auto showAt = [&](int coordinate) {
        if (sideways)
            line.left = line.right = coordinate;
        else
            line.top = line.bottom = coordinate;
        tracker.outline.show(line, lineWidth);
    };
    showAt(coordinateOf(pressed));
    const bool released = tracker.run([&](BPoint pointer, unsigned) {
        // The lower limit is applied last, so it wins if the range runs backwards, a case that
        // std::clamp does not allow. With a range of 320 to 500, a pointer at 310 puts the line at
        // 320; after a press at 300 that makes a distance of 20.
        showAt(std::max(range.first, std::min(coordinateOf(pointer), range.second)));
    });
    if (!released)
        return;

    const int distance = coordinateOf(cornerOf(line) - pressed);
    if (separator == 0)
        ResizeAllBars(distance);
    else
        ResizeTwoBars(separator, distance);
    owner->RecalcLayout();
}

std::pair<int, int> l_VYRDlgDockBar::GetResizeAmplitude(int separator) const
{
    const int gap = l_VYRDlgRsc::DockBarSeparatorThickness;
    const BRect bar = oriented(innerRect());
    // Separators are stored relative to the bar's inner corner, but the limits are screen
    // coordinates, hence the added bar.left.
    if (separator > 0) {
        const bool isLast = separator + 1 == std::ssize(separators);
        return {bar.left + (separator == 1 ? 2 * gap : oriented(separators[separator - 1]).right),
                isLast ? bar.right : bar.left + oriented(separators[separator + 1]).left};
    }
    const BRect work = oriented(screenRectOf(owner->GetBaseWidget(0)));
    if (growsFromFarSide())
        return {work.top + gap, bar.bottom - 2 * gap - thickness};
    return {bar.top + 2 * gap + thickness, work.bottom - gap};
}

void l_VYRDlgDockBar::ResizeAllBars(int distance)
{
    for (const auto& [toolBar, isPlaceholder] : bars) {
        // The size stops at 1, because a 0 would mean that it is still to be taken from the box.
        // In a bar that grows from its far side, a distance of -30 turns 50 into 80.
        BSize& size = toolBar->dockContext.dockedSize(isHorizontal());
        int& across = isHorizontal() ? size.height : size.width;
        if (toolBar->IsADockableFrame())
            across = std::max(across + (growsFromFarSide() ? -distance : distance), 1);
    }
}

void l_VYRDlgDockBar::ResizeTwoBars(int separator, int distance)
{
    const ToolBars frames = framesInOrder();
    if (separator >= std::ssize(frames))
        return;
    // What one frame gains the other loses: for separator 2 and a distance of 15, frames[1] goes
    // from 100 to 115 and frames[2] from 80 to 65.
    for (const auto& [frame, growth] : {std::pair{frames[separator - 1], distance}, {frames[separator], -distance}}) {
        BSize& size = frame->dockContext.dockedSize(isHorizontal());
        int& along = isHorizontal() ? size.width : size.height;
        along = std::max(along + growth, 1);
    }
}
