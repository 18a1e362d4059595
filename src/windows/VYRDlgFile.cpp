#include "VYRDlgFile.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "windows/l_VYRDlgFile.h"

VYR_DEFINE_CLASS(VYRDlgFile, VYRDlgWindow);

VYRDlgFile::VYRDlgFile(VYRDialog* parent, const VYRString& name, unsigned long style)
    : VYRDlgWindow(parent, name, style)
{
    makeLetter<l_VYRDlgFile>(this, parent, name, style);
}

VYRDlgFile::VYRDlgFile(VYRInteractiveApplication* application, const VYRString& name, unsigned long style)
    : VYRDlgWindow(nullptr, application, name, style)
{
    if (application && application->GetLetterObject())
        makeTopLetter<l_VYRDlgFile>(nullptr, name, style, application->GetLetterObject(), name, this, style);
}

void VYRDlgFile::SetFilterLabel(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::FilterLabel, text);
}

VYRUnicodeString VYRDlgFile::GetFilterLabel()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::FilterLabel);
}

void VYRDlgFile::SetDirectoriesLabel(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::DirectoriesLabel, text);
}

VYRUnicodeString VYRDlgFile::GetDirectoriesLabel()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::DirectoriesLabel);
}

void VYRDlgFile::SetFilesLabel(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::FilesLabel, text);
}

VYRUnicodeString VYRDlgFile::GetFilesLabel()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::FilesLabel);
}

void VYRDlgFile::SetSelectionLabel(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::SelectionLabel, text);
}

VYRUnicodeString VYRDlgFile::GetSelectionLabel()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::SelectionLabel);
}

void VYRDlgFile::SetOKTitle(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::OKButton, text);
}

VYRUnicodeString VYRDlgFile::GetOKTitle()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::OKButton);
}

void VYRDlgFile::SetAPPLYTitle(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::ApplyButton, text);
}

VYRUnicodeString VYRDlgFile::GetAPPLYTitle()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::ApplyButton);
}

void VYRDlgFile::SetFILTERTitle(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::FilterButton, text);
}

VYRUnicodeString VYRDlgFile::GetFILTERTitle()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::FilterButton);
}

void VYRDlgFile::SetCANCELTitle(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::CancelButton, text);
}

VYRUnicodeString VYRDlgFile::GetCANCELTitle()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::CancelButton);
}

void VYRDlgFile::SetHELPTitle(const VYRUnicodeString& text)
{
    toLetter(&l_VYRDlgFile::setText, l_VYRDlgFile::HelpButton, text);
}

VYRUnicodeString VYRDlgFile::GetHELPTitle()
{
    return toLetter(&l_VYRDlgFile::getText, l_VYRDlgFile::HelpButton);
}

void VYRDlgFile::SetOKSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgFile::setButtonSensitivity, l_VYRDlgFile::OKButton, sensitivity);
}

unsigned long VYRDlgFile::GetOKSensitivity() const
{
    return toLetter(&l_VYRDlgFile::getButtonSensitivity, l_VYRDlgFile::OKButton);
}

void VYRDlgFile::SetAPPLYSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgFile::setButtonSensitivity, l_VYRDlgFile::ApplyButton, sensitivity);
}

unsigned long VYRDlgFile::GetAPPLYSensitivity() const
{
    return toLetter(&l_VYRDlgFile::getButtonSensitivity, l_VYRDlgFile::ApplyButton);
}

void VYRDlgFile::SetFILTERSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgFile::setButtonSensitivity, l_VYRDlgFile::FilterButton, sensitivity);
}

unsigned long VYRDlgFile::GetFILTERSensitivity() const
{
    return toLetter(&l_VYRDlgFile::getButtonSensitivity, l_VYRDlgFile::FilterButton);
}

void VYRDlgFile::SetCANCELSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgFile::setButtonSensitivity, l_VYRDlgFile::CancelButton, sensitivity);
}

unsigned long VYRDlgFile::GetCANCELSensitivity() const
{
    return toLetter(&l_VYRDlgFile::getButtonSensitivity, l_VYRDlgFile::CancelButton);
}

void VYRDlgFile::SetHELPSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgFile::setButtonSensitivity, l_VYRDlgFile::HelpButton, sensitivity);
}

unsigned long VYRDlgFile::GetHELPSensitivity() const
{
    return toLetter(&l_VYRDlgFile::getButtonSensitivity, l_VYRDlgFile::HelpButton);
}

void VYRDlgFile::SetDirectory(const VYRUnicodeString& directory)
{
    toLetter(&l_VYRDlgFile::SetDirectorie, directory);
}

void VYRDlgFile::GetDirectory(VYRUnicodeString& directory)
{
    toLetter(&l_VYRDlgFile::GetDirectorie, directory);
}

void VYRDlgFile::SetFileName(const VYRUnicodeString& name)
{
    toLetter(&l_VYRDlgFile::SetFileName, name);
}

void VYRDlgFile::SetFilterPattern(const VYRUnicodeString& pattern)
{
    toLetter(&l_VYRDlgFile::SetFilterPattern, pattern);
}

void VYRDlgFile::GetFilterPattern(VYRUnicodeString& pattern)
{
    toLetter(&l_VYRDlgFile::GetFilterPattern, pattern);
}

int VYRDlgFile::GetSelection(VYRUnicodeString* files, int room)
{
    return toLetter(&l_VYRDlgFile::GetSelection, files, room);
}

void VYRDlgFile::GetSelection(VYRUnicodeString& file)
{
    if (GetLetterObject() && GetSelection(&file, 1) == 0)
        file = "";
}

int VYRDlgFile::GetSelectionCount() const
{
    return toLetter(&l_VYRDlgFile::GetSelectionCount);
}

void VYRDlgFile::SetFilterStrings(const VYRUnicodeString* descriptions, const VYRString* patterns, int count)
{
    toLetter(&l_VYRDlgFile::SetFilterStrings, descriptions, patterns, count);
}

int VYRDlgFile::GetFilterStrings(VYRUnicodeString* descriptions, VYRString* patterns, int room) const
{
    return toLetter(&l_VYRDlgFile::GetFilterStrings, descriptions, patterns, room);
}

void VYRDlgFile::SetActiveFilterIndex(int index)
{
    toLetter(&l_VYRDlgFile::SetActiveFilterIndex, index);
}

int VYRDlgFile::GetActiveFilterIndex() const
{
    return toLetter(&l_VYRDlgFile::GetActiveFilterIndex);
}

void VYRDlgFile::SetReadOnlyState(int state)
{
    toLetter(&l_VYRDlgFile::SetReadOnlyState, state);
}

int VYRDlgFile::GetReadOnlyState() const
{
    return toLetter(&l_VYRDlgFile::GetReadOnlyState);
}

VYRDlgResult VYRDlgFile::DisplayBlocked()
{
    return GetLetterObject() ? toLetter(&l_VYRDlgFile::DisplayBlocked) : VYRDlgFailure;
}

VYRNotification* VYRDlgFile::GetDiaOKNotification() const
{
    return notificationOfLetter<VYRDlgDiaOKNotification>();
}

VYRNotification* VYRDlgFile::GetDiaCANCELNotification() const
{
    return notificationOfLetter<VYRDlgDiaCANCELNotification>();
}

VYRNotification* VYRDlgFile::GetDiaAPPLYNotification() const
{
    return notificationOfLetter<VYRDlgDiaAPPLYNotification>();
}

VYRNotification* VYRDlgFile::GetDiaHELPNotification() const
{
    return notificationOfLetter<VYRDlgDiaHELPNotification>();
}

VYRNotification* VYRDlgFile::GetDlgFileSelectNotification() const
{
    return notificationOfLetter<VYRDlgFileSelectNotification>();
}
