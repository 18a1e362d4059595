/*
 * Turns a press of button 3 into one contextual menu, put together from the menus of the nested
 * dialogs under the pointer. The handler first clears what the last press left, then walks from
 * the outer dialog inwards while each menu adds its entries to the shared pane. The innermost
 * contributing menu, currentCtx, posts the pane at the end. If nothing can be posted, the pointer
 * is released and the menus are popped down again.
 */
#include "core/l_VYRDialog.h"

#include "VYRDlgDialog.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "document/l_VYRDlgDocument.h"
#include "menus/l_VYRDlgContextualMenu.h"

#include <utility>

l_VYRDlgList l_VYRDialog::dlgList;

l_VYRDialog* l_VYRDialog::SetContextualMenu(l_VYRDialog* menu)
{
    if (IsAKindOf(Kind::Window))
        invalidate(Dirty::ContextualMenu);
    // Hands back the replaced menu, which is not deleted here.
    return std::exchange(contextualMenu, menu);
}

void l_VYRDialog::SetDefaultContextualMenu(l_VYRDialog* menu)
{
    defaultContextualMenu = menu;
    invalidate(Dirty::ContextualMenu);
}

void l_VYRDialog::InstallThreeButtonHandler(Widget target)
{
    target = target ? target : widget;
    if (target && IsAKindOf(Kind::Window))
        bindings.onEvent(target, ButtonPressMask, this, &l_VYRDialog::threeButtonEH);
}

void l_VYRDialog::threeButtonEH(XEvent* event)
{
    if (event->type == ButtonPress && event->xbutton.button == Button3)
        threeButton(&event->xbutton);
}

void l_VYRDialog::threeButton(XButtonEvent* event)
{
    if (!event)
        return;
    // Callbacks that run while the menus fill may delete this dialog.
    const KeepAlive acrossCallbacks(*this);
    // Has to come before any contribution, since it empties the list of popped-up menus and resets
    // currentCtx.
    l_VYRDlgContextualMenu::finishLastPopUp();
    dlgList.empty();
    // Filled before the menus contribute, because each takes the last dialog in this list as the
    // one it was opened on.
    FindDlgUnderCursor({event->x_root, event->y_root}, dlgList);
    int itemCount = 0;
    // A floating tool bar gets the press itself, and offers what it does when it is docked.
    if (const l_VYRDialog* document = GetDocumentWindow();
        IsAKindOf(Kind::ToolBar) && document && document->contextualMenu)
        itemCount = static_cast<l_VYRDlgContextualMenu*>(document->contextualMenu)->contribute(false);
    // If the document gave 3 entries and the tool bar's own menu gives 2, the latter is preceded
    // by a separator and itemCount becomes 5.
    RecursiveBuildContextualMenu(event, itemCount);

    if (!currentCtx && IsAKindOf(Kind::Document)) {
        if (l_VYRDialog* activeChild = letterOf(static_cast<l_VYRDlgDocument*>(this)->MDIGetActive()))
            return activeChild->threeButton(event);
    }
    // A dynamic menu that stayed empty also sets currentCtx, so the count is tested as well.
    if (itemCount > 0 && currentCtx && currentCtx->post(*event))
        return;

    // The press froze the pointer for a menu that does not come. Xt ends only the grabs that were made through it.
    if (const Widget grabbing = GetBaseWidget(1))
        XtUngrabPointer(grabbing, CurrentTime);
    if (Display* display = GetApplicationDisplay())
        XUngrabPointer(display, CurrentTime);
    l_VYRDlgContextualMenu::popdownMenuCB();
}

void l_VYRDialog::RecursiveBuildContextualMenu(XButtonEvent* event, int& itemCount)
{
    if (!event || dying)
        return;
    const KeepAlive acrossCallbacks(*this);
    if (contextualMenu)
        itemCount += static_cast<l_VYRDlgContextualMenu*>(contextualMenu)->contribute(itemCount > 0);

    for (l_VYRDialog* child : childLetters()) {
        if (child->built && isInside({event->x_root, event->y_root}, child)) {
            const KeepAlive keepChild(*child);
            child->threeButtonSecondaryHandler(event);
            // Only the first child under the pointer is followed. Returning here also keeps the
            // loop from going on over a list that the callbacks may have changed.
            return child->RecursiveBuildContextualMenu(event, itemCount);
        }
    }
}
