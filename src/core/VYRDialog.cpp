#include "VYRDialog.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"

namespace {

/// The visibility notification may delete the dialog.
bool survivesVisibility(VYRDialog& dialog, unsigned long visibility)
{
    l_VYRDialog* letter = dialog.GetLetterObject();
    if (!letter)
        return true;
    const l_VYRDialog::KeepAlive keep(*letter);
    letter->SetVisibility(visibility);
    return letter->GetAPIObject() != nullptr;
}

} // namespace

unsigned char VYRDlgBouchon = 0;

VYR_DEFINE_CLASS(VYRDialog, VYRCommand);

VYRDialog::VYRDialog(VYRDialog* father, const VYRString& name, unsigned long) : VYRCommand(father, name) {}

VYRDialog::~VYRDialog()
{
    if (l_VYRDialog* detached = std::exchange(letter, nullptr)) {
        detached->SetAPIObject(nullptr);
        detached->Destroy(1);
    }
}

/// False in stub mode, and when the immersive module is the one to supply the letter.
bool VYRDialog::needsOwnLetter(const char* immersiveClass, VYRDialog* father, const VYRString& name,
                               unsigned long style)
{
    if (VYRDlgBouchon)
        return false;
    if (!immersiveClass || !l_VYRInteractiveApplication::sImmersiveUI)
        return true;
    const auto make = [immersiveClass](auto parameters) {
        return static_cast<l_VYRDialog*>(
            VYRCreateExternalObject(immersiveClass, nullptr, "VYRImmersiveDialog", &parameters));
    };
    // A window directly under the application gets the application's letter in place of a father's.
    struct TopParameters {
        l_VYRInteractiveApplication* application;
        VYRString name;
        VYRDialog* envelope;
        unsigned long style;
    };
    if (auto* application = father ? nullptr : dynamic_cast<VYRInteractiveApplication*>(GetFather()))
        letter = make(TopParameters{application->GetLetterObject(), name, this, style});
    else
        letter = make(ImmersiveLetterParameters{letterOf(father), name, this, style});
    return false;
}

const VYRString& VYRDialog::GetName() const
{
    return toLetter(&l_VYRDialog::GetName);
}

unsigned long VYRDialog::GetStyle() const
{
    return toLetter(&l_VYRDialog::GetStyle);
}

VYRDialog* VYRDialog::GetFatherWindow() const
{
    return envelopeOf(toLetter(&l_VYRDialog::GetWindowFather));
}

int VYRDialog::GetChildCount() const
{
    return toLetter(&l_VYRDialog::GetChildCount);
}

int VYRDialog::GetChildNumberFromChild(VYRDialog* child) const
{
    return toLetter(&l_VYRDialog::GetChildNumberFromChild, child);
}

VYRDialog* VYRDialog::GetChildFromChildNumber(int number) const
{
    return toLetter(&l_VYRDialog::GetChildFromChildNumber, number);
}

int VYRDialog::Reparent(VYRDialog* newFather)
{
    return toLetter(&l_VYRDialog::Reparent, letterOf(newFather));
}

void VYRDialog::SetUserData(void* data)
{
    if (letter)
        letter->userData = data;
}

void* VYRDialog::GetUserData() const
{
    return letter ? letter->userData : nullptr;
}

void VYRDialog::SetVisibility(unsigned long visibility)
{
    toLetter(&l_VYRDialog::SetVisibility, visibility);
}

unsigned long VYRDialog::GetVisibility() const
{
    return toLetter(&l_VYRDialog::GetVisibility);
}

void VYRDialog::SetSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDialog::SetSensitivity, sensitivity);
}

unsigned long VYRDialog::GetSensitivity() const
{
    return toLetter(&l_VYRDialog::GetSensitivity);
}

int VYRDialog::IsSetSensitivity() const
{
    return toLetter(&l_VYRDialog::IsSetSensitivity);
}

void VYRDialog::Refresh(int unused)
{
    toLetter(&l_VYRDialog::Refresh, unused);
}

void VYRDialog::Dump(int unused)
{
    toLetter(&l_VYRDialog::Dump, unused);
}

void VYRDialog::SetRectDimensions(int x, int y, int height, int width)
{
    if (letter)
        letter->SetRectDimensions(x, y, height, width, 1, 0);
}

void VYRDialog::SetRectDimensions(const DRECT& rect)
{
    if (letter)
        letter->SetRectDimensions(rect, 1);
}

void VYRDialog::GetRectDimensions(DRECT* rect) const
{
    if (letter)
        letter->GetRectDimensions(rect);
}

void VYRDialog::SetRectPosition(int x, int y)
{
    if (letter)
        letter->SetRectPosition(x, y, 1, 0);
}

void VYRDialog::SetRectPosition(DPOS position)
{
    if (letter)
        letter->SetRectPosition(position, 1);
}

void VYRDialog::GetRectPosition(DPOS* position) const
{
    if (letter)
        letter->GetRectPosition(position);
}

void VYRDialog::SetGridConstraints(const VYRDlgGridConstraints& constraints)
{
    if (letter)
        letter->SetGridConstraints(constraints);
}

void VYRDialog::SetGridConstraints(short row, short column, short columnSpan, short rowSpan, unsigned int justification)
{
    if (letter)
        letter->SetGridConstraints(row, column, columnSpan, rowSpan, justification);
}

const VYRDlgGridConstraints& VYRDialog::GetGridConstraints() const
{
    return toLetter(&l_VYRDialog::GetGridConstraints);
}

void VYRDialog::GetAbsolutePosition(int& x, int& y) const
{
    toLetter(&l_VYRDialog::GetAbsolutePosition, x, y);
}

void VYRDialog::SetResourceID(const VYRString& id)
{
    toLetter(&l_VYRDialog::SetResourceID, id);
}

const VYRString& VYRDialog::GetResourceID() const
{
    return toLetter(&l_VYRDialog::GetResourceID);
}

void VYRDialog::AddResourcePath(const VYRMsgCatalog& catalog, const VYRString& path)
{
    if (letter)
        letter->AddResourcePath(catalog, path);
}

void VYRDialog::AddResourcePath(const VYRRscCatalog& catalog, const VYRString& path)
{
    if (letter)
        letter->AddResourcePath(catalog, path);
}

void VYRDialog::AddResourcePath(const VYRString& catalogName, const VYRString& path)
{
    if (letter)
        letter->AddResourcePath(catalogName, path);
}

const char* VYRDialog::GetResourceFilename(int) const
{
    return nullptr;
}

int VYRDialog::GetResourceValueFromKey(const VYRString& key, VYRUnicodeString& value, VYRUnicodeString* parameters)
{
    return toLetter(&l_VYRDialog::getResourceValue, key, value, parameters);
}

int VYRDialog::GetResourceFromKey(const VYRString& key, VYRString& value, VYRString* parameters, int count)
{
    return toLetter(&l_VYRDialog::getResource, key, value, parameters, count);
}

void VYRDialog::SetTitle(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDialog::SetTitle, text);
}

const VYRUnicodeString& VYRDialog::GetTitle()
{
    return toLetter(&l_VYRDialog::GetTitle);
}

void VYRDialog::SetHelp(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDialog::SetHelp, text);
}

const VYRUnicodeString& VYRDialog::GetHelp()
{
    return toLetter(&l_VYRDialog::GetHelp);
}

void VYRDialog::SetShortHelp(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDialog::SetShortHelp, text);
}

const VYRUnicodeString& VYRDialog::GetShortHelp()
{
    return toLetter(&l_VYRDialog::GetShortHelp);
}

void VYRDialog::SetLongHelp(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDialog::SetLongHelp, text);
}

const VYRUnicodeString& VYRDialog::GetLongHelp()
{
    return toLetter(&l_VYRDialog::GetLongHelp);
}

void VYRDialog::SetLongHelpId(const VYRUnicodeString& id)
{
    toLetter(&l_VYRDialog::SetLongHelpId, id);
}

void VYRDialog::SetMnemonic(VYRUnicodeChar mnemonic)
{
    toLetter(&l_VYRDialog::SetMnemonic, mnemonic);
}

VYRUnicodeChar VYRDialog::GetMnemonic()
{
    return toLetter(&l_VYRDialog::GetMnemonic);
}

void VYRDialog::SetPowerInputHelp(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDialog::SetPowerInputHelp, text);
}

const VYRUnicodeString& VYRDialog::GetPowerInputHelp() const
{
    return toLetter(&l_VYRDialog::GetPowerInputHelp);
}

void VYRDialog::SetPowerInputLink(int link)
{
    toLetter(&l_VYRDialog::SetPowerInputLink, link);
}

void VYRDialog::SetStatusBarText(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDialog::SetStatusBarText, text);
}

void VYRDialog::SetStatusBarTemporaryText(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDialog::SetStatusBarTemporaryText, text);
}

void VYRDialog::SetAccelerator(unsigned long accelerator)
{
    toLetter(&l_VYRDialog::SetAccelerator, accelerator);
}

void VYRDialog::SetAcceleratorString(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDialog::SetAcceleratorString, text);
}

const VYRUnicodeString& VYRDialog::GetAcceleratorString()
{
    return toLetter(&l_VYRDialog::GetAcceleratorString);
}

void VYRDialog::RemoveAccelerator()
{
    toLetter(&l_VYRDialog::RemoveAccelerator);
}

unsigned long VYRDialog::GetAccelerator()
{
    return toLetter(&l_VYRDialog::GetAccelerator);
}

void VYRDialog::SetIconName(const VYRString& normal, const VYRString& selected, const VYRString& focus,
                            const VYRString& disabled, short smallIcon)
{
    toLetter(&l_VYRDialog::SetIconName, normal, selected, focus, disabled, smallIcon);
}

void VYRDialog::SetIconType(VYRDlgIconType type)
{
    toLetter(&l_VYRDialog::SetIconType, type);
}

int VYRDialog::SetCursor(VYRDlgCursor cursor)
{
    return toLetter(&l_VYRDialog::SetCursor, cursor);
}

int VYRDialog::GetCursor() const
{
    return toLetter(&l_VYRDialog::GetCursor);
}

unsigned int VYRDialog::DefineCursor(int width, int height, int hotX, int hotY, const char* image)
{
    return l_VYRDialog::DefineCursor(width, height, hotX, hotY, image);
}

void VYRDialog::FreeCursor(unsigned int cursor)
{
    l_VYRDialog::FreeCursor(cursor);
}

void VYRDialog::UseCursor(unsigned int cursor)
{
    toLetter(&l_VYRDialog::UseCursor, cursor);
}

void VYRDialog::ResetCursor()
{
    toLetter(&l_VYRDialog::ResetCursor);
}

VYRNotification* VYRDialog::GetCreateNotification() const
{
    return notificationOfLetter<VYRDlgCreateNotification>();
}

VYRNotification* VYRDialog::GetVisibilityNotification() const
{
    return notificationOfLetter<VYRDlgVisibilityNotification>();
}

VYRNotification* VYRDialog::GetResizeNotification() const
{
    return notificationOfLetter<VYRDlgResizeNotification>();
}

VYRNotification* VYRDialog::GetHelpNotification() const
{
    return notificationOfLetter<VYRDlgHelpNotification>();
}

VYRNotification* VYRDialog::GetDragButtonNotification() const
{
    return notificationOfLetter<VYRDlgDragButtonNotification>();
}

VYRNotification* VYRDialog::GetStartDragNotification() const
{
    return notificationOfLetter<VYRDlgStartDragNotification>();
}

VYRNotification* VYRDialog::GetDragEnterNotification() const
{
    return notificationOfLetter<VYRDlgDragEnterNotification>();
}

VYRNotification* VYRDialog::GetDragOverNotification() const
{
    return notificationOfLetter<VYRDlgDragOverNotification>();
}

VYRNotification* VYRDialog::GetDragLeaveNotification() const
{
    return notificationOfLetter<VYRDlgDragLeaveNotification>();
}

VYRNotification* VYRDialog::GetDropNotification() const
{
    return notificationOfLetter<VYRDlgDropNotification>();
}

VYRNotification* VYRDialog::GetEndDropNotification() const
{
    return notificationOfLetter<VYRDlgEndDropNotification>();
}

VYRNotification* VYRDialog::GetCancelDragNotification() const
{
    return notificationOfLetter<VYRDlgCancelDragNotification>();
}

int VYRDialog::Activate(VYRCommand* from, VYRNotification* notification)
{
    return survivesVisibility(*this, VYRDlgShow) ? VYRCommand::Activate(from, notification) : 0;
}

int VYRDialog::Desactivate(VYRCommand* from, VYRNotification* notification)
{
    return survivesVisibility(*this, VYRDlgHide) ? VYRCommand::Desactivate(from, notification) : 0;
}

int VYRDialog::Cancel(VYRCommand* from, VYRNotification* notification)
{
    return survivesVisibility(*this, VYRDlgHide) ? VYRCommand::Cancel(from, notification) : 0;
}

void VYRDialog::RequestDelayedDestruction()
{
    toLetter(&l_VYRDialog::RequestDelayedDestruction);
    VYRCommand::RequestDelayedDestruction();
}

int VYRDialog::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    return toLetter(&l_VYRDialog::SaveState, notification, stream);
}

int VYRDialog::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    return toLetter(&l_VYRDialog::RestoreState, notification, stream);
}
