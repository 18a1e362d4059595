/*
 * Keeps the document's list of tool bars and puts them in place, docked along an edge or afloat in
 * a frame. Adding or removing one just marks the document; updateToolBarList later does the work
 * in a fixed order: palettes from icon boxes are shown or hidden, visible bars are placed, and
 * Resize then fits the areas around them. Where a bar goes is read from its dockContext, which
 * placeToolBar completes when no dock bar has been set yet. Walks that may run callbacks go
 * through forEachToolBar.
 */
#include "document/l_VYRDlgDocument.h"

#include "VYRDlgDocumentProtected.h"
#include "toolbars/l_VYRDlgFloatingFrame.h"
#include "toolbars/l_VYRDlgToolBar.h"

namespace {

/// How far an outline must overlap a dock bar to reach it, and how much of a floating tool bar stays on the screen.
constexpr int leastOverlap = 10;

// Climbs from a letter to its fathers and stops at the first one that is not shown. Reaching `top`
// gives true; a hidden letter on the way, or running out of fathers, gives false. The visibility
// of `top` itself is not tested.
bool isShownUpTo(const l_VYRDialog* letter, const l_VYRDialog* top)
{
    while (letter && letter != top && letter->GetVisibility() == VYRDlgShow)
        letter = letter->father;
    return letter == top;
}

} // namespace

void l_VYRDlgDocument::createDockBars()
{
    for (const int id : {DockBarId::Top, DockBarId::Bottom, DockBarId::Left, DockBarId::Right})
        GetControlBar(id)->Create(clientArea, edgeWithId(id)->alignment, id);
}

l_VYRDlgDockBar* l_VYRDlgDocument::GetControlBar(int id)
{
    return &dockBars[id == DockBarId::Left     ? Left
                     : id == DockBarId::Right  ? Right
                     : id == DockBarId::Bottom ? Bottom
                                               : Top];
}

void l_VYRDlgDocument::addToolBar(l_VYRDlgToolBar* toolBar)
{
    toolBars.push_back(toolBar);
    ToolBarChanged();
}

void l_VYRDlgDocument::removeToolBar(l_VYRDlgToolBar* toolBar)
{
    std::erase(toolBars, toolBar);
    ToolBarChanged();
}

/// Those that are left at the end are palettes whose icon boxes have just moved to another window.
void l_VYRDlgDocument::releaseToolBars()
{
    // The list is emptied before the walk, so a tool bar that removes itself meanwhile cannot
    // disturb the loop.
    for (l_VYRDlgToolBar* toolBar : std::exchange(toolBars, {}))
        toolBar->followFather();
}

void l_VYRDlgDocument::forEachToolBar(const std::function<void(l_VYRDlgToolBar&)>& visit)
{
    // The walk runs over a copy because a visit may change the list. Each pointer is looked up in
    // the live list before it is used, since a bar removed earlier may be gone. Bars added during
    // the walk are not visited.
    for (l_VYRDlgToolBar* toolBar : std::vector(toolBars)) {
        if (std::ranges::count(toolBars, toolBar)) {
            const KeepAlive keep(*toolBar);
            visit(*toolBar);
        }
    }
}

void l_VYRDlgDocument::updateToolBarList()
{
    // A palette that was torn off comes and goes with its icon box.
    forEachToolBar([this](l_VYRDlgToolBar& toolBar) {
        if (!toolBar.fatherIs(Kind::IconBox) || toolBar.GetDockState() == VYRDlgDockNone)
            return;
        const unsigned long wanted = isShownUpTo(toolBar.father, this) ? VYRDlgShow : VYRDlgHide;
        if (toolBar.GetVisibility() != wanted)
            toolBar.SetVisibility(wanted);
    });

    // Kept for comparison until the list confirms it below: placing the bars or resizing may have
    // removed the one that was dropped.
    const l_VYRDlgToolBar* dropped = nullptr;
    forEachToolBar([&](l_VYRDlgToolBar& toolBar) {
        dropped = toolBar.dockContext.justDropped ? &toolBar : dropped;
        if (toolBar.IsActuallyVisible() && toolBar.GetDockState() != VYRDlgDockNone)
            placeToolBar(toolBar);
    });
    // While the first sizing is pending, Resize would carry it out and manage the window, so it is
    // not called from here.
    if (!firstSizingPending)
        Resize();
    if (std::ranges::count(toolBars, dropped))
        dropped->dockContext.SaveSettings();
    announceToolBarConfiguration();
}

void l_VYRDlgDocument::placeToolBar(l_VYRDlgToolBar& toolBar)
{
    l_VYRDlgDockContext& context = toolBar.dockContext;
    // Read before the next step fills in dockBarId, which could otherwise make a bar without a
    // place look as if it had one. A bar with a place takes its dock state from the context; one
    // without takes its dock bar from its state.
    const bool hasPlace = context.floating || context.dockBarId != DockBarId::Unset;
    if (context.dockBarId == DockBarId::Unset)
        context.dockBarId = dockBarIdOf(toolBar.GetDockState());
    if (hasPlace)
        toolBar.SetDockState(context.dockState());
    if (!toolBar.built)
        return;

    // A position out of reach is replaced by (0, 0), which FloatControlBar takes as the request to
    // choose one.
    if (toolBar.GetDockState() == VYRDlgDockFloating)
        FloatControlBar(&toolBar, isWithinReach(toolBar) ? context.floatingPosition : BPoint{});
    else if (toolBar.GetDockState() != VYRDlgDockNone)
        DockControlBar(&toolBar, context.dockBarId);
}

bool l_VYRDlgDocument::isWithinReach(l_VYRDlgToolBar& toolBar) const
{
    BSize largest;
    GetMaximumSize(&largest.height, &largest.width);
    const l_VYRDlgDockContext& context = toolBar.dockContext;
    const BSize size = toolBar.CalcDynamicLayout(context.floatAlignment & Align::Horizontal, true, false);
    const auto [x, y] = context.floatingPosition;
    // With a largest width of 1280, an x of 1269 is within reach and 1270 is not. To the left, a
    // bar 200 wide is still within reach at -199.
    return x < largest.width - leastOverlap && y < largest.height - leastOverlap && x > -size.width && y > -size.height;
}

l_VYRDlgDockBar* l_VYRDlgDocument::CanDock(const BRect& outline, unsigned sides)
{
    for (l_VYRDlgDockBar& bar : dockBars) {
        // An empty bar is one pixel thick.
        BRect area = screenRectOf(bar.outer);
        // The overlap must exceed 10 pixels, which a bar one pixel thick could never give. Widened
        // by 10 it measures 11, so an outline has to cover all of that. At a corner the top or
        // bottom bar wins, as they come first in the array.
        area.right += sizeOf(area).width == 1 ? leastOverlap : 0;
        area.bottom += sizeOf(area).height == 1 ? leastOverlap : 0;
        const BSize overlap = sizeOf(intersection(area, outline));
        if ((bar.style & sides) && overlap.width > leastOverlap && overlap.height > leastOverlap)
            return &bar;
    }
    return nullptr;
}

void l_VYRDlgDocument::FloatControlBar(l_VYRDlgToolBar* toolBar, BPoint corner)
{
    if (!x11::isLive(widget) || !XtIsRealized(widget) || !toolBar || !toolBar->built)
        return;
    const KeepAlive keep(*toolBar);
    l_VYRDlgFloatingFrame* frame = toolBar->enterFloatingFrame(clientArea);
    if (!frame)
        return;

    if (corner == BPoint{}) {
        BSize largest;
        GetMaximumSize(&largest.height, &largest.width);
        const auto index = static_cast<int>(std::ranges::find(toolBars, toolBar) - toolBars.begin());
        // The place in the list goes into the chosen corner, along with the bar's size and the
        // largest size.
        corner = automaticPosition(index, {toolBar->rect.width, toolBar->rect.height}, largest);
    }
    // The position is set before the frame is shown, and also when it stays hidden because the bar
    // or the document is not visible.
    frame->SetPosition(corner);
    if (toolBar->GetDockState() == VYRDlgDockFloating && toolBar->IsActuallyVisible() && GetVisibility() == VYRDlgShow)
        frame->show();
}

void l_VYRDlgDocument::hideFloatingFrames()
{
    for (const l_VYRDlgToolBar* toolBar : toolBars)
        if (l_VYRDlgFloatingFrame* frame = toolBar->heldAfloat())
            frame->hide();
}

void l_VYRDlgDocument::announceToolBarConfiguration()
{
    if (AdvancedToolBarPositioning() && sToolBarViewEnhancement)
        publish(VYRDlgDocumentProtected::ToolbarConfigurationChanged());
}

void l_VYRDlgDocument::HideToolBars(unsigned char hide)
{
    if (std::exchange(hideToolBars, hide) != hide)
        HideToolBars1(hide);
}
