#include "VYRDlgWindow.h"

#include "core/Envelope.h"
#include "windows/l_VYRDlgWindow.h"

VYR_DEFINE_CLASS(VYRDlgWindow, VYRDialog);

VYRDlgWindow::VYRDlgWindow(VYRDialog* parent, const VYRString& name, unsigned long style)
    : VYRDialog(parent, name, style), VYRDlgLayoutOwner(this)
{
}

VYRDlgWindow::VYRDlgWindow(VYRDialog* parent, VYRCommand* father, const VYRString& name, unsigned long style)
    : VYRDlgWindow(parent, name, style)
{
    SetFather(father);
}

void VYRDlgWindow::Maximize()
{
    toLetter(&l_VYRDlgWindow::Maximize);
}

void VYRDlgWindow::Minimize()
{
    toLetter(&l_VYRDlgWindow::Minimize);
}

void VYRDlgWindow::Restore()
{
    toLetter(&l_VYRDlgWindow::Restore);
}

int VYRDlgWindow::IsMaximized() const
{
    return toLetter(&l_VYRDlgWindow::IsMaximized);
}

int VYRDlgWindow::IsMinimized() const
{
    return toLetter(&l_VYRDlgWindow::IsMinimized);
}

void VYRDlgWindow::QueryHelpOnContext()
{
    toLetter(&l_VYRDlgWindow::QueryHelpOnContext);
}

void VYRDlgWindow::SetFullScreen(int on)
{
    toLetter(&l_VYRDlgWindow::SetFullScreen, on);
}

void VYRDlgWindow::GetMaximumSize(int* height, int* width) const
{
    toLetter(&l_VYRDlgWindow::GetMaximumSize, height, width);
}

VYRNotification* VYRDlgWindow::GetWindCloseNotification() const
{
    return notificationOfLetter<VYRDlgWindCloseNotification>();
}

VYRNotification* VYRDlgWindow::GetWindSizeNotification() const
{
    return notificationOfLetter<VYRDlgWindSizeNotification>();
}

VYRNotification* VYRDlgWindow::GetWindMoveNotification() const
{
    return notificationOfLetter<VYRDlgWindMoveNotification>();
}

VYRNotification* VYRDlgWindow::GetWindMaximizeNotification() const
{
    return notificationOfLetter<VYRDlgWindMaximizeNotification>();
}

VYRNotification* VYRDlgWindow::GetWindMinimizeNotification() const
{
    return notificationOfLetter<VYRDlgWindMinimizeNotification>();
}

VYRNotification* VYRDlgWindow::GetWindRestoreNotification() const
{
    return notificationOfLetter<VYRDlgWindRestoreNotification>();
}
