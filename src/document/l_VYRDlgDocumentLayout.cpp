/*
 * Divides the window among menu bar, dock bars, work area and status area. Resize drives it: the
 * first time it works outwards from the contents to a window size, and afterwards inwards from the
 * size the main window has. Both ways leave their results in rect and workAreaSize, which
 * placeAreas and SetWindowMinSize read, so measuring must come before placing. The first pass ends
 * by managing the window.
 */
#include "document/l_VYRDlgDocument.h"

#include "core/ScopedValue.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "windows/PowerInputBar.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/Unmapped.h"
#include "x11/Widgets.h"

namespace {

constexpr int emptyWorkAreaExtent = 10;
constexpr int smallestWindowExtent = 5;
/// What an MDI document keeps of an empty bottom dock bar, as room for minimised children.
constexpr int minimisedFramesHeight = 36;

// X does not accept a window with a width or height of zero.
BSize atLeastOnePixel(BSize size)
{
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

Widget widgetOf(const l_VYRDialog* bar)
{
    return bar ? bar->GetBaseWidget(0) : nullptr;
}

/// A menu bar wraps when it is too narrow for its titles.
int heightAtWidth(Widget bar, int width)
{
    XtWidgetGeometry intended{}, preferred{};
    // Just the width is marked as intended, which leaves the bar free to answer with the height it
    // wants at that width.
    intended.request_mode = CWWidth;
    intended.width = x11::toDimension(width);
    XtQueryGeometry(bar, &intended, &preferred);
    return preferred.height;
}

} // namespace

void l_VYRDlgDocument::Resize()
{
    // Configuring the areas can lead back here; the guard makes such a nested call return at once.
    if (resizeGuard || !built || !clientArea)
        return;
    const KeepAlive acrossCallbacks(*this);
    {
        // The guard ends with this block, so a callback run by the announcement below can have the
        // window laid out again.
        const ScopedValue guard(resizeGuard, true);
        const bool first = firstSizingPending;
        const BSize before = workAreaSize;
        const Widget bar = widgetOf(GetMenuBar());
        menuBarSize = bar && XtIsManaged(bar) ? x11::sizeOf(bar) : BSize{};
        const DockSizes docks = first ? sizeToContents() : sizeToMainWindow();

        // This needs the new workAreaSize and so follows the measuring. It lasts until the end of
        // the block, past the placing of the areas.
        const x11::Unmapped whileRearranged(!first && !IsMDI() && workAreaSize != before ? clientArea.get() : nullptr);
        if (hasLayout())
            layoutManager->updateSize(workAreaSize.width, workAreaSize.height, 0);
        workAreaSize = atLeastOnePixel(workAreaSize);
        placeAreas(docks);

        if (first) {
            // Cleared before manage, so that whatever it sets off finds the first sizing done.
            firstSizingPending = false;
            manage();
        }
    }
    announceToolBarConfiguration();
}

// Gives the bar its length along the edge with a thickness of one pixel, then asks what it needs.
// The resize is skipped when the length is already right, except during the first sizing. An empty
// bottom bar comes out 36 high in an MDI document and at least one pixel otherwise.
BSize l_VYRDlgDocument::measureDockBar(Side side, int length)
{
    const bool horizontal = side == Top || side == Bottom;
    const BSize present = x11::sizeOf(dockBars[side].outer);
    length = std::max(length, 1);
    if (firstSizingPending || length != (horizontal ? present.width : present.height))
        x11::resize(dockBars[side].outer, horizontal ? length : 1, horizontal ? 1 : length);

    BSize needed = dockBars[side].CalcFixedLayout();
    if (side == Bottom && IsMDI() && needed.height == 0)
        needed.height = minimisedFramesHeight;
    return atLeastOnePixel(needed);
}

l_VYRDlgDocument::DockSizes l_VYRDlgDocument::sizeToContents()
{
    if (hasLayout()) {
        layoutManager->Layout();
        layoutManager->getSize(workAreaSize.width, workAreaSize.height);
        for (int* extent : {&workAreaSize.width, &workAreaSize.height})
            *extent = *extent ? *extent : emptyWorkAreaExtent;
    }

    // The side bars are measured first, because the top and bottom bars run across them too. With
    // a work area 400 wide, a left bar of 30 and a right bar of 1, top and bottom are measured at
    // 431.
    DockSizes docks;
    for (const Side side : {Left, Right})
        docks[side] = measureDockBar(side, workAreaSize.height);
    const int aroundWidth = docks[Left].width + docks[Right].width;
    for (const Side side : {Top, Bottom})
        docks[side] = measureDockBar(side, workAreaSize.width + aroundWidth);

    // A size that the program asked for counts only when it is the larger one.
    rect.width = std::max({rect.width, workAreaSize.width + aroundWidth, smallestWindowExtent});
    // Must precede the sum of the heights: a menu bar that has to wrap becomes taller and pushes
    // everything below it down.
    if (rect.width < menuBarSize.width)
        menuBarSize.height = heightAtWidth(widgetOf(GetMenuBar()), rect.width);
    const int aroundHeight = menuBarSize.height + docks[Top].height + docks[Bottom].height + statusHeight();
    rect.height = std::max({rect.height, workAreaSize.height + aroundHeight, smallestWindowExtent});

    // The work area takes up whatever the window has beyond its contents. If the program asked for
    // a width of 600 and the side bars take 31, it gets 569.
    workAreaSize = {rect.width - aroundWidth, rect.height - aroundHeight};
    SetWindowMinSize();
    x11::requestSize(widget, {rect.width, rect.height});
    return docks;
}

// Goes the other way round from sizeToContents: the heights of the top and bottom bars decide how
// long the side bars are. In a window 600 high with a menu bar of 25, dock bars of 30 and 1 and a
// status area of 20, 524 remain. In a very small window the rest can be negative; Resize raises it
// to one pixel before placing.
l_VYRDlgDocument::DockSizes l_VYRDlgDocument::sizeToMainWindow()
{
    const BSize size = x11::sizeOf(mainWindowWidget);
    rect.width = size.width;
    rect.height = size.height;

    DockSizes docks;
    for (const Side side : {Top, Bottom})
        docks[side] = measureDockBar(side, size.width);
    workAreaSize.height = size.height - menuBarSize.height - docks[Top].height - docks[Bottom].height - statusHeight();
    for (const Side side : {Left, Right})
        docks[side] = measureDockBar(side, workAreaSize.height);
    workAreaSize.width = size.width - docks[Left].width - docks[Right].width;
    return docks;
}

void l_VYRDlgDocument::placeAreas(const DockSizes& docks)
{
    // Coordinates start at the client area's corner, below the menu bar, so the menu bar's height
    // does not appear here.
    const DRECT work{docks[Left].width, docks[Top].height, workAreaSize.width, workAreaSize.height};
    const int belowWork = work.y + work.height;
    placeDockBar(Top, {0, 0, rect.width, docks[Top].height}, docks[Top]);
    placeDockBar(Bottom, {0, belowWork, rect.width, docks[Bottom].height}, docks[Bottom]);
    placeDockBar(Left, {0, work.y, docks[Left].width, work.height}, docks[Left]);
    placeDockBar(Right, {work.x + work.width, work.y, docks[Right].width, work.height}, docks[Right]);
    x11::configure(workArea, work);

    const int height = statusHeight();
    if (height > 0) {
        x11::configure(statusArea, {0, belowWork + docks[Bottom].height, rect.width, height});
        x11::configure(widgetOf(GetStatusBar()), {0, 0, rect.width, height});
    }
    x11::setManaged(statusArea, height > 0);
}

void l_VYRDlgDocument::placeDockBar(Side side, const DRECT& place, BSize needed)
{
    x11::configure(dockBars[side].outer, place);
    if (place.width != (side == Top || side == Bottom ? needed.width : needed.height))
        dockBars[side].CalcFixedLayout();
}

void l_VYRDlgDocument::SetWindowMinSize()
{
    if (!hasLayout() || GetFullScreen())
        return;
    // The layout's own size, which is not yet the work area's while the window gets its first size.
    BSize minimum;
    layoutManager->getSize(minimum.width, minimum.height);
    layoutManager->computeMinSize(minimum.width, minimum.height);
    // What surrounds the work area is added to the layout's minimum. With a window 431 wide, a
    // work area of 400 and a layout minimum of 120, the window's minimum is 151. Both rect and
    // workAreaSize must therefore be up to date.
    x11::set(widget, XmNminWidth, rect.width - workAreaSize.width + minimum.width, XmNminHeight,
             rect.height - workAreaSize.height + minimum.height);
}
