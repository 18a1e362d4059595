#include "VYRDlgDocument.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "document/l_VYRDlgDocument.h"

VYR_DEFINE_CLASS(VYRDlgDocument, VYRDlgWindow);

VYRDlgDocument::VYRDlgDocument(VYRInteractiveApplication* application, const VYRString& name, unsigned long style)
    : VYRDlgWindow(nullptr, application, name, style)
{
    l_VYRInteractiveApplication* owner = application ? application->GetLetterObject() : nullptr;
    if (l_VYRInteractiveApplication::sImmersiveUI)
        makeTopLetter<l_VYRDlgDocument>("l_VYRDlViDocument", name, style, owner, name, this, style);
    if (owner && !GetLetterObject())
        makeTopLetter<l_VYRDlgDocument>(nullptr, name, style, owner, name, this, style);
}

void VYRDlgDocument::AcceptFileDrop(unsigned char accept)
{
    toLetter(&l_VYRDlgDocument::AcceptFileDrop, accept);
}

int VYRDlgDocument::IsMDI() const
{
    return toLetter(&l_VYRDlgDocument::IsMDI);
}

void VYRDlgDocument::MDIActivate(VYRDlgDialog* child)
{
    toLetter(&l_VYRDlgDocument::MDIActivate, child);
}

VYRDlgDialog* VYRDlgDocument::MDIGetActive() const
{
    return toLetter(&l_VYRDlgDocument::MDIGetActive);
}

void VYRDlgDocument::MDIMaximize(VYRDlgDialog* child)
{
    toLetter(&l_VYRDlgDocument::MDIMaximize, child);
}

void VYRDlgDocument::MDIMinimize(VYRDlgDialog* child)
{
    toLetter(&l_VYRDlgDocument::MDIMinimize, child);
}

void VYRDlgDocument::MDIRestore(VYRDlgDialog* child)
{
    toLetter(&l_VYRDlgDocument::MDIRestore, child);
}

void VYRDlgDocument::MDINext()
{
    toLetter(&l_VYRDlgDocument::MDINext);
}

void VYRDlgDocument::MDIPrevious()
{
    toLetter(&l_VYRDlgDocument::MDIPrevious);
}

void VYRDlgDocument::MDITile(int mode)
{
    toLetter(&l_VYRDlgDocument::MDITile, mode);
}

void VYRDlgDocument::MDICascade(int mode)
{
    toLetter(&l_VYRDlgDocument::MDICascade, mode);
}

void VYRDlgDocument::MDIIconArrange()
{
    toLetter(&l_VYRDlgDocument::MDIIconArrange);
}

VYRNotification* VYRDlgDocument::GetDroppedFileNotification() const
{
    return notificationOfLetter<VYRDlgDroppedFileNotification>();
}

VYRNotification* VYRDlgDocument::GetKWLogoNotification() const
{
    return notificationOfLetter<VYRDlgKWLogoNotification>();
}

VYRNotification* VYRDlgDocument::GetEscapeNotification() const
{
    return notificationOfLetter<VYRDlgEscapeNotification>();
}

VYRNotification* VYRDlgDocument::GetSessionNotification() const
{
    return notificationOfLetter<VYRDlgSessionNotification>();
}

void VYRDlgDocumentHideToolBars(VYRDlgDocument* document, unsigned char hide)
{
    if (l_VYRDialog* letter = letterOf(document))
        static_cast<l_VYRDlgDocument*>(letter)->HideToolBars(hide);
}
