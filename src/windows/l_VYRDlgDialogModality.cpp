/*
 * Sets the widget's modality to match its visibility and style, and runs the blocking display,
 * which waits until a response is stored.
 */
#include "windows/l_VYRDlgDialog.h"

#include "application/l_VYRInteractiveApplication.h"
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
    // The program may delete the dialog during the wait, yet response is still read afterwards.
    const KeepAlive whileWaiting(*this);
    const bool isUp = beginBlockingDisplay();
    response = isUp && (isCapturing() || isReplaying()) ? Response::OK : Response::NoAnswer;
    blockUntil([this] { return response != Response::NoAnswer; });
    endBlockingDisplay();
    // Resetting the response keeps an old answer from lingering after the call.
    return std::exchange(response, Response::NoAnswer) == Response::OK;
}
