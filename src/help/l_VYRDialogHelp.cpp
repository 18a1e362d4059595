#include "core/l_VYRDialog.h"

#include "core/l_VYRDlgStatic.h"
#include "x11/WidgetRef.h"

l_VYRDialog* LongHelpOwner = nullptr;

void l_VYRDialog::SetStatusBarText(const VYRUnicodeString& text)
{
    if (father)
        father->SetStatusBarText(text);
}

void l_VYRDialog::SetStatusBarTemporaryText(const VYRUnicodeString& text)
{
    if (father)
        father->SetStatusBarTemporaryText(text);
}

void l_VYRDialog::InstallFurtifHelpHandler(Widget target)
{
    target = target ? target : widget;
    if (target && XtHasCallbacks(target, XmNhelpCallback) != XtCallbackNoList)
        bindings.onCallback(target, XmNhelpCallback, this, &l_VYRDialog::VYRDlgHelpCB);
}

void l_VYRDialog::VYRDlgHelpCB(XmAnyCallbackStruct* call)
{
    if (call && call->reason == XmCR_HELP)
        VYRDlgHelp();
}

void l_VYRDialog::VYRDlgHelp()
{
    if (!GetNearestLongHelp())
        Advise(sharedNotification<VYRDlgHelpNotification>());
}

void l_VYRDialog::InstallFocusHandler(Widget target)
{
    target = target ? target : widget;
    if (target)
        bindings.onEvent(target, FocusChangeMask, this, &l_VYRDialog::focus);
}

void l_VYRDialog::focus(XEvent* event)
{
    if (!event || !x11::isLive(widget))
        return;
    if (event->type == FocusOut)
        LongHelpOwner = nullptr;
    else if (l_VYRDialog* window = GetWindowFather(); window && event->type == FocusIn)
        window->CloseOpenCombo();
}
