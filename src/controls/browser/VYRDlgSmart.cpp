/*
 * The public face of the browser control, which hands its calls to an l_VYRDlgSmart letter. The
 * constructor makes the letter and gives it the port. Calls that answer a VYRDlgResult give
 * VYRDlgFailure when there is no letter, so callers can tell that nothing was done.
 */
#include "VYRDlgSmart.h"

#include "controls/browser/l_VYRDlgSmart.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgSmart, VYRDlgControl);

VYRDlgSmart::VYRDlgSmart(VYRDialog* father, const VYRString& name, unsigned long style, unsigned short port)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgSmart>(this, father, name, style);
    // Comes after makeLetter, as the letter's constructor takes no port; listenOn also makes the
    // runner, without which SetUrl and Show fail.
    toLetter(&l_VYRDlgSmart::listenOn, port);
}

// The second string is not used, and the same holds for SetUrl.
VYRDlgResult VYRDlgSmart::Run(const VYRUnicodeString& url, const VYRString&)
{
    return GetLetterObject() ? toLetter(&l_VYRDlgSmart::Run, url) : VYRDlgFailure;
}

VYRDlgResult VYRDlgSmart::Kill()
{
    return GetLetterObject() ? toLetter(&l_VYRDlgSmart::Kill) : VYRDlgFailure;
}

VYRDlgResult VYRDlgSmart::SetUrl(const VYRUnicodeString& url, const VYRString&)
{
    return GetLetterObject() ? toLetter(&l_VYRDlgSmart::SetUrl, url) : VYRDlgFailure;
}

VYRDlgResult VYRDlgSmart::Show(unsigned char newWindow, int x, int y)
{
    return GetLetterObject() ? toLetter(&l_VYRDlgSmart::Show, newWindow, x, y) : VYRDlgFailure;
}

VYRDlgResult VYRDlgSmart::ShowModal(const VYRUnicodeString& message, const VYRUnicodeString& title,
                                    const VYRUnicodeString& button, unsigned char newWindow, int x, int y)
{
    return GetLetterObject() ? toLetter(&l_VYRDlgSmart::ShowModal, message, title, button, newWindow, x, y)
                             : VYRDlgFailure;
}

VYRDlgResult VYRDlgSmart::StopModal()
{
    return GetLetterObject() ? toLetter(&l_VYRDlgSmart::StopModal) : VYRDlgFailure;
}

VYRDlgResult VYRDlgSmart::SetCallback(VYRSysRequestCallback callback, void* data)
{
    return GetLetterObject() ? toLetter(&l_VYRDlgSmart::SetCallback, callback, data) : VYRDlgFailure;
}

// The data pointer is not used: the callback alone says what to remove.
VYRDlgResult VYRDlgSmart::ResetCallback(VYRSysRequestCallback callback, void*)
{
    return GetLetterObject() ? toLetter(&l_VYRDlgSmart::ResetCallback, callback) : VYRDlgFailure;
}

// Neither string is used. The page shown is the one last given to SetUrl, in the existing browser
// window.
VYRDlgResult VYRDlgSmart::Show(const VYRUnicodeString&, const VYRUnicodeString&)
{
    return Show(0);
}

unsigned char VYRDlgSmart::IsRunning()
{
    return toLetter(&l_VYRDlgSmart::IsRunning);
}

int VYRDlgSmart::GetWindowId() const
{
    return toLetter(&l_VYRDlgSmart::GetWindowId);
}

unsigned int VYRDlgSmart::GetPort() const
{
    return toLetter(&l_VYRDlgSmart::GetPort);
}

VYRNotification* VYRDlgSmart::GetSmartBrowserIsDeadNotification() const
{
    return notificationOfLetter<VYRDlgWindCloseNotification>();
}
