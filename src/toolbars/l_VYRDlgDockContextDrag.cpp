/*
 * Carries out the user's ways of moving a tool bar: dragging it, stretching it afloat, and
 * switching between docked and floating. While the pointer is tracked just an outline moves; after
 * the release the new place is stored in the context's fields, and then the document docks or
 * floats the bar. The test that picked the last outline also decides between docking and floating
 * at the drop. Callbacks may delete the bar or its document on the way, so the entry points hold a
 * KeepAlive on the bar, and the state is checked again before the work goes on.
 */
#include "toolbars/l_VYRDlgDockContext.h"

#include "document/l_VYRDlgDocument.h"
#include "input/PointerTracker.h"
#include "toolbars/l_VYRDlgFloatingFrame.h"
#include "toolbars/l_VYRDlgToolBar.h"

#include <X11/keysym.h>

namespace {

constexpr int dockingLineWidth = 1, floatingLineWidth = 4;

bool mayDock(const l_VYRDlgToolBar& toolBar)
{
    return toolBar.documentWindow && toolBar.GetDockMode() != 0 && !VYRDlgToolBar::ToolBarsAreLocked();
}

/// Moving the tool bar's widget takes the keys from the field that holds them, which commits what was typed there: the
/// application's callbacks may then have deleted the tool bar, or the document with its dock bars.
bool outlived(const l_VYRDlgToolBar& toolBar, const l_VYRDlgDocument* document)
{
    // The order of these tests counts: the saved document pointer is followed only after the tool
    // bar has proved to name the same document, since a deleted one must not be read. Reading the
    // tool bar itself relies on the caller's KeepAlive.
    return !toolBar.dying && document && toolBar.documentWindow == document && !document->dying;
}

/// Afloat, the corner around which CalcBorders gives the frame: measured from the tool bar it would creep at every
/// move.
BPoint cornerOnScreen(const l_VYRDlgToolBar& toolBar)
{
    return cornerOf(screenRectOf(toolBar.heldAfloat() ? toolBar.dockBar->outer.get() : toolBar.widget));
}

} // namespace

/// A tool bar on its way: what it would cover in each form, and which of them the release would give it.
class l_VYRDlgDockContext::Drag {
public:
    Drag(l_VYRDlgToolBar& toolBar, BPoint pressed);

    /// False when the user has cancelled.
    bool Track();

    /// Null when the tool bar would float.
    l_VYRDlgDockBar* GetDockBar() const { return forceFloat ? nullptr : CanDock(); }
    BRect dockedOutline(bool horizontal) const { return movedBy(horizontal ? horzDragRect : vertDragRect, travel()); }
    BRect floatingOutline() const { return movedBy(floatsHorizontally() ? horzFloatRect : vertFloatRect, travel()); }
    bool floatsHorizontally() const { return toolBar.barStyle & (flip ? Align::Vertical : Align::Horizontal); }

    BPoint lastPoint;

private:
    BPoint travel() const { return lastPoint - startPoint; }
    l_VYRDlgDockBar* CanDock() const;
    void Move(BPoint pointer, unsigned state);
    void OnKey(KeySym key, bool down);
    void DrawFocusRect();

    l_VYRDlgToolBar& toolBar;
    PointerTracker tracker;
    BPoint startPoint;
    BRect horzDragRect, vertDragRect, horzFloatRect, vertFloatRect;
    bool flip = false, forceFloat = false;
};

l_VYRDlgDockContext::Drag::Drag(l_VYRDlgToolBar& toolBar, BPoint pressed)
    : lastPoint(pressed), toolBar(toolBar), tracker(toolBar.widget), startPoint(pressed)
{
    const BPoint corner = cornerOnScreen(toolBar);
    // The four forms are worked out once, at the press, and later just shifted by the travel. The
    // press point is passed to movedOnto because a form of another shape can miss it: for a press
    // 350 pixels along a horizontal bar, a vertical form 40 wide at the same corner would lie far
    // from the pointer.
    const auto formOf = [&](bool horizontal, bool afloat) {
        const BRect bare =
            rectAt(corner, toolBar.CalcDynamicLayout(horizontal, afloat || toolBar.IsADockableFrame(), false));
        return movedOnto(afloat ? l_VYRDlgFloatingFrame::CalcBorders(bare) : bare, pressed);
    };
    horzDragRect = formOf(true, false);
    vertDragRect = formOf(false, false);
    horzFloatRect = formOf(true, true);
    vertFloatRect = formOf(false, true);
}

bool l_VYRDlgDockContext::Drag::Track()
{
    DrawFocusRect();
    return tracker.run([this](BPoint pointer, unsigned state) { Move(pointer, state); },
                       [this](KeySym key, bool down) { OnKey(key, down); });
}

void l_VYRDlgDockContext::Drag::Move(BPoint pointer, unsigned state)
{
    lastPoint = pointer;
    forceFloat = state & ControlMask;
    flip = state & ShiftMask;
    DrawFocusRect();
}

// A modifier key pressed while the pointer rests brings no motion event, so the keys are followed
// here too, and the outline changes at once.
void l_VYRDlgDockContext::Drag::OnKey(KeySym key, bool down)
{
    if (key == XK_Control_L || key == XK_Control_R)
        forceFloat = down;
    else if (key == XK_Shift_L || key == XK_Shift_R)
        flip = down;
    DrawFocusRect();
}

l_VYRDlgDockBar* l_VYRDlgDockContext::Drag::CanDock() const
{
    if (!mayDock(toolBar) || !toolBar.documentWindow->dockingEnabled)
        return nullptr;
    const auto reached = [this](bool horizontalForm, bool horizontalBars) {
        return toolBar.documentWindow->CanDock(dockedOutline(horizontalForm),
                                               horizontalBars ? Align::Horizontal : Align::Vertical);
    };

    // Shift asks for the other orientation: a horizontal tool bar then looks for vertical dock
    // bars, in its vertical form.
    const bool staysHorizontal = static_cast<bool>(toolBar.barStyle & Align::Horizontal) != flip;
    // With Shift held this answer is final, whether a bar was found or not. Otherwise the loop
    // below brings in the other orientation: a horizontal tool bar docks in a vertical dock bar if
    // both its vertical and its horizontal outline reach one. The loop's pass for the present
    // orientation merely repeats the test that has just failed.
    if (l_VYRDlgDockBar* bar = reached(staysHorizontal, staysHorizontal); bar || flip)
        return bar;
    // It turns by itself only where both of its forms reach such a bar.
    for (const bool horizontal : {true, false})
        if (l_VYRDlgDockBar* bar = reached(horizontal, horizontal); bar && reached(!horizontal, horizontal))
            return bar;
    return nullptr;
}

void l_VYRDlgDockContext::Drag::DrawFocusRect()
{
    if (const l_VYRDlgDockBar* bar = GetDockBar()) {
        const auto [left, top, right, bottom] = dockedOutline(bar->isHorizontal());
        tracker.outline.show({left + 1, top + 1, right - 1, bottom - 1}, dockingLineWidth);
    } else {
        tracker.outline.show(floatingOutline(), floatingLineWidth);
    }
}

void l_VYRDlgDockContext::StartDrag(BPoint pressed)
{
    if (!toolBar.documentWindow || !x11::isLive(toolBar.widget))
        return;
    const l_VYRDialog::KeepAlive keep(toolBar);
    // Remembered before the tracking, so that outlived can tell whether the tool bar still belongs
    // to the same document afterwards.
    const l_VYRDlgDocument* document = toolBar.documentWindow;
    Drag drag(toolBar, pressed);
    if (drag.Track() && outlived(toolBar, document))
        EndDrag(drag);
}

// A release on the dock bar's logo leaves the tool bar where it was. The logo is tested in the
// dock bar's own coordinates, hence the subtraction of its corner.
void l_VYRDlgDockContext::EndDrag(const Drag& drag)
{
    l_VYRDlgDockBar* bar = drag.GetDockBar();
    if (!bar)
        dropAfloat(drag.floatingOutline(), drag.floatsHorizontally());
    else if (!bar->PtInLogo(drag.lastPoint - cornerOf(bar->innerRect())))
        dropOn(*bar, drag.dockedOutline(bar->isHorizontal() || toolBar.IsADockableFrame()));
}

void l_VYRDlgDockContext::dropOn(l_VYRDlgDockBar& bar, const BRect& outline)
{
    l_VYRDlgDocument* document = toolBar.documentWindow;
    // The dock bar being left is found through the old dockBarId, so this must come before the
    // fields change. A move within the same dock bar leaves nothing.
    if (l_VYRDlgDockBar* previous = document->GetControlBar(dockBarId); previous != &bar)
        previous->RemoveRef(&toolBar, true);
    floating = false;
    justDropped = true;
    dockBarId = bar.id;
    // Relative to the dock bar: an outline at (340, 95) over a bar at (100, 60) gives (240, 35),
    // and a rowOffset of 35 in a horizontal bar or 240 in a vertical one.
    dockedPosition = cornerOf(outline) - cornerOf(bar.innerRect());
    rowOffset = bar.isHorizontal() ? dockedPosition.y : dockedPosition.x;

    bar.DockControlBar(&toolBar);
    if (!outlived(toolBar, document))
        return;
    document->RecalcLayout();
    toolBar.SetDockState(dockState());
}

void l_VYRDlgDockContext::dropAfloat(const BRect& outline, bool horizontal)
{
    floatAlignment = horizontal ? Align::Top : Align::Left;
    floatAt(cornerOf(outline));
    // Comes last, so that the record holds the position and the floating flag which floatAt has
    // just set.
    SaveSettings();
}

void l_VYRDlgDockContext::floatAt(BPoint position)
{
    // The fields are set before the calls, so that code run by these finds the new place.
    // dockBarId is left alone, which lets ToggleDocking send the tool bar back to its former dock
    // bar.
    floating = true;
    floatingPosition = position;
    toolBar.SetDockState(VYRDlgDockFloating);
    if (toolBar.documentWindow)
        toolBar.documentWindow->FloatControlBar(&toolBar, position);
}

void l_VYRDlgDockContext::StartResize(ResizeEdge edge, BPoint pressed)
{
    if (!x11::isLive(toolBar.widget))
        return;
    const l_VYRDialog::KeepAlive keep(toolBar);
    const BRect before = rectAt(cornerOnScreen(toolBar), toolBar.CalcDynamicLayout(false, true, false));
    BRect after = before;

    PointerTracker tracker(toolBar.widget);
    const auto Stretch = [&](BPoint pointer, unsigned) {
        // Worked out from the rectangle at the press and the whole travel, not from the previous
        // outline. A pointer that goes past the minimum size and comes back therefore finds the
        // edge where it was before.
        after = stretched(before, edge, pointer - pressed, minimumSize);
        tracker.outline.show(l_VYRDlgFloatingFrame::CalcBorders(after), floatingLineWidth);
    };
    Stretch(pressed, 0);
    if (tracker.run(Stretch) && toolBar.heldAfloat())
        EndResize(after);
}

void l_VYRDlgDockContext::EndResize(const BRect& after)
{
    // The size is that of the bare tool bar, but the position is the corner of its frame. With 4
    // for the border and 24 for the caption, a bare corner at (204, 124) is stored as (200, 100).
    floatingFrameSize = sizeOf(after);
    floatAt(cornerOf(l_VYRDlgFloatingFrame::CalcBorders(after)));
}

void l_VYRDlgDockContext::ToggleDocking()
{
    if (!toolBar.dockBar || !mayDock(toolBar))
        return;
    const l_VYRDialog::KeepAlive keep(toolBar);
    l_VYRDlgDocument& document = *toolBar.documentWindow;

    if (!toolBar.heldAfloat() || !document.dockingEnabled) {
        // If either coordinate is negative, the tool bar floats at the spot where it was docked.
        // (0, 0) passes this test and keeps its meaning for the document.
        const bool isUsable = floatingPosition.x >= 0 && floatingPosition.y >= 0;
        floatAt(isUsable ? floatingPosition : dockedPosition + cornerOf(toolBar.dockBar->innerRect()));
        return;
    }
    floating = false;
    if (dockBarId == DockBarId::Unset)
        dockBarId = DockBarId::Top;
    document.DockControlBar(&toolBar, dockBarId);
    if (!outlived(toolBar, &document))
        return;
    document.RecalcLayout();
    toolBar.SetDockState(dockState());
}
