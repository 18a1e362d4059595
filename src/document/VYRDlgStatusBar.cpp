#include "VYRDlgStatusBar.h"

#include "VYRDlgDocument.h"
#include "core/Envelope.h"
#include "document/l_VYRDlgStatusBar.h"
#include "windows/l_VYRDlgWindow.h"

VYR_DEFINE_CLASS(VYRDlgStatusBar, VYRDlgBar);

VYRDlgStatusBar::VYRDlgStatusBar(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgBar(father, name, style)
{
    makeLetter<l_VYRDlgStatusBar>(this, father, name, style);
}

void VYRDlgStatusBar::SetPowerInputMode(int mode)
{
    toLetter(&l_VYRDlgStatusBar::SetPowerInputMode, mode);
}

int VYRDlgStatusBar::GetPowerInputMode() const
{
    return toLetter(&l_VYRDlgStatusBar::GetPowerInputMode);
}

void VYRDlgStatusBar::SetPowerInputLabel(const VYRUnicodeString& label)
{
    toLetter(&l_VYRDlgStatusBar::SetPowerInputLabel, label);
}

void VYRDlgStatusBar::SetDefaultPowerInputLabel(const VYRUnicodeString& label)
{
    toLetter(&l_VYRDlgStatusBar::SetDefaultPowerInputLabel, label);
}

const VYRUnicodeString& VYRDlgStatusBar::GetPowerInputLabel() const
{
    return toLetter(&l_VYRDlgStatusBar::GetPowerInputLabel);
}

void VYRDlgStatusBar::SetPowerInputText(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgStatusBar::SetPowerInputText, text);
}

const VYRUnicodeString& VYRDlgStatusBar::GetPowerInputText() const
{
    return toLetter(&l_VYRDlgStatusBar::GetPowerInputText);
}

void VYRDlgStatusBar::SetPowerInputState(int state)
{
    toLetter(&l_VYRDlgStatusBar::SetPowerInputState, state);
}

VYRUnicodeChar VYRDlgStatusBar::GetFieldSeparator() const
{
    return toLetter(&l_VYRDlgStatusBar::GetFieldSeparator);
}

VYRNotification* VYRDlgStatusBar::GetEditModifyNotification() const
{
    return notificationOfLetter<VYRDlgEditModifyNotification>();
}

VYRDlgStatusBar* VYRDlgDocument::GetStatusBar() const
{
    return envelopeOf<VYRDlgStatusBar>(toLetter(&l_VYRDlgWindow::GetStatusBar));
}
