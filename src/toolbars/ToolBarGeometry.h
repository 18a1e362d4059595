#pragma once

// The arithmetic of a tool bar's children, of its drags and of its floating frame.

#include "core/Rects.h"

#include <optional>
#include <vector>

struct ChildArrangement {
    BSize size;
    /// One for each child; nothing for one that is not placed.
    std::vector<std::optional<BPoint>> places;
};

/// A hidden child has no size. With more children than `columns`, and at least two of those, they form a grid.
ChildArrangement arrangeChildren(const std::vector<std::optional<BSize>>& children, bool horizontal, int columns,
                                 bool handle);

enum class ResizeEdge { Left = 10, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

/// The edge of a floating frame of that size under a point, if any.
std::optional<ResizeEdge> resizeEdgeAt(BPoint point, BSize frame);
/// A rectangle whose edge has been dragged. The other edges stay.
BRect stretched(BRect rect, ResizeEdge edge, BPoint by, BSize minimum);
/// Moved no further than it takes to touch the point.
BRect movedOnto(const BRect& rect, BPoint point);

/// Where a floating tool bar goes that has no position: down a cascade, by its index among the document's tool bars.
BPoint automaticPosition(int index, BSize toolBar, BSize screen);
