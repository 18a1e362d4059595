#include "VYRDlgDialog.h"

#include "VYRDlgDialogProtected.h"
#include "VYRDlgDialogY5.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "windows/l_VYRDlgDialog.h"

namespace {

using Button = l_VYRDlgDialog::Button;

l_VYRDlgDialog* dialogLetterOf(const VYRDlgDialog* dialog)
{
    return static_cast<l_VYRDlgDialog*>(letterOf(dialog));
}

} // namespace

VYR_DEFINE_CLASS(VYRDlgDialog, VYRDlgWindow);

VYRDlgDialog::VYRDlgDialog(VYRInteractiveApplication* application, const VYRString& name, unsigned long style)
    : VYRDlgWindow(nullptr, application, name, style)
{
    if (application && application->GetLetterObject())
        makeTopLetter<l_VYRDlgDialog>(nullptr, name, style, application->GetLetterObject(), name, this, style);
}

VYRDlgDialog::VYRDlgDialog(VYRDialog* parent, const VYRString& name, unsigned long style)
    : VYRDlgDialog(parent, parent, name, style)
{
}

VYRDlgDialog::VYRDlgDialog(VYRDialog* parent, VYRCommand* father, const VYRString& name, unsigned long style)
    : VYRDlgWindow(parent, father, name, style)
{
    makeLetter<l_VYRDlgDialog>(this, parent, name, style);
}

void VYRDlgDialog::SetOKTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgDialog::setButtonTitle, Button::OK, title);
}

void VYRDlgDialog::SetAPPLYTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgDialog::setButtonTitle, Button::Apply, title);
}

void VYRDlgDialog::SetCANCELTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgDialog::setButtonTitle, Button::Cancel, title);
}

void VYRDlgDialog::SetPREVIEWTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgDialog::setButtonTitle, Button::Preview, title);
}

void VYRDlgDialog::SetHELPTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgDialog::setButtonTitle, Button::Help, title);
}

void VYRDlgDialog::SetPREVIOUSTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgDialog::setButtonTitle, Button::Previous, title);
}

void VYRDlgDialog::SetNEXTTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgDialog::setButtonTitle, Button::Next, title);
}

void VYRDlgDialog::SetFINISHTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgDialog::setButtonTitle, Button::Finish, title);
}

VYRUnicodeString VYRDlgDialog::GetOKTitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::OK);
}

VYRUnicodeString VYRDlgDialog::GetAPPLYTitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::Apply);
}

VYRUnicodeString VYRDlgDialog::GetCANCELTitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::Cancel);
}

VYRUnicodeString VYRDlgDialog::GetPREVIEWTitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::Preview);
}

VYRUnicodeString VYRDlgDialog::GetCLOSETitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::Close);
}

VYRUnicodeString VYRDlgDialog::GetHELPTitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::Help);
}

VYRUnicodeString VYRDlgDialog::GetPREVIOUSTitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::Previous);
}

VYRUnicodeString VYRDlgDialog::GetNEXTTitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::Next);
}

VYRUnicodeString VYRDlgDialog::GetFINISHTitle()
{
    return toLetter(&l_VYRDlgDialog::getButtonTitle, Button::Finish);
}

void VYRDlgDialog::SetOKSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::OK, sensitivity);
}

void VYRDlgDialog::SetAPPLYSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::Apply, sensitivity);
}

void VYRDlgDialog::SetCANCELSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::Cancel, sensitivity);
}

void VYRDlgDialog::SetPREVIEWSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::Preview, sensitivity);
}

void VYRDlgDialog::SetCLOSESensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::Close, sensitivity);
}

void VYRDlgDialog::SetHELPSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::Help, sensitivity);
}

void VYRDlgDialog::SetPREVIOUSSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::Previous, sensitivity);
}

void VYRDlgDialog::SetNEXTSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::Next, sensitivity);
}

void VYRDlgDialog::SetFINISHSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgDialog::setButtonSensitivity, Button::Finish, sensitivity);
}

unsigned long VYRDlgDialog::GetOKSensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::OK);
}

unsigned long VYRDlgDialog::GetAPPLYSensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::Apply);
}

unsigned long VYRDlgDialog::GetCANCELSensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::Cancel);
}

unsigned long VYRDlgDialog::GetPREVIEWSensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::Preview);
}

unsigned long VYRDlgDialog::GetCLOSESensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::Close);
}

unsigned long VYRDlgDialog::GetHELPSensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::Help);
}

unsigned long VYRDlgDialog::GetPREVIOUSSensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::Previous);
}

unsigned long VYRDlgDialog::GetNEXTSensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::Next);
}

unsigned long VYRDlgDialog::GetFINISHSensitivity() const
{
    return toLetter(&l_VYRDlgDialog::getButtonSensitivity, Button::Finish);
}

void VYRDlgDialog::SetDefaultButton(int button)
{
    toLetter(&l_VYRDlgDialog::SetDefaultButton, button);
}

int VYRDlgDialog::GetDefaultButton() const
{
    return static_cast<int>(toLetter(&l_VYRDlgDialog::GetDefaultButton));
}

void VYRDlgDialog::SetFocusOn(VYRDialog* child)
{
    if (child)
        toLetter(&l_VYRDlgDialog::SetFocusOn, letterOf(child));
}

VYRDialog* VYRDlgDialog::GetFocus() const
{
    return envelopeOf(toLetter(&l_VYRDlgDialog::GetFocus));
}

void VYRDlgDialog::AddChildForDisplayPriority(VYRDlgDialog* child)
{
    toLetter(&l_VYRDlgDialog::AddChildForDisplayPriority, dialogLetterOf(child));
}

void VYRDlgDialog::RemoveChildForDisplayPriority(VYRDlgDialog* child)
{
    toLetter(&l_VYRDlgDialog::RemoveChildForDisplayPriority, dialogLetterOf(child));
}

void VYRDlgDialog::SetRatioSize(float ratio)
{
    toLetter(&l_VYRDlgDialog::SetRatioSize, ratio);
}

float VYRDlgDialog::GetRatioSize() const
{
    return toLetter(&l_VYRDlgDialog::GetRatioSize);
}

void VYRDlgDialog::KeepRatio(int keep)
{
    toLetter(&l_VYRDlgDialog::KeepRatio, keep);
}

void VYRDlgDialog::TakePowerInputFocus()
{
    toLetter(&l_VYRDlgDialog::TakePowerInputFocus);
}

void VYRDlgDialog::ReleasePowerInputFocus()
{
    toLetter(&l_VYRDlgDialog::ReleasePowerInputFocus);
}

void VYRDlgDialog::UpdatePowerInput()
{
    toLetter(&l_VYRDlgDialog::UpdatePowerInput);
}

int VYRDlgDialog::ParsePowerInputText(VYRUnicodeString* fields, int count)
{
    return toLetter(&l_VYRDlgDialog::ParsePowerInputText, fields, count);
}

const VYRUnicodeString& VYRDlgDialog::BuildPowerInputLabel()
{
    return toLetter(&l_VYRDlgDialog::BuildPowerInputLabel);
}

const VYRUnicodeString& VYRDlgDialog::BuildPowerInputText()
{
    return toLetter(&l_VYRDlgDialog::BuildPowerInputText);
}

VYRNotification* VYRDlgDialog::GetDiaOKNotification() const
{
    return notificationOfLetter<VYRDlgDiaOKNotification>();
}

VYRNotification* VYRDlgDialog::GetDiaAPPLYNotification() const
{
    return notificationOfLetter<VYRDlgDiaAPPLYNotification>();
}

VYRNotification* VYRDlgDialog::GetDiaCANCELNotification() const
{
    return notificationOfLetter<VYRDlgDiaCANCELNotification>();
}

VYRNotification* VYRDlgDialog::GetDiaPREVIEWNotification() const
{
    return notificationOfLetter<VYRDlgDiaPREVIEWNotification>();
}

VYRNotification* VYRDlgDialog::GetDiaCLOSENotification() const
{
    return notificationOfLetter<VYRDlgDiaCLOSENotification>();
}

VYRNotification* VYRDlgDialog::GetDiaHELPNotification() const
{
    return notificationOfLetter<VYRDlgDiaHELPNotification>();
}

VYRNotification* VYRDlgDialog::GetDiaPREVIOUSNotification() const
{
    return notificationOfLetter<VYRDlgDiaPREVIOUSNotification>();
}

VYRNotification* VYRDlgDialog::GetDiaNEXTNotification() const
{
    return notificationOfLetter<VYRDlgDiaNEXTNotification>();
}

VYRNotification* VYRDlgDialog::GetDiaFINISHNotification() const
{
    return notificationOfLetter<VYRDlgDiaFINISHNotification>();
}

VYRNotification* VYRDlgDialog::GetMDIActivateNotification() const
{
    return notificationOfLetter<VYRDlgMDIActivateNotification>();
}

VYRNotification* VYRDlgDialog::GetMDIRestoreNotification() const
{
    return notificationOfLetter<VYRDlgMDIRestoreNotification>();
}

VYRNotification* VYRDlgDialog::GetMDIMinimizeNotification() const
{
    return notificationOfLetter<VYRDlgMDIMinimizeNotification>();
}

VYRNotification* VYRDlgDialog::GetMDIMaximizeNotification() const
{
    return notificationOfLetter<VYRDlgMDIMaximizeNotification>();
}

VYRNotification* VYRDlgDialog::GetMDICloseNotification() const
{
    return notificationOfLetter<VYRDlgMDICloseNotification>();
}

VYRNotification* VYRDlgDialog::GetMDINextNotification() const
{
    return notificationOfLetter<VYRDlgMDINextNotification>();
}

VYRNotification* VYRDlgDialog::GetMDIPreviousNotification() const
{
    return notificationOfLetter<VYRDlgMDIPreviousNotification>();
}

void VYRDlgDialogProtected::SetViewer(VYRDlgDialog* dialog, VYRDialog* viewer)
{
    if (l_VYRDlgDialog* letter = dialogLetterOf(dialog))
        letter->SetViewer(viewer);
}

void VYRDlgDialogY5::ForceLookY5()
{
    l_VYRInteractiveApplication::LookY5 = 1;
}
