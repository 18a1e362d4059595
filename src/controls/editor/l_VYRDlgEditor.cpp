// The editor's state: its texts, values, lines and history.

#include "controls/editor/l_VYRDlgEditor.h"

#include "controls/editor/TextField.h"
#include "controls/values/Printed.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <Xm/Text.h>

#include <bit>
#include <cfloat>
#include <cmath>

namespace {

unsigned long editorStyleOf(unsigned long given)
{
    const unsigned long common = given & (VYRDlgEditorReadOnly | VYRDlgEditorKeystrokeThief);
    if (given & VYRDlgEditorMultiLine)
        return common | (given & (VYRDlgEditorMultiLine | VYRDlgEditorWrap | VYRDlgEditorNoScrollBar |
                                  VYRDlgEditorNoCarriageReturn));
    const unsigned long kind = given & (VYRDlgEditorInteger | VYRDlgEditorFloat | VYRDlgEditorDouble |
                                        VYRDlgEditorNumerical | VYRDlgEditorAlphabetical | VYRDlgEditorAlphanumerical);
    return common | (given & VYRDlgEditorPassword) | (std::has_single_bit(kind) ? kind : 0);
}

bool isEncodable(const VYRUnicodeString& text)
{
    return VYRUnicodeString(text.str()) == text;
}

} // namespace

l_VYRDlgEditor::l_VYRDlgEditor(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    style |= editorStyleOf(given);
    initialSelectionPending = !(name == "text_editor" && isReplaying());
    if (isMultiLine())
        visibleHeight = 5;
    else if (!isPassword())
        history.emplace(name, isWritableLine());
    if (isWritableLine())
        ModifyPowerInput();
}

l_VYRDlgEditor::~l_VYRDlgEditor()
{
    if (isWritableLine())
        ModifyPowerInput();
}

l_VYRDialog* l_VYRDlgEditor::GetFirstEditable()
{
    return !hasStyle(VYRDlgEditorReadOnly) && isShownAndEnabled() ? this : nullptr;
}

void l_VYRDlgEditor::BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list)
{
    if (hasStyle(VYRDlgShow | VYRDlgEnable) && isWritableLine())
        addToSpeechList(list, "VYRDlgEditor");
    else
        l_VYRDlgControl::BuildSpeechDlgList(list);
}

void l_VYRDlgEditor::textChanged()
{
    textIsRecalled = false;
    invalidate(TextDirty);
}

void l_VYRDlgEditor::SetText(const VYRUnicodeString& newText, int notify)
{
    if (hasStyle(VYRDlgEditorDouble))
        return;
    VYRUnicodeString content = newText;
    if (isMultiLine())
        FormatStringForWindows(content);
    text.assign(std::move(content));
    textChanged();
    markDirty(Dirty::Size);

    const KeepAlive keep(*this);
    if (isReplaying())
        update(0);
    if (notify)
        Advise(sharedNotification<VYRDlgEditModifyNotification>());
}

const VYRUnicodeString& l_VYRDlgEditor::GetText() const
{
    return wideCharacters && isEdited() && !isDirty(TextDirty) ? widgetText : text.whole();
}

void l_VYRDlgEditor::FormatStringForWindows(VYRUnicodeString& content)
{
    if (MaxSizeOfChar().height != 0 || isEncodable(content))
        return;
    VYRUnicodeString encodable;
    for (int offset = 0; offset < content.GetLengthInChar();) {
        const int length = textField::offsetOfCharacter(content.SubString(offset, 2), 1);
        const VYRUnicodeString character = content.SubString(offset, length);
        encodable += isEncodable(character) ? character : "-";
        offset += length;
    }
    content = encodable;
}

void l_VYRDlgEditor::setNumber(unsigned long kind, double number, int notify)
{
    if (!hasStyle(kind))
        return;
    value = number;
    WriteDouble();
    if (notify)
        Advise(sharedNotification<VYRDlgEditModifyNotification>());
}

void l_VYRDlgEditor::WriteDouble()
{
    text.assign(hasStyle(VYRDlgEditorInteger) ? WriteStringValue(value, unit, "%d %s", 1) : textOfValue(value));
    textChanged();
}

int l_VYRDlgEditor::GetIntegerValue() const
{
    int number = 0;
    if (hasStyle(VYRDlgEditorInteger))
        IsInteger(GetText().ConvertToChar(), &number);
    return number;
}

float l_VYRDlgEditor::GetFloatValue() const
{
    float number = 0;
    if (hasStyle(VYRDlgEditorFloat))
        IsFloat(GetText().ConvertToChar(), &number);
    return number;
}

void l_VYRDlgEditor::GetLine(VYRUnicodeString& line, int number) const
{
    line = isMultiLine() ? text.line(number) : text.whole();
}

int l_VYRDlgEditor::SetLine(const VYRUnicodeString& line, int number)
{
    if (hasStyle(VYRDlgEditorDouble))
        return 1;
    if (isMultiLine())
        text.insertLine(number, line);
    else
        text.assign(line);
    textChanged();
    return GetLineCount();
}

void l_VYRDlgEditor::ClearLine(int number)
{
    if (hasStyle(VYRDlgEditorDouble))
        return;
    if (isMultiLine() && number != -1)
        text.removeLine(number);
    else
        text.assign({});
    textChanged();
}

void l_VYRDlgEditor::SetVisibleTextWidth(int characters)
{
    if (characters < 1)
        return;
    visibleWidth = characters;
    invalidate(WidthsDirty);
}

void l_VYRDlgEditor::SetVisibleTextHeight(int lines)
{
    if (lines < 1 || !isMultiLine())
        return;
    visibleHeight = lines;
    invalidate(WidthsDirty);
}

void l_VYRDlgEditor::SetMaxCharacterWidth(int characters)
{
    if (characters < 1)
        return;
    maximumLength = characters;
    invalidate(MaximumLengthDirty);
}

int l_VYRDlgEditor::SetFirstLine(int number)
{
    if (isMultiLine()) {
        firstLine = number;
        invalidate(FirstLineDirty);
    }
    return firstLine;
}

int l_VYRDlgEditor::GetFirstLine()
{
    if (isMultiLine() && built && !((dirtyFlags | awaitsWindow) & FirstLineDirty))
        firstLine = topLine();
    return firstLine;
}

int l_VYRDlgEditor::topLine() const
{
    const auto begin = widgetText.u16str().begin();
    const int top = textField::offsetOfCharacter(widgetText, XmTextGetTopCharacter(textWidget));
    return static_cast<int>(std::count(begin, begin + top, u'\n'));
}

int l_VYRDlgEditor::SetFirstColumn(int position)
{
    invalidate(FirstColumnDirty);
    return firstColumn = position;
}

void l_VYRDlgEditor::SetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    colour = printed("#%.2x%.2x%.2x", red, green, blue);
    invalidate(ColourDirty);
}

void l_VYRDlgEditor::UpdateStack()
{
    if (history)
        history->record(text.whole());
}

void l_VYRDlgEditor::StackUpAction()
{
    if (history && isWritableLine())
        UpdateEditor(history->older());
}

void l_VYRDlgEditor::StackDownAction()
{
    if (history && isWritableLine())
        UpdateEditor(history->newer());
}

void l_VYRDlgEditor::UpdateEditor(const VYRUnicodeString& recalled)
{
    const std::optional<double> number = leadingNumber(recalled.ConvertToChar());
    if (hasStyle(VYRDlgEditorDouble))
        SetValue(valueOfText(recalled), 0);
    else if (!hasStyle(VYRDlgEditorInteger | VYRDlgEditorFloat))
        SetText(recalled, 0);
    else if (number && std::abs(*number) <= FLT_MAX)
        setNumber(VYRDlgEditorInteger | VYRDlgEditorFloat, *number, 0);
    else
        SetText({}, 0);
    textIsRecalled = true;
}

int l_VYRDlgEditor::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !record::is<VYRDlgEditModifyNotification>(notification))
        return VYRRecordResult::NotSaved;
    VYRUnicodeString recorded = isPassword() ? VYRUnicodeString() : text.whole();
    ChangeCaptureString(recorded);
    SaveStyle(stream, IsA(), style);
    stream.WriteText(recorded);
    return VYRRecordResult::Done;
}

int l_VYRDlgEditor::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgEditModifyNotification, VYRDlgEditFocusOutNotification>(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    VYRUnicodeString recorded = stream.ReadText();
    if (!record::wasRead(stream))
        return VYRRecordResult::Done;

    ChangeReplayString(recorded, "VYRDlgEditor", name, !isPassword());
    const KeepAlive keep(*this);
    if (!isPassword() || !recorded.IsNull()) {
        text.assign(recorded);
        textChanged();
        SetValue(valueOfText(recorded), 0);
        update(0);
    }
    traceReplay("VYRDlgEditor", record::nameOf(notification));
    record::traceDetail("_refUniStr= %s", isPassword() ? "" : text.whole().ConvertToChar());
    if (record::is<VYRDlgEditModifyNotification>(notification))
        Advise(sharedNotification<VYRDlgEditModifyNotification>());
    return VYRRecordResult::Done;
}
