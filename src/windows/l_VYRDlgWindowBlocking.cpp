#include "windows/l_VYRDlgWindow.h"

#include "VYREventLoop.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/ScopedValue.h"
#include "x11/Loop.h"
#include "x11/Resources.h"

namespace {

/// A window that goes down takes its child windows with it. That must be over before one of them starts to block.
void applyPendingHides(l_VYRDialog* ancestor)
{
    if (!ancestor)
        return;
    applyPendingHides(ancestor->father);
    if (ancestor->IsAKindOf(Kind::Window) && ancestor->GetVisibility() == VYRDlgHide &&
        ancestor->isDirty(Dirty::Visibility))
        ancestor->updateOnly(Dirty::Visibility);
}

} // namespace

bool l_VYRDlgWindow::beginBlockingDisplay()
{
    blockedDisplayMark = true;
    applyPendingHides(father);
    l_VYRDlgWindow::SetVisibility(VYRDlgShow);
    // The notifications of the showing may delete the window or its father: it must not come back to wait for nobody.
    if (dying)
        return false;
    BuildWindow();
    if (!built || dying)
        return false;

    if (!hasStyle(VYRDlgModal | VYRDlgMDIChild))
        makeModalForBlocking();
    const ScopedValue allowUpdate(DispatchButtonPressByPLE, 0);
    theApplication()->UpdateDisplay();
    // The idle step shows one blocking window at a time, and it may have chosen another.
    manage();
    return built && !dying;
}

void l_VYRDlgWindow::makeModalForBlocking()
{
    // Motif takes its grab when the dialog is managed.
    XtUnmanageChild(widget);
    x11::set(widget, XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL);
    l_VYRDlgWindowDisplayed_List -= this;
    ModalManagement(widget, 1);
    theApplication()->AddDialogToManage(this);
}

void l_VYRDlgWindow::blockUntil(const std::function<bool()>& answered)
{
    // This loop announces no crossings, so a tooltip would stay for as long as it runs.
    BulleDestroy();
    const ScopedValue blocking(fDisplayBlockedEntered, 1);
    const VYREventLoop::Nested userActs;
    x11::runUntil([&] { return answered() || !built || dying || GetVisibility() == VYRDlgHide; });
}

void l_VYRDlgWindow::endBlockingDisplay()
{
    if (theApplication())
        theApplication()->SetBusyCursor();
    l_VYRDlgWindow::SetVisibility(VYRDlgHide);
    // At once, since no idle step will do it while an outer blocking display waits.
    update(0);
    ModalManagement(widget, 0);
}
