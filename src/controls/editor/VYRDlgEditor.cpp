#include "VYRDlgEditor.h"

#include "VYRDlgEditorProtected.h"
#include "controls/editor/l_VYRDlgEditor.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgEditor, VYRDlgControl);

VYRDlgEditor::VYRDlgEditor(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgEditor>(this, father, name, style);
}

void VYRDlgEditor::SetText(const VYRUnicodeString& text, int notify)
{
    toLetter(&l_VYRDlgEditor::SetText, text, notify);
}

const VYRUnicodeString& VYRDlgEditor::GetText() const
{
    return toLetter(&l_VYRDlgEditor::GetText);
}

void VYRDlgEditor::SetIntegerValue(int value, int notify)
{
    toLetter(&l_VYRDlgEditor::SetIntegerValue, value, notify);
}

int VYRDlgEditor::GetIntegerValue() const
{
    return toLetter(&l_VYRDlgEditor::GetIntegerValue);
}

void VYRDlgEditor::SetFloatValue(float value, int notify)
{
    toLetter(&l_VYRDlgEditor::SetFloatValue, value, notify);
}

float VYRDlgEditor::GetFloatValue() const
{
    return toLetter(&l_VYRDlgEditor::GetFloatValue);
}

void VYRDlgEditor::SetValue(double value, int notify)
{
    toLetter(&l_VYRDlgEditor::SetValue, value, notify);
}

double VYRDlgEditor::GetValue() const
{
    return toLetter(&l_VYRDlgEditor::GetValue);
}

int VYRDlgEditor::GetLineCount() const
{
    return toLetter(&l_VYRDlgEditor::GetLineCount);
}

void VYRDlgEditor::GetLine(VYRUnicodeString& line, int number) const
{
    toLetter(&l_VYRDlgEditor::GetLine, line, number);
}

int VYRDlgEditor::SetLine(const VYRUnicodeString& line, int number)
{
    return toLetter(&l_VYRDlgEditor::SetLine, line, number);
}

void VYRDlgEditor::ClearLine(int number)
{
    toLetter(&l_VYRDlgEditor::ClearLine, number);
}

void VYRDlgEditor::SetVisibleTextWidth(int characters)
{
    toLetter(&l_VYRDlgEditor::SetVisibleTextWidth, characters);
}

int VYRDlgEditor::GetVisibleTextWidth() const
{
    return toLetter(&l_VYRDlgEditor::GetVisibleTextWidth);
}

void VYRDlgEditor::SetVisibleTextHeight(int lines)
{
    toLetter(&l_VYRDlgEditor::SetVisibleTextHeight, lines);
}

int VYRDlgEditor::GetVisibleTextHeight() const
{
    return toLetter(&l_VYRDlgEditor::GetVisibleTextHeight);
}

void VYRDlgEditor::SetMaxCharacterWidth(int characters)
{
    toLetter(&l_VYRDlgEditor::SetMaxCharacterWidth, characters);
}

int VYRDlgEditor::GetMaxCharacterWidth() const
{
    return toLetter(&l_VYRDlgEditor::GetMaxCharacterWidth);
}

int VYRDlgEditor::SetFirstLine(int number)
{
    return toLetter(&l_VYRDlgEditor::SetFirstLine, number);
}

int VYRDlgEditor::GetFirstLine() const
{
    return toLetter(&l_VYRDlgEditor::GetFirstLine);
}

int VYRDlgEditor::SetFirstColumn(int position)
{
    return toLetter(&l_VYRDlgEditor::SetFirstColumn, position);
}

int VYRDlgEditor::GetFirstColumn() const
{
    return toLetter(&l_VYRDlgEditor::GetFirstColumn);
}

void VYRDlgEditor::SetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    toLetter(&l_VYRDlgEditor::SetColor, red, green, blue);
}

void VYRDlgEditor::SetSelection(int start, int end)
{
    toLetter(&l_VYRDlgEditor::SetSelection, start, end);
}

void VYRDlgEditor::GetSelection(int& start, int& end) const
{
    toLetter(&l_VYRDlgEditor::GetSelection, start, end);
}

void VYRDlgEditor::SetVerifyCallback(TextCallback function, void* data)
{
    toLetter(&l_VYRDlgEditor::SetVerifyCallback, function, data);
}

void VYRDlgEditor::SetInputCallback(TextCallback function, void* data)
{
    toLetter(&l_VYRDlgEditor::SetInputCallback, function, data);
}

void VYRDlgEditor::SetAdditionalKeystrokesToGetFocus(const unsigned long* keys, int count)
{
    toLetter(&l_VYRDlgEditor::SetAdditionalKeystrokesToGetFocus, keys, count);
}

void VYRDlgEditor::SetWcsManagement(unsigned char on)
{
    toLetter(&l_VYRDlgEditor::SetWcsManagement, on);
}

VYRNotification* VYRDlgEditor::GetEditModifyNotification() const
{
    return notificationOfLetter<VYRDlgEditModifyNotification>();
}

VYRNotification* VYRDlgEditor::GetEditModifyExtNotification() const
{
    return notificationOfLetter<VYRDlgEditModifyExtNotification>();
}

VYRNotification* VYRDlgEditor::GetSelectionChangeNotification() const
{
    return notificationOfLetter<VYRDlgSelectionChangeNotification>();
}

VYRNotification* VYRDlgEditor::GetEditFocusInNotification() const
{
    return notificationOfLetter<VYRDlgEditFocusInNotification>();
}

VYRNotification* VYRDlgEditor::GetEditFocusOutNotification() const
{
    return notificationOfLetter<VYRDlgEditFocusOutNotification>();
}

void VYRDlgEditorProtected::SetShiftEnterActive(VYRDlgEditor* editor, unsigned char on)
{
    if (auto* letter = dynamic_cast<l_VYRDlgEditor*>(letterOf(editor)))
        letter->shiftEnterActive = on;
}

void VYRDlgEditorProtected::SetQuickEditMode(VYRDlgEditor* editor, unsigned char on)
{
    if (auto* letter = dynamic_cast<l_VYRDlgEditor*>(letterOf(editor)))
        letter->quickEditMode = on;
}
