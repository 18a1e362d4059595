/*
 * Computes where the tool bars and frames of a dock bar go, and how thick the bar has to be. The
 * arithmetic runs as if the bar were horizontal; `oriented` turns sizes and positions on the way
 * in and again on the way out. CalcFixedLayout leads: it updates the tool bars, measures the
 * frames, packs the rows and finally places the frames. The results go back into each tool bar's
 * dock context, where the next layout starts from them.
 */
#include "toolbars/l_VYRDlgDockBar.h"

#include "core/l_VYRDlgRsc.h"
#include "toolbars/DockRows.h"
#include "toolbars/l_VYRDlgToolBar.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"
#include "x11/Resources.h"

namespace {

constexpr int logoRowMargin = 11, logoBarMargin = 5;
/// How far the separator at the work area reaches back over the frames, whose far margin is empty.
constexpr int separatorOverlap = 3;

} // namespace

// Swapping is its own inverse, so the same function serves both directions: in a vertical bar (30,
// 2) becomes (2, 30), and that becomes (30, 2) again.
BPoint l_VYRDlgDockBar::oriented(BPoint point) const
{
    return isHorizontal() ? point : BPoint{point.y, point.x};
}

BSize l_VYRDlgDockBar::oriented(BSize size) const
{
    return isHorizontal() ? size : BSize{size.height, size.width};
}

BRect l_VYRDlgDockBar::oriented(const BRect& rect) const
{
    return rectAt(oriented(cornerOf(rect)), oriented(sizeOf(rect)));
}

int l_VYRDlgDockBar::availableLength() const
{
    // The areas are created 1 by 1, and a layout for that length would find room for nothing.
    // Until the first expose the length is therefore unlimited.
    return outer && exposed ? oriented(x11::sizeOf(outer)).width : unboundedLength;
}

void l_VYRDlgDockBar::SetToolBarPos(l_VYRDlgToolBar& toolBar, const BRect& place)
{
    const DRECT to = placeOf(place);
    // An `unboundedLength` coordinate marks a tool bar without room beside the logo. It keeps its
    // former rectangle, as does one with an empty size.
    if (to.width <= 0 || to.height <= 0 || to.x == unboundedLength || to.y == unboundedLength)
        return;
    toolBar.SetToolBarRect(to);
    x11::configure(toolBar.GetBaseWidget(0), to);
}

BSize l_VYRDlgDockBar::CalcFixedLayout()
{
    updateToolBars();
    const int separator = l_VYRDlgRsc::DockBarSeparatorThickness;
    const ToolBars frames = framesInOrder();
    // Must come before the rows, which in a bottom or right bar lie beyond the frames. With frames
    // 100 thick, a separator of 6 and rows of 30, the rows there start at 106 and the whole extent
    // is 136.
    const int framesThickness = shareLength(frames);

    const int rowsExtent = layOutRows(!frames.empty() && growsFromFarSide() ? framesThickness + separator : 0);
    thickness = ReadBmpLogo() ? std::max(rowsExtent, ReadBmpLogo().height + separator + logoBarMargin) : rowsExtent;

    // Taking the old separators out leaves an empty list for layOutFrames to append to, and lets
    // the bar be repainted only when they have changed.
    const std::vector<BRect> before = std::exchange(separators, {});
    const int extent = frames.empty() ? std::max(rowsExtent - 1, 0) : layOutFrames(frames, rowsExtent);
    if (separators != before)
        x11::repaint(inner);
    // Only the thickness is answered; the length is left at 0.
    return oriented(BSize{0, extent});
}

/// Whatever the application's callbacks have to say is said here, before anything is measured.
void l_VYRDlgDockBar::updateToolBars()
{
    // Goes over a copy, because a callback may dock or remove tool bars and so invalidate
    // iterators into `bars`. The search skips those that have left meanwhile.
    for (const Entry& entry : std::vector(bars))
        if (!entry.isPlaceholder && FindBar(entry.toolBar) != bars.end())
            entry.toolBar->globalUpdate(0);
}

int l_VYRDlgDockBar::layOutRows(int offset)
{
    // `items` is filled in the order of `toolBars`, and the results are read back by index, so
    // packRows must not reorder them.
    const ToolBars toolBars = shownToolBars(false);
    std::vector<RowItem> items;
    for (l_VYRDlgToolBar* toolBar : toolBars) {
        l_VYRDlgDockContext& context = toolBar->dockContext;
        const BSize size = oriented(toolBar->CalcDynamicLayout(isHorizontal(), toolBar->isUndocked(), true));
        const BPoint wanted = oriented(context.dockedPosition);
        items.push_back({.wantedPlace = wanted.x,
                         .wantedRow = wanted.y,
                         .length = size.width,
                         .thickness = size.height,
                         .offset = context.rowOffset,
                         .dropped = std::exchange(context.justDropped, false)});
    }

    const Icon& logo = ReadBmpLogo();
    const int extent = packRows(items, {.length = availableLength(),
                                        .separator = l_VYRDlgRsc::DockBarSeparatorThickness,
                                        .leastThickness = logo ? logo.height + logoRowMargin : 0,
                                        .logoLength = hasLogo() ? std::optional(logo.width) : std::nullopt,
                                        .squeezes = l_VYRDialog::AdvancedToolBarPositioning(),
                                        .anchoredAtLastRow = growsFromFarSide()});

    for (std::size_t i = 0; i < items.size(); ++i) {
        const RowItem& item = items[i];
        l_VYRDlgToolBar& toolBar = *toolBars[i];
        // What is stored is the wish for next time, which may differ from the place where the tool
        // bar is shown now.
        toolBar.dockContext.dockedPosition = oriented(BPoint{item.wantedPlace, item.wantedRow});
        toolBar.dockContext.rowOffset = item.offset;
        // The room for the frames is added to the shown place only. In `rowOffset` it would be
        // added anew at each layout.
        SetToolBarPos(toolBar, oriented(rectAt({item.place, item.offset + offset}, {item.length, item.thickness})));
        if (item.fit != RowItem::Fit::Beyond)
            toolBar.SetTruncation(item.fit == RowItem::Fit::Truncated, item.room);
    }
    if (!bars.empty())
        for (const Widget area : {outer.get(), inner.get()})
            x11::set(area, XmNtraversalOn, True);
    return extent;
}

l_VYRDlgDockBar::ToolBars l_VYRDlgDockBar::framesInOrder() const
{
    ToolBars frames = shownToolBars(true);
    exchangeSort(frames, [this](l_VYRDlgToolBar* frame) { return oriented(frame->dockContext.dockedPosition).x; });
    return frames;
}

// Two passes are needed, since the total and the greatest thickness must be known before a share
// can be set. Docked lengths of 200 and 300 that also measure 500 together become 400 and 600 in a
// bar 1000 long. Shares round down but not below 1, and before the first expose the lengths stay
// as they are.
int l_VYRDlgDockBar::shareLength(const ToolBars& frames)
{
    long total = 0;
    int thickest = 0;
    for (l_VYRDlgToolBar* frame : frames) {
        const BSize size = oriented(frame->CalcDynamicLayout(isHorizontal(), false, false));
        total += size.width;
        thickest = std::max(thickest, size.height);
    }
    for (l_VYRDlgToolBar* frame : frames) {
        BSize& size = frame->dockContext.dockedSize(isHorizontal());
        long length = oriented(size).width;
        if (exposed && total > 0)
            length = std::max(length * availableLength() / total, 1L);
        size = oriented(BSize{static_cast<int>(length), thickest});
    }
    return thickest;
}

// Needs at least one frame, since it ends by writing to `separators.front()`.
int l_VYRDlgDockBar::layOutFrames(const ToolBars& frames, int rowsExtent)
{
    const int separator = l_VYRDlgRsc::DockBarSeparatorThickness;
    BPoint corner{0, growsFromFarSide() ? separator : rowsExtent};
    BSize size;
    for (l_VYRDlgToolBar* frame : frames) {
        size = oriented(frame->CalcDynamicLayout(isHorizontal(), false, true));
        frame->dockContext.justDropped = false;
        SetToolBarPos(*frame, oriented(rectAt(corner, size)));
        frame->SetTruncation(false, 0);
        // Each frame adds the separator before it. The first one's would lie before the start of
        // the bar, and its slot is reused below for the separator at the work area.
        separators.push_back(oriented(rectAt({corner.x - separator, corner.y}, {separator, size.height})));
        corner.x += size.width + separator;
    }

    // `size` is that of the last frame, which stands for all because shareLength has given them
    // one thickness.
    const int extent = size.height + separator + rowsExtent;
    const int length = availableLength();
    // The work area lies above a bottom bar, so there the separator is at 0. In a top bar with
    // rows of 30, frames of 100 and a separator of 6, it runs from 127 to 136.
    separators.front() = oriented(growsFromFarSide() ? BRect{0, 0, length, separator}
                                                     : BRect{0, extent - separator - separatorOverlap, length, extent});
    return extent;
}
