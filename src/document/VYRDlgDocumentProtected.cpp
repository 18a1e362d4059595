#include "VYRDlgDocumentProtected.h"

#include "VYRDlgDocument.h"
#include "core/Envelope.h"
#include "document/l_VYRDlgDocument.h"

namespace {

l_VYRDlgDocument* documentLetterOf(const VYRDlgDocument* document)
{
    l_VYRDialog* letter = letterOf(document);
    return letter && letter->IsAKindOf(Kind::Document) ? static_cast<l_VYRDlgDocument*>(letter) : nullptr;
}

} // namespace

VYR_DEFINE_CLASS(VYRDlgDocumentProtectedToolbarConfigurationChangedEvt, VYRNotification);
VYR_DEFINE_CLASS(VYRDlgDocumentProtectedActiveMDIChildWindowChangedEvt, VYRNotification);
VYR_DEFINE_CLASS(VYRDlgDocumentProtectedHybridActiveWindowChangedEvt, VYRNotification);

const char* VYRDlgDocumentProtected::ToolbarConfigurationChanged()
{
    return VYRDlgDocumentProtectedToolbarConfigurationChangedEvt::ClassName();
}

const char* VYRDlgDocumentProtected::ActiveMDIChildWindowChanged()
{
    return VYRDlgDocumentProtectedActiveMDIChildWindowChangedEvt::ClassName();
}

const char* VYRDlgDocumentProtected::HybridActiveWindowChanged()
{
    return VYRDlgDocumentProtectedHybridActiveWindowChangedEvt::ClassName();
}

VYRDlgWindow* VYRDlgDocumentProtected::GetHybridActiveWindow(VYRDlgDocument* document)
{
    l_VYRDlgDocument* letter = documentLetterOf(document);
    return letter ? letter->GetHybridActiveWindow() : nullptr;
}

void VYRDlgDocumentProtected::ChangeToolBarContext(VYRDlgDocument* document, const VYRString& context,
                                                   VYRBaseUnknown** toolBars, int count)
{
    if (l_VYRDlgDocument* letter = documentLetterOf(document))
        letter->ChangeToolBarContext(context, toolBars, count);
}

void VYRDlgDocumentProtected::ResetIconBoxToolBars(VYRDlgDocument* document)
{
    if (l_VYRDlgDocument* letter = documentLetterOf(document))
        letter->ResetIconBoxToolBars();
}

VYRNotification* VYRDlgDocumentProtected::GetDocToolbarConfigChangedNotification(VYRDlgDocument* document)
{
    return documentLetterOf(document) ? sharedNotification<VYRDlgDocToolbarConfigChangedNotification>() : nullptr;
}

void VYRDlgDocumentProtected::SetFocusTheftActive(VYRDlgDocument*, unsigned char active)
{
    l_VYRDlgDocument::sFocusTheftActive = active;
}

unsigned char VYRDlgDocumentProtected::IsFocusTheftActive(VYRDlgDocument*)
{
    return l_VYRDlgDocument::sFocusTheftActive;
}

void VYRDlgDocumentProtected::SetDelAccelActive(VYRDlgDocument* document, unsigned char active)
{
    if (l_VYRDlgDocument* letter = documentLetterOf(document))
        letter->SetDelAccelActive(active);
}

unsigned char VYRDlgDocumentProtected::IsDelAccelActive(VYRDlgDocument*)
{
    return l_VYRDlgDocument::IsDelAccelActive();
}
