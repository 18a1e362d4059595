/*
 * Moves a dialog to another father, or out of the tree when the new father is null. Reparent
 * checks the move before it changes anything, then settles contextual menus, layout and window
 * focus while the old chain of fathers still stands. After that it removes the child, parks a
 * built widget and links the new father.
 */
#include "core/l_VYRDialog.h"

#include "core/WidgetToPark.h"
#include "layout/l_VYRDlgLayoutManager.h"

namespace {

/// A menu that has been taken out of the tree could not tell its former owners of its destruction.
void withdrawContextualMenus(l_VYRDialog& leaving)
{
    if (!leaving.father)
        return;
    if (leaving.father->GetContextualMenu() == &leaving)
        leaving.father->SetContextualMenu(nullptr);
    l_VYRDialog* window = leaving.father->GetWindowFather();
    // The window's default menu may lie deeper in the departing subtree, so a comparison with the
    // dialog alone would miss it.
    if (const l_VYRDialog* menu = window ? window->GetDefaultContextualMenu() : nullptr;
        menu && menu->isWithin(&leaving))
        window->SetDefaultContextualMenu(nullptr);
}

} // namespace

int l_VYRDialog::Reparent(l_VYRDialog* newFather)
{
    if (destroyed || (newFather && !canMoveUnder(*newFather)))
        return 0;
    if (newFather)
        handOverDefaultContextualMenu(*newFather);
    else
        withdrawContextualMenus(*this);

    const bool hadFather = father != nullptr;
    if (father) {
        if (father->layoutManager)
            father->layoutManager->disconnect(this);
        // Focus is given up only when the new father lies outside the old window; a move within
        // the same window keeps it.
        if (l_VYRDialog* window = GetWindowFather(); window && !(newFather && newFather->isWithin(window)))
            leaveWindowFocus(*window);
        // These two keep a list of members beside the father's, and pass the removal on.
        const bool isMember = originalFather && originalFather->isAnyOf(Kind::Decorator, Kind::IconBox);
        if (isMember)
            originalFather->removeChild(this);
        // The member list may already have passed the removal on to the father, and hasChild
        // prevents a second one.
        if (!isMember || father->hasChild(this))
            father->removeChild(this);
    }

    if (built) {
        leavePlaceWithChildren();
        parkWidgetLater(widget, newFather || !envelope);
    }

    setFather(newFather);
    if (!newFather) {
        if (originalFather && !originalFather->IsAKindOf(Kind::IconBox))
            originalFather = nullptr;
        // Taking out a dialog that had no father reports 0, since nothing was removed.
        return hadFather;
    }
    newFather->addChild(this);
    invalidate(Dirty::Father | Dirty::Sensitivity);
    return 1;
}

bool l_VYRDialog::canMoveUnder(const l_VYRDialog& newFather) const
{
    // Moving a dialog beneath itself would close the chain of fathers into a loop, and walks up
    // the tree would not end.
    if (&newFather == father || newFather.destroyed || newFather.isWithin(this))
        return false;
    if (!isAnyOf(Kind::Box, Kind::Control, Kind::BlackBox) ||
        !newFather.isAnyOf(Kind::Box, Kind::Window, Kind::ToolBar))
        return false;
    if (newFather.IsAKindOf(Kind::TabContainer))
        return IsAKindOf(Kind::TabPage);
    // A Container takes one child and a Splitter two; a further one is refused.
    if (newFather.IsAKindOf(Kind::Container))
        return newFather.children.count < 1;
    return !newFather.IsAKindOf(Kind::Splitter) || newFather.children.count < 2;
}

void l_VYRDialog::handOverDefaultContextualMenu(l_VYRDialog& newFather)
{
    l_VYRDialog* oldWindow = GetWindowFather();
    l_VYRDialog* newWindow = newFather.GetWindowFather();
    // Within one window the default menu stays valid, so there is nothing to hand over.
    if (!oldWindow || !newWindow || oldWindow == newWindow)
        return;
    if (IsAKindOf(Kind::Motif) && newFather.IsAKindOf(Kind::Dialog))
        return;

    l_VYRDialog* menu = oldWindow->GetDefaultContextualMenu();
    if (menu && menu->isWithin(this)) {
        oldWindow->SetDefaultContextualMenu(nullptr);
        newWindow->SetDefaultContextualMenu(menu);
    }
}

/// The window would otherwise keep a focus child whose destruction it never hears of.
void l_VYRDialog::leaveWindowFocus(l_VYRDialog& window)
{
    window.forgetFocusChild(this);
    // Goes through the whole subtree, because the window may hold a descendant as its focus child
    // and not the dialog being moved.
    for (l_VYRDialog* child : childLetters())
        child->leaveWindowFocus(window);
}

void l_VYRDialog::leavePlaceWithChildren()
{
    // The dialog leaves its place before its children do, and the same order holds at each level
    // below.
    leavePlace();
    forEachChild([](l_VYRDialog& child) { child.leavePlaceWithChildren(); });
}
