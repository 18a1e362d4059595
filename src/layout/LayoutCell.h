#pragma once

#include "VYRDlgGeometry.h"

class l_VYRDialog;

/// One occupied cell of a grid. The first cell of a child holds the rectangle of all the cells that it spans.
class LayoutCell {
public:
    explicit LayoutCell(l_VYRDialog* child, const DRECT& rect = {-1, -1, -1, -1})
        : child(child), rect(rect), natural(rect)
    {
    }

    l_VYRDialog* GetObj() const { return child; }

    /// In the owner's coordinates; all -1 until the solver first needs it.
    DRECT& GetRect() { return rect; }
    void SetRect(const DRECT& value) { rect = value; }

    /// The rectangle, which a cell that has none yet takes from its child.
    DRECT& measuredRect()
    {
        if (rect.width == -1 && rect.height == -1 && rect.x == -1 && rect.y == -1)
            measure();
        return rect;
    }

    /// The child's rectangle before the grid stretched it.
    const DRECT& naturalRect() const { return natural; }

private:
    void measure();

    l_VYRDialog* child;
    DRECT rect;
    DRECT natural;
};
