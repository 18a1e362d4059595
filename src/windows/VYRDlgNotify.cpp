#include "VYRDlgNotify.h"

#include "VYRDlgNotifyProtected.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "windows/l_VYRDlgNotify.h"

VYR_DEFINE_CLASS(VYRDlgNotify, VYRDlgWindow);

VYRDlgNotify::VYRDlgNotify(VYRDialog* parent, const VYRString& name, unsigned long style)
    : VYRDlgWindow(parent, name, style)
{
    makeLetter<l_VYRDlgNotify>(this, parent, name, style);
}

VYRDlgNotify::VYRDlgNotify(VYRInteractiveApplication* application, const VYRString& name, unsigned long style)
    : VYRDlgWindow(nullptr, application, name, style)
{
    if (application && application->GetLetterObject())
        makeTopLetter<l_VYRDlgNotify>(nullptr, name, style, application->GetLetterObject(), name, this, style);
}

void VYRDlgNotify::SetText(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgNotify::SetText, text);
}

VYRUnicodeString VYRDlgNotify::GetText()
{
    return toLetter(&l_VYRDlgNotify::GetText);
}

void VYRDlgNotify::SetOKTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgNotify::setButtonTitle, l_VYRDlgNotify::FirstButton, title);
}

VYRUnicodeString VYRDlgNotify::GetOKTitle()
{
    return toLetter(&l_VYRDlgNotify::getButtonTitle, l_VYRDlgNotify::FirstButton);
}

void VYRDlgNotify::SetCANCELTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgNotify::setButtonTitle, l_VYRDlgNotify::SecondButton, title);
}

VYRUnicodeString VYRDlgNotify::GetCANCELTitle()
{
    return toLetter(&l_VYRDlgNotify::getButtonTitle, l_VYRDlgNotify::SecondButton);
}

void VYRDlgNotify::SetHELPTitle(const VYRUnicodeString& title)
{
    toLetter(&l_VYRDlgNotify::setButtonTitle, l_VYRDlgNotify::ThirdButton, title);
}

VYRUnicodeString VYRDlgNotify::GetHELPTitle()
{
    return toLetter(&l_VYRDlgNotify::getButtonTitle, l_VYRDlgNotify::ThirdButton);
}

int VYRDlgNotify::DisplayBlocked(const VYRUnicodeString& message, const VYRUnicodeString& title)
{
    return toLetter(&l_VYRDlgNotify::DisplayBlocked, message, title, 0);
}

VYRNotification* VYRDlgNotify::GetDiaOKNotification() const
{
    return notificationOfLetter<VYRDlgDiaOKNotification>();
}

VYRNotification* VYRDlgNotify::GetDiaCANCELNotification() const
{
    return notificationOfLetter<VYRDlgDiaCANCELNotification>();
}

VYRNotification* VYRDlgNotify::GetDiaHELPNotification() const
{
    return notificationOfLetter<VYRDlgDiaHELPNotification>();
}

VYRNotification* VYRDlgNotify::GetNfyAbortNotification() const
{
    return notificationOfLetter<VYRDlgNfyAbortNotification>();
}

VYRNotification* VYRDlgNotify::GetNfyRetryNotification() const
{
    return notificationOfLetter<VYRDlgNfyRetryNotification>();
}

VYRNotification* VYRDlgNotify::GetNfyIgnoreNotification() const
{
    return notificationOfLetter<VYRDlgNfyIgnoreNotification>();
}

VYRNotification* VYRDlgNotify::GetNfyOKNotification() const
{
    return notificationOfLetter<VYRDlgNfyOKNotification>();
}

VYRNotification* VYRDlgNotify::GetNfyCancelNotification() const
{
    return notificationOfLetter<VYRDlgNfyCancelNotification>();
}

VYRNotification* VYRDlgNotify::GetNfyYesNotification() const
{
    return notificationOfLetter<VYRDlgNfyYesNotification>();
}

VYRNotification* VYRDlgNotify::GetNfyNoNotification() const
{
    return notificationOfLetter<VYRDlgNfyNoNotification>();
}

int VYRDlgNotifyProtected::DisplayBlockedSimplified(VYRDlgNotify* box, const VYRUnicodeString& message,
                                                    const VYRUnicodeString& title)
{
    l_VYRDialog* letter = letterOf(box);
    if (!letter || !letter->IsAKindOf(Kind::Notify))
        return 0;
    return static_cast<l_VYRDlgNotify*>(letter)->DisplayBlocked(message, title, 1);
}
