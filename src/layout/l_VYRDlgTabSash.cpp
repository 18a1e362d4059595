// Showing a line, and resizing the two panes of a splitter when its sash is dragged.

#include "core/l_VYRDialog.h"
#include "layout/LayoutDebug.h"
#include "layout/LineWidgets.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "layout/l_VYRDlgTab.h"
#include "x11/WidgetRef.h"

#include <algorithm>

namespace {

/// How far a separator keeps from the children, and how far it reaches beyond them.
constexpr int clearance = 2;
constexpr int sashClearance = 3;

/// What a pane keeps over its minimum size.
constexpr int paneMargin = 10;

int separatorPosition(const DRECT& child, Alignment alignment, const layout::Axis& across, bool withSash)
{
    if (alignment == Alignment::Center)
        return child.*across.start + child.*across.size / 2;
    if (alignment == Alignment::TopOrLeft)
        return child.*across.start - clearance;
    return across.end(child) + (withSash ? sashClearance : clearance);
}

void resizePane(l_VYRDialog& pane, const layout::Axis& axis, int change, bool apply)
{
    DRECT rect;
    pane.GetRectDimensions(&rect);
    rect.*axis.size += change;
    pane.SetRectDimensions(rect.x, rect.y, rect.height, rect.width, apply, 0);
}

} // namespace

void l_VYRDlgTab::setSashDisabled()
{
    if (!sashEnabled)
        return;
    sashEnabled = false;
    widgets.reset();
}

void l_VYRDlgTab::putSashOnTop()
{
    if (widgets)
        widgets->raiseSash();
}

void l_VYRDlgTab::traceGeometry()
{
    if (isEmpty() || !(sashEnabled || layout::drawsLines()) || !x11::isLive(manager->GetBaseWidget()))
        return;
    const DRECT first = getCellSize(records.front().child);
    const int start = first.*along.start - clearance;
    const int length = along.end(getCellSize(records.back().child)) + clearance - start;
    if (length < 1)
        return;

    if (!widgets)
        widgets = std::make_unique<LineWidgets>(*this);
    widgets->show(manager->GetBaseWidget(), separatorPosition(first, records.front().alignment, across, sashEnabled),
                  start, length);
}

int l_VYRDlgTab::SplitterMoved(int delta)
{
    if (!relative || !commitNewSashPosition(delta))
        return 0;
    position += delta;
    manager->splitterLayout(this, delta);
    return 1;
}

l_VYRDialog* l_VYRDlgTab::paneAfter(const l_VYRDialog& pane) const
{
    l_VYRDlgTab* row = pane.getFirstTab(along.orientation);
    if (!row || !row->isMember(&pane) || row->getLastComponent() == &pane)
        return nullptr;
    return std::next(row->find(&pane))->child;
}

/// Gives the first pane `delta` pixels of the second, after cutting `delta` down to what the panes allow.
int l_VYRDlgTab::commitNewSashPosition(int& delta)
{
    if (isEmpty())
        return 0;
    l_VYRDialog& first = *records.front().child;
    l_VYRDialog* second = paneAfter(first);
    if (!second)
        return 1;

    const int least = paneMargin - spareRoom(first), most = spareRoom(*second) - paneMargin;
    // Where there is not room for both, neither is made smaller for the other's sake.
    delta = least <= most ? std::clamp(delta, least, most) : std::clamp(delta, std::min(least, 0), std::max(most, 0));

    const bool apply = second->IsAKindOf(Kind::Box);
    resizePane(*second, across, -delta, apply);
    resizePane(first, across, delta, apply);
    return 1;
}
