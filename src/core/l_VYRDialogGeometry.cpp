/*
 * Keeps a dialog's position and size in rect and passes changes on in two steps: setters record
 * values and mark them dirty, and updateOnly applies them at once if the caller wants immediate
 * effect. The father hears of a change through ChildMoved. Other methods turn stored positions
 * into root window coordinates, or use such coordinates to collect the chain of dialogs beneath a
 * point.
 */
#include "core/l_VYRDialog.h"

#include "layout/l_VYRDlgLayoutManager.h"
#include "x11/Resources.h"

#include <utility>

namespace {

constexpr int smallestSize = 3;

bool isXPosition(long value)
{
    // Position is a 16-bit type in Xt: 32767 passes, but 32768 would wrap to a negative
    // coordinate.
    return std::in_range<Position>(value);
}

bool isXSize(int value)
{
    return value >= 1 && isXPosition(value);
}

bool covers(Widget widget, BPoint point)
{
    if (!widget)
        return false;
    Position left = 0, top = 0;
    // The corner is translated to root window coordinates, so the point must be given in them too.
    XtTranslateCoords(widget, 0, 0, &left, &top);
    return point.x >= left && point.x <= left + x11::get<Dimension>(widget, XmNwidth) && point.y >= top &&
           point.y <= top + x11::get<Dimension>(widget, XmNheight);
}

} // namespace

void l_VYRDialog::SetRectDimensions(const DRECT& dimensions, int immediate)
{
    SetRectDimensions(dimensions.x, dimensions.y, dimensions.height, dimensions.width, immediate, 0);
}

void l_VYRDialog::SetRectDimensions(int x, int y, int height, int width, int immediate, unsigned char priority)
{
    if (IsAKindOf(Kind::File))
        return;

    // Position and size are judged separately, so an unusable position does not hold back a valid
    // size. Each pair is taken whole or not at all.
    const bool moves = isXPosition(x) && isXPosition(y) && (x != rect.x || y != rect.y);
    const bool resizes =
        isXSize(width) && isXSize(height) && (width != rect.width || height != rect.height || IsAKindOf(Kind::TabPage));
    if (moves) {
        rect.x = x;
        rect.y = y;
        markDirty(Dirty::Position);
    }
    if (resizes) {
        rect.width = width;
        rect.height = height;
        markDirty(Dirty::Size);
    }
    if (moves || resizes)
        settingsPriority = priority;

    // Runs even when nothing differs, so that changes left pending by earlier calls are applied
    // too.
    if (immediate)
        updateOnly(Dirty::Position | Dirty::Size);
    if (!moves && !resizes)
        return;
    if (immediate)
        invalidate(Dirty::ResizeNotification);
    if (father)
        father->ChildMoved();
}

void l_VYRDialog::GetRectDimensions(int* x, int* y, int* height, int* width)
{
    // Each pointer is optional; a null one is skipped and the others are still filled.
    for (const auto& [answer, value] : {std::pair{x, rect.x}, {y, rect.y}, {height, rect.height}, {width, rect.width}})
        if (answer)
            *answer = value;
}

void l_VYRDialog::GetRectDimensions(DRECT* dimensions)
{
    if (dimensions)
        *dimensions = rect;
}

void l_VYRDialog::GetMinRectDimensions(int* height, int* width)
{
    *height = *width = smallestSize;
    if (!layoutManager)
        return;
    // The minimum is the current size less what the layout can give up: a height of 200 with 50 to
    // spare gives 150.
    int spareWidth = 0, spareHeight = 0;
    layoutManager->getMaxShrinkValues(spareWidth, spareHeight);
    *height = rect.height - spareHeight;
    *width = rect.width - spareWidth;
}

void l_VYRDialog::SetRectPosition(const DPOS& point, int immediate)
{
    SetRectPosition(point.x, point.y, immediate, 0);
}

void l_VYRDialog::SetRectPosition(int x, int y, int immediate, unsigned char priority)
{
    // Unlike SetRectDimensions, this stores and invalidates without comparing old values or
    // checking the range.
    settingsPriority = priority;
    rect.x = x;
    rect.y = y;
    invalidate(Dirty::Position);
    if (immediate)
        updateOnly(Dirty::Position);
    if (father)
        father->ChildMoved();
}

void l_VYRDialog::GetRectPosition(int* x, int* y)
{
    if (x && y) {
        *x = rect.x;
        *y = rect.y;
    }
}

void l_VYRDialog::GetRectPosition(DPOS* point)
{
    if (point)
        GetRectPosition(&point->x, &point->y);
}

void l_VYRDialog::GetAbsolutePosition(int& x, int& y)
{
    DPOS point;
    GetRectPosition(&point);
    if (!IsAKindOf(Kind::Window)) {
        // The main widget, because the one that holds a box's children lies inside the box, not in its father.
        Position rootX = 0, rootY = 0;
        // XtIsWidget rules out gadgets; these and unbuilt dialogs report 0, 0.
        if (built && widget && XtIsWidget(widget))
            XtTranslateCoords(XtParent(widget), x11::toPosition(point.x), x11::toPosition(point.y), &rootX, &rootY);
        point = {rootX, rootY};
    }
    x = point.x;
    y = point.y;
}

bool l_VYRDialog::TranslateCoordinates(DRECT& childRect, DPOS& childPosition)
{
    const auto fits = [](long start, long size) {
        return size >= 1 && isXPosition(start) && isXPosition(start + size);
    };
    // The far edge must fit as well: start 32000 with size 1000 fails, since 33000 exceeds 32767.
    if (!fits(childRect.x, childRect.width) || !fits(childRect.y, childRect.height))
        return false;
    childPosition = {childRect.x, childRect.y};
    return true;
}

bool l_VYRDialog::isInside(BPoint point, l_VYRDialog* child)
{
    if (!child || child->isAnyOf(Kind::Menu, Kind::Window))
        return false;
    const Widget outline = child->GetBaseWidget(child->isAnyOf(Kind::StatusBar, Kind::Motif) ? 0 : 1);
    // A page can be hit by its title even while another page is selected, but by its body only
    // when it is selected itself.
    if (IsAKindOf(Kind::TabContainer))
        return covers(GetPageTitleBaseWidget(child), point) || (isSelectedPage(child) && covers(outline, point));
    return outline && XtIsRealized(outline) && child->IsOnScreen() && covers(outline, point);
}

void l_VYRDialog::FindDlgUnderCursor(BPoint point, l_VYRDlgList& chain)
{
    if (father && IsAKindOf(Kind::TabPage)) {
        if (GetSensitivity() == VYRDlgDisable)
            return;
        // Looking up a point can change the selected page, which happens before the search goes
        // down into the page's children.
        if (GetSensitivity() == VYRDlgEnable && !father->isSelectedPage(this))
            father->SetSelectedPage(this, 0);
    }
    chain.insertTail(this);
    // The first child that matches ends the search at this level, so the chain runs from the
    // outermost dialog inwards.
    for (l_VYRDialog* child : childLetters())
        if (child->built && isInside(point, child))
            return child->FindDlgUnderCursor(point, chain);
}
