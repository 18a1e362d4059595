#include "core/l_VYRDialog.h"

#include <utility>

l_VYRDlgList l_VYRDialog::dlgList;

l_VYRDialog* l_VYRDialog::SetContextualMenu(l_VYRDialog* menu)
{
    if (IsAKindOf(Kind::Window))
        invalidate(Dirty::ContextualMenu);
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
    dlgList.empty();
    FindDlgUnderCursor({event->x_root, event->y_root}, dlgList);
    if (const Widget grabbing = GetBaseWidget(1))
        XtUngrabPointer(grabbing, CurrentTime);
}
