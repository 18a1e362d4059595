// What a letter hands to a layout manager: grid constraints, and attachments to alignment lines.

#include "core/l_VYRDialog.h"

#include "VYRServices.h"
#include "layout/LayoutMatrix.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "layout/l_VYRDlgTab.h"

#include <cstdio>

namespace {

// Guards the methods that work on alignment lines. A missing manager counts as a wrong style, so
// one test lets callers return before they touch the pointer.
bool usesLines(const l_VYRDlgLayoutManager* manager)
{
    return manager && manager->getStyle() == LayoutStyle::Tabs;
}

LayoutMatrix* gridOf(const l_VYRDlgLayoutManager* manager)
{
    // The && binds tighter than the conditional, so a missing manager and one of another style
    // both end as nullptr.
    return manager && manager->getStyle() == LayoutStyle::Grid ? manager->getMatrix() : nullptr;
}

// Depends on the order of the VYRDlgAttachment values: top or left kinds first, then right or
// bottom, then centre. A value inserted out of order would be given the wrong side.
Alignment alignmentOf(VYRDlgAttachment kind)
{
    if (kind < VYRDlgAttachRightOrBottom)
        return Alignment::TopOrLeft;
    return kind < VYRDlgAttachCenter ? Alignment::RightOrBottom : Alignment::Center;
}

bool isRelative(VYRDlgAttachment kind)
{
    // Parity carries the meaning here: even kinds are relative, odd ones are not. A new value has
    // to respect this as well as the order that alignmentOf compares.
    return kind % 2 == 0;
}

Orientation across(Orientation orientation)
{
    return orientation == Orientation::Horizontal ? Orientation::Vertical : Orientation::Horizontal;
}

// Wraps the child in a list of one, so that it passes the same ownership and kind checks as a
// whole list does in SetAttachment.
void attachOne(l_VYRDialog& owner, Orientation orientation, int tab, VYRDlgAttachment kind, l_VYRDialog* child)
{
    l_VYRDlgList alone;
    alone.insertTail(child);
    owner.SetAttachment(orientation, static_cast<unsigned short>(tab), kind, alone);
}

} // namespace

/// Before the first layout there is nothing to redo.
void l_VYRDialog::requestLayout()
{
    if (layoutManager->isLaidOut())
        invalidate(Dirty::Layout);
}

void l_VYRDialog::SetGridConstraints(short row, short column, short columnSpan, short rowSpan,
                                     unsigned int justification)
{
    SetGridConstraints(VYRDlgGridConstraints(row, column, columnSpan, rowSpan, justification));
}

void l_VYRDialog::SetGridConstraints(const VYRDlgGridConstraints& constraints)
{
    // The father decides whether constraints make sense, so a dialog without one drops them; they
    // are not kept for a later father.
    if (!father)
        return;
    if (!father->hasStyle(VYRDlgGridLayout)) {
        if (VYRDevelopmentStage())
            std::fprintf(stderr, "Warning : %s'father should have VYRDlgGridLayout style\n", title.ConvertToChar());
        return;
    }
    // Stored in the child even when the father has no layout manager yet; a manager that already
    // exists is told at once.
    gridConstraints = constraints;
    if (father->layoutManager)
        father->layoutManager->setConstraints(this, gridConstraints);
}

void l_VYRDialog::SetGridColumnResizable(int column, int resizable)
{
    if (LayoutMatrix* grid = gridOf(layoutManager))
        grid->SetColumnResizable(column, resizable);
}

int l_VYRDialog::IsGridColumnResizable(int column) const
{
    const LayoutMatrix* grid = gridOf(layoutManager);
    // Answers 0 when there is no grid, the same as for a column that cannot be resized.
    return grid && grid->IsColumnResizable(column);
}

void l_VYRDialog::SetGridRowResizable(int row, int resizable)
{
    if (LayoutMatrix* grid = gridOf(layoutManager))
        grid->SetRowResizable(row, resizable);
}

int l_VYRDialog::IsGridRowResizable(int row) const
{
    const LayoutMatrix* grid = gridOf(layoutManager);
    return grid && grid->IsRowResizable(row);
}

// Attaches one side of each eligible dialog to a line and asks for a new layout if one has been
// done before. An empty list or a manager without lines changes nothing.
void l_VYRDialog::SetAttachment(Orientation orientation, unsigned short tab, VYRDlgAttachment kind,
                                const l_VYRDlgList& dialogs)
{
    if (!usesLines(layoutManager) || dialogs.count == 0)
        return;

    l_VYRDlgTab* line = layoutManager->GetTab(tab, orientation);
    // Relativity belongs to the line and not to the child, so the latest call decides it for
    // everything already attached there.
    line->setRelative(isRelative(kind));
    for (l_VYRDialog* child : dialogs.of<l_VYRDialog>()) {
        // Dialogs of another father, and windows, bars, menus and menu items, are skipped without
        // a message; the rest of the list is still attached.
        const bool isOwnChild = child && child->father == this && child->numChild != 0;
        if (isOwnChild && !child->isAnyOf(Kind::Window, Kind::Bar, Kind::Menu, Kind::MenuItem))
            line->add(child, alignmentOf(kind), 0);
    }
    // InsertAlongTab and RemoveAlongTab take no kind and work on this alignment, so the last
    // attachment determines which side they edit.
    line->setCurrentAlignment(alignmentOf(kind));
    requestLayout();
}

void l_VYRDialog::SetDefaultAttachments()
{
    if (children.count == 0)
        return;
    SetAttachment(defaultOrientation, 0, VYRDlgAttachTopOrLeft, children);
    attachOne(*this, across(defaultOrientation), 0, VYRDlgAttachTopOrLeft, childLetters()[0]);
}

void l_VYRDialog::Attach4Sides(l_VYRDialog* child)
{
    if (!usesLines(layoutManager) || !child)
        return;

    const Orientation shared = defaultOrientation;
    const Orientation dividing = across(shared);
    const int earlier = layoutManager->GetTab(0, shared)->getNbComponents();
    attachOne(*this, shared, 0, VYRDlgAttachTopOrLeft, child);
    attachOne(*this, shared, 1, VYRDlgAttachRightOrBottomRelative, child);
    attachOne(*this, dividing, 2 * earlier, VYRDlgAttachTopOrLeft, child);
    attachOne(*this, dividing, 2 * earlier + 1, VYRDlgAttachRightOrBottomRelative, child);

    if (!layoutManager->isLaidOut())
        return;
    for (int share = 0; share <= earlier; ++share) {
        l_VYRDlgTab* farEdge = layoutManager->GetTab(2 * share + 1, dividing);
        // The 1.0 forces floating-point division; with integers, every share but the last would
        // come out as 0.
        farEdge->relativePosition() = (share + 1.0) / (earlier + 1);
        farEdge->relativeIndex() = share;
    }
}

void l_VYRDialog::ResetAttachment(l_VYRDialog* child)
{
    if (!layoutManager || !child)
        return;
    // Detaching does not depend on lines, so a manager of any style is accepted here.
    layoutManager->detach(child);
    requestLayout();
}

int l_VYRDialog::GetTabIndex(Orientation orientation, l_VYRDialog* child, VYRDlgAttachment kind)
{
    return usesLines(layoutManager) && child ? layoutManager->GetTabIndex(child, alignmentOf(kind), orientation) : -1;
}

void l_VYRDialog::InsertAlongTab(Orientation orientation, unsigned short tab, l_VYRDialog* child,
                                 l_VYRDialog* reference, InsertionMode mode)
{
    if (!usesLines(layoutManager) || !child || !reference)
        return;
    l_VYRDlgTab* line = layoutManager->GetTab(tab, orientation);
    // Erased first so that a child already on this side of the line is moved and not entered
    // twice.
    line->erase(child, line->getCurrentAlignment());
    line->insert(child, reference, line->getCurrentAlignment(), 0, mode);
    requestLayout();
}

void l_VYRDialog::RemoveAlongTab(Orientation orientation, unsigned short tab, l_VYRDialog* child)
{
    if (!usesLines(layoutManager) || !child)
        return;
    l_VYRDlgTab* line = layoutManager->GetTab(tab, orientation);
    line->erase(child, line->getCurrentAlignment());
    requestLayout();
}

void l_VYRDialog::ReplaceKeepAttachments(l_VYRDialog* newChild, l_VYRDialog* oldChild)
{
    if (!usesLines(layoutManager) || !newChild || !oldChild)
        return;
    layoutManager->replace(newChild, oldChild);
    requestLayout();
}
