/*
 * Takes a cell's current and natural rectangles from its child.
 */
#include "layout/LayoutCell.h"

#include "core/l_VYRDialog.h"

void LayoutCell::measure()
{
    child->GetRectDimensions(&rect);
    natural = rect;
}
