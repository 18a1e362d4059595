#include "windows/l_VYRDlgDialog.h"

#include "VYREventLoop.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/ScopedValue.h"
#include "x11/Loop.h"
#include "x11/Resources.h"

int VYRDlgFullApplicationModal = XmDIALOG_FULL_APPLICATION_MODAL;

void l_VYRDlgDialog::applyModality()
{
    const bool shown = GetVisibility() == VYRDlgShow;
    if (!isMDIChild()) {
        const bool modal = shown && hasStyle(VYRDlgModal);
        x11::set(widget, XmNdialogStyle, modal ? XmDIALOG_FULL_APPLICATION_MODAL : XmDIALOG_MODELESS);
        if (modal)
            VYRDlgFullApplicationModal = x11::get<unsigned char>(widget, XmNdialogStyle);
    }
    if (shown && theApplication())
        theApplication()->AddDialogToManage(this);
}

int l_VYRDlgDialog::DisplayBlocked()
{
    const KeepAlive whileWaiting(*this);
    blockedDisplayMark = true;
    response = Response::NoAnswer;
    l_VYRDlgWindow::SetVisibility(VYRDlgShow);
    BuildWindow();

    if (built) {
        if (!hasStyle(VYRDlgModal | VYRDlgMDIChild))
            makeModalForBlocking();
        waitForResponse();
        theApplication()->SetBusyCursor();
    }

    l_VYRDlgWindow::SetVisibility(VYRDlgHide);
    // At once, since no idle step will do it while an outer blocking display waits.
    update(0);
    ModalManagement(widget, 0);
    return std::exchange(response, Response::NoAnswer) == Response::OK;
}

void l_VYRDlgDialog::makeModalForBlocking()
{
    // Motif takes its grab when the dialog is managed.
    XtUnmanageChild(widget);
    x11::set(widget, XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL);
    ModalManagement(widget, 1);
    theApplication()->AddDialogToManage(this);
}

void l_VYRDlgDialog::waitForResponse()
{
    {
        const ScopedValue allowUpdate(DispatchButtonPressByPLE, 0);
        theApplication()->UpdateDisplay();
    }
    // The idle step shows one blocking window at a time, and it may have chosen another.
    manage();

    if (const VYRDialog* self = GetAPIObject(); self && (self->IsCapture() || self->IsReplay()))
        response = Response::OK;

    const ScopedValue blocking(fDisplayBlockedEntered, 1);
    const VYREventLoop::Nested userActs;
    x11::runUntil([this] { return response != Response::NoAnswer || !built || GetVisibility() == VYRDlgHide; });
}
