/*
 * Works out pure arithmetic on sizes, points and rectangles, without touching a widget or keeping
 * state between calls. One part places a tool bar's children in a line or in a grid of equal cells
 * and answers the size that this takes. Another finds which edge of a floating frame lies under a
 * point, and stretches or moves a rectangle for a drag. The last picks a cascade position from an
 * index.
 */
#include "toolbars/ToolBarGeometry.h"

#include <iterator>

namespace {

using Children = std::vector<std::optional<BSize>>;

constexpr int margin = 5, columnEndMargin = 3;
constexpr int lineHandle = 9, gridHandle = 7;

BSize largestOf(const Children& children)
{
    BSize largest;
    for (const auto& child : children)
        if (child)
            largest = {std::max(largest.width, child->width), std::max(largest.height, child->height)};
    return largest;
}

// The running coordinate `along` starts after the margin and the handle and grows by each child
// that has a size. Horizontally, children of 20 by 20 and 20 by 10 with a handle go to x 14 and
// 34, the lower one 5 further down, and the size is 59 by 30. Vertically they keep to the left
// margin instead of being centred.
ChildArrangement arrangeLine(const Children& children, bool horizontal, bool handle)
{
    const int height = largestOf(children).height + 2 * margin;
    int along = margin + (handle ? lineHandle : 0), width = 0;
    ChildArrangement line{{}, {children.size(), std::nullopt}};
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (const auto& child = children[i]) {
            line.places[i] = horizontal ? BPoint{along, (height - child->height) / 2} : BPoint{margin, along};
            along += horizontal ? child->width : child->height;
            width = std::max(width, child->width + 2 * margin);
        }
    }
    line.size = horizontal ? BSize{along + margin, height} : BSize{std::max(width, 1), along + columnEndMargin};
    return line;
}

ChildArrangement arrangeGrid(Children children, bool horizontal, int columns, bool handle)
{
    // A child of 1 by 1 gets neither a place nor a cell here, whereas in a line it is placed like
    // the others.
    std::ranges::replace(children, std::optional(BSize{1, 1}), std::optional<BSize>());
    const BSize cell = largestOf(children);
    const int lead = margin + (handle ? gridHandle : 0);
    const BPoint origin = horizontal ? BPoint{lead, margin} : BPoint{margin, lead};

    int count = 0;
    ChildArrangement grid{{}, {children.size(), std::nullopt}};
    for (std::size_t i = 0; i < children.size(); ++i) {
        // `count` advances for placed children only, so hidden ones leave no hole in the grid,
        // while `places` keeps the index of the child.
        if (const auto& child = children[i]) {
            grid.places[i] = origin + BPoint{count % columns * cell.width + (cell.width - child->width) / 2,
                                             count / columns * cell.height + (cell.height - child->height) / 2};
            ++count;
        }
    }
    // Rounds up: 7 placed children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    grid.size = {columns * cell.width + (horizontal ? gridHandle : 0) + 2 * margin,
                 origin.y + rows * cell.height + margin};
    return grid;
}

} // namespace

ChildArrangement arrangeChildren(const Children& children, bool horizontal, int columns, bool handle)
{
    // Hidden children count in this comparison. The grid divides by `columns`, so 0 and below must
    // end here.
    if (columns <= 1 || std::ssize(children) <= columns)
        return arrangeLine(children, horizontal, handle);
    return arrangeGrid(children, horizontal, columns, handle);
}

std::optional<ResizeEdge> resizeEdgeAt(BPoint point, BSize frame)
{
    using enum ResizeEdge;
    constexpr int rim = 5, corner = 20;
    const auto [w, h] = frame;
    const std::pair<ResizeEdge, BRect> zones[] = {
        {TopLeft, {0, 0, corner, rim}},
        {TopLeft, {0, rim, rim, corner}},
        {Top, {corner, 0, w - corner, rim}},
        {TopRight, {w - corner, 0, w, rim}},
        {TopRight, {w - rim, rim, w, corner}},
        {Right, {w - rim, corner, w, h - corner}},
        {BottomRight, {w - rim, h - corner, w, h - rim}},
        {BottomRight, {w - corner, h - rim, w, h}},
        {Bottom, {corner, h - rim, w - corner, h}},
        {BottomLeft, {0, h - rim, corner, h}},
        {BottomLeft, {0, h - corner, rim, h - rim}},
        {Left, {0, corner, rim, h - corner}},
    };
    // The first match wins where zones meet or overlap. In a frame 30 wide the top corners overlap
    // from x 10 to 20, and a point at (15, 2) answers TopLeft.
    for (const auto& [edge, zone] : zones)
        if (touches(zone, point))
            return edge;
    return std::nullopt;
}

BRect stretched(BRect rect, ResizeEdge edge, BPoint by, BSize minimum)
{
    using enum ResizeEdge;
    // A moving edge stops at the minimum size, measured from the opposite edge. With left 100,
    // right 200 and a minimum width of 60, a drag of 70 gives min(170, 140) = 140.
    if (edge == Left || edge == TopLeft || edge == BottomLeft)
        rect.left = std::min(rect.left + by.x, rect.right - minimum.width);
    if (edge == Right || edge == TopRight || edge == BottomRight)
        rect.right = std::max(rect.right + by.x, rect.left + minimum.width);
    if (edge == Top || edge == TopLeft || edge == TopRight)
        rect.top = std::min(rect.top + by.y, rect.bottom - minimum.height);
    if (edge == Bottom || edge == BottomLeft || edge == BottomRight)
        rect.bottom = std::max(rect.bottom + by.y, rect.top + minimum.height);
    return rect;
}

BRect movedOnto(const BRect& rect, BPoint point)
{
    // The point clamped into the rectangle. For a point inside, the difference is zero and nothing
    // moves; for x 130 beside a rectangle from 0 to 100 the move is 30.
    const BPoint nearest{std::max(rect.left, std::min(point.x, rect.right)),
                         std::max(rect.top, std::min(point.y, rect.bottom))};
    return movedBy(rect, point - nearest);
}

BPoint automaticPosition(int index, BSize toolBar, BSize screen)
{
    constexpr int stepX = 10, stepY = 20, spacing = 100;
    int step = 1, column = 0;
    for (int entry = 0; entry <= index; ++entry) {
        // `step` is raised before the test, so index 0 already stands on step 2. When a step would
        // come too low, the next column starts again at step 1.
        if (stepY * ++step + toolBar.height + 2 * spacing > screen.height) {
            ++column;
            step = 1;
        }
    }
    BPoint position{column * spacing + stepX * step, stepY * step + spacing};
    // Holds only for a tool bar too high even for step 1, since the loop has let no other step
    // through that fails here.
    if (position.y + toolBar.height + spacing > screen.height) {
        ++column;
        // Never so high that the caption is out of reach.
        position = {column * spacing + stepX * index,
                    std::max(position.y + toolBar.height - column * screen.height + spacing, 0)};
    }
    if (position.x + toolBar.width > screen.width)
        position.x += toolBar.width - screen.width;
    return position;
}
