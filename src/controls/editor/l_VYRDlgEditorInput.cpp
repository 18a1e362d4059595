// What the user does in an editor: typing, committing, selecting and the focus.

#include "controls/editor/l_VYRDlgEditor.h"

#include "controls/editor/TextField.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgStatic.h"

#include <X11/Xatom.h>
#include <Xm/Text.h>

namespace {

constexpr char mask = '*';

bool anotherClientHasTheSelection(Display* display)
{
    const Window owner = XGetSelectionOwner(display, XA_PRIMARY);
    return owner != None && !XtWindowToWidget(display, owner);
}

} // namespace

void l_VYRDlgEditor::editorModifyVerify(XmTextVerifyCallbackStruct* change)
{
    if (!change || !change->text)
        return;
    replaceInitialSelection(*change);
    const VYRUnicodeString inserted = textField::insertedBy(*change);
    if (!admit(textField::replaced(widgetText, change->startPos, change->endPos, inserted))) {
        change->doit = False;
    } else if (isPassword() && change->text->ptr) {
        // One star for each character, so that positions mean the same in both texts.
        const int stars = static_cast<int>(textField::characterCount(inserted.u16str()));
        std::fill_n(change->text->ptr, change->text->length, '\0');
        std::fill_n(change->text->ptr, stars, mask);
        change->text->length = stars;
    }
}

void l_VYRDlgEditor::editorModifyVerifyWcs(XmTextVerifyCallbackStructWcs* change)
{
    if (!change || !change->text)
        return;
    wchar_t* const begin = change->text->wcsptr;
    wchar_t* const end = begin ? begin + change->text->length : begin;
    if (programWrites) {
        widgetText = showsUndefined && begin == end ? VYRUnicodeString() : text.whole();
    } else if (std::any_of(begin, end, [](wchar_t character) { return character > 0xFFFF; }) ||
               !admit(textField::replaced(widgetText, change->startPos, change->endPos, std::u16string(begin, end)))) {
        change->doit = False;
        return;
    }
    if (isPassword())
        std::fill(begin, end, mask);
}

/// Text that arrives before the editor has ever had the focus replaces what the program has selected.
void l_VYRDlgEditor::replaceInitialSelection(XmTextVerifyCallbackStruct& change)
{
    if (!initialSelectionPending || programWrites || textField::isPowerInputWriting() || isReplaying() ||
        !selection.isOrdered() || selection.end > XmTextGetLastPosition(textWidget) || selectedInWidget())
        return;
    change.startPos = selection.start;
    change.endPos = selection.end;
    highlightSelection();
}

/// Takes what the widget is about to read as widgetText, unless it is refused.
bool l_VYRDlgEditor::admit(VYRUnicodeString candidate)
{
    const KeepAlive keep(*this);
    if (dying || !passesTest(candidate))
        return false;
    if (!isPassword())
        textField::tellPowerInput(*this, candidate);
    widgetText = std::move(candidate);
    return true;
}

bool l_VYRDlgEditor::passesTest(const VYRUnicodeString& candidate) const
{
    // Motif asks inside its change of the text, which the program's own text makes in an idle step, outside any event.
    if (verifyCallback.function) {
        const std::optional<DestructionHold> hold = holdOutsideDispatch();
        return verifyCallback.function(candidate, verifyCallback.data);
    }
    if (int number = 0; hasStyle(VYRDlgEditorInteger))
        return IsInteger(candidate.ConvertToChar(), &number);
    if (float number = 0; hasStyle(VYRDlgEditorFloat))
        return IsFloat(candidate.ConvertToChar(), &number);
    if (double number = 0; hasStyle(VYRDlgEditorDouble))
        return IsDouble(candidate.ConvertToChar(), &number, unit);
    if (hasStyle(VYRDlgEditorAlphabetical))
        return IsAlphabetical(candidate.ConvertToChar());
    if (hasStyle(VYRDlgEditorNumerical))
        return IsNumerical(candidate.ConvertToChar());
    return !hasStyle(VYRDlgEditorAlphanumerical) || IsAlphanumerical(candidate.ConvertToChar());
}

// Motif calls this inside its change of the text, as it asks for the check.
void l_VYRDlgEditor::editorValueChanged()
{
    const KeepAlive keep(*this);
    if (isMultiLine())
        invalidate(ScrollBarsDirty);
    if (inputCallback.function && !dying) {
        const std::optional<DestructionHold> hold = holdOutsideDispatch();
        inputCallback.function(VYRUnicodeString(widgetText), inputCallback.data);
    }
}

void l_VYRDlgEditor::editorActivate(int enter)
{
    if (dying || !IsGloballySensitive() || (!enter && !isEdited()))
        return;
    const bool changed = hasStyle(VYRDlgEditorDouble) ? commitValue(enter) : commitText(enter);
    settledText = widgetText;
    if (!changed)
        return;
    UpdateStack();
    if (!enter || Advise(sharedNotification<VYRDlgEditModifyExtNotification>()))
        Advise(sharedNotification<VYRDlgEditModifyNotification>());
}

bool l_VYRDlgEditor::commitValue(bool enter)
{
    // An untouched field shows the value rounded: reading it back would lose digits.
    const double before = value;
    SetValue(isEdited() || widgetText.IsNull() ? valueOfText(widgetText) : value, 0);
    return enter || value != before;
}

bool l_VYRDlgEditor::commitText(bool enter)
{
    const bool differs = widgetText != text.whole();
    // The widget may not have caught up with the program yet.
    if (isEdited() || !isDirty(TextDirty))
        text.assign(widgetText);
    return enter || differs;
}

void l_VYRDlgEditor::editorSelChangeEH(XEvent* event)
{
    const unsigned button = event->type == ButtonPress ? event->xbutton.button : 0;
    middleButtonPressed = button == Button2;
    editorSelChange(button == Button1);
}

void l_VYRDlgEditor::editorSelChange(int button1)
{
    // A read-only editor never gets the focus, so a click stands for that.
    if (button1 && hasStyle(VYRDlgEditorReadOnly) && !Advise(sharedNotification<VYRDlgEditFocusInNotification>()))
        return;
    invalidate(SelectionDirty | ScrollBarsDirty);
}

bool l_VYRDlgEditor::SelectionChanged()
{
    return Advise(sharedNotification<VYRDlgSelectionChangeNotification>());
}

std::optional<l_VYRDlgEditor::Range> l_VYRDlgEditor::selectedInWidget() const
{
    XmTextPosition start = 0, end = 0;
    if (!XmTextGetSelectionPosition(textWidget, &start, &end) || start == end)
        return std::nullopt;
    return Range{static_cast<int>(start), static_cast<int>(end)};
}

l_VYRDlgEditor::Range l_VYRDlgEditor::selectionOrCursor() const
{
    const int cursor = static_cast<int>(XmTextGetInsertionPosition(textWidget));
    return selectedInWidget().value_or(Range{cursor, cursor});
}

void l_VYRDlgEditor::rereadSelection()
{
    if (initialSelectionPending)
        return;
    const Range actual = selectionOrCursor();
    if (std::exchange(selection, actual) != actual)
        SelectionChanged();
}

void l_VYRDlgEditor::SetSelection(int start, int end)
{
    const KeepAlive keep(*this);
    update(0);
    if (built) {
        const XmTextPosition last = XmTextGetLastPosition(textWidget);
        if (start < 0 || start > last)
            return;
        if (end < start) {
            XmTextSetInsertionPosition(textWidget, start);
        } else {
            textField::select(textWidget, start, std::min<XmTextPosition>(end, last));
            if (!hasFocus)
                XmTextSetHighlight(textWidget, 0, last, XmHIGHLIGHT_NORMAL);
        }
    }
    selection = {start, end};
}

void l_VYRDlgEditor::GetSelection(int& start, int& end) const
{
    const Range range = built && !initialSelectionPending ? selectionOrCursor() : selection;
    start = range.start;
    end = range.end < 0 ? static_cast<int>(textField::characterCount(text.whole().u16str())) : range.end;
}

void l_VYRDlgEditor::highlightSelection()
{
    const XmTextPosition end = std::min<XmTextPosition>(selection.end, XmTextGetLastPosition(textWidget));
    const XmTextPosition start = std::min<XmTextPosition>(selection.start, end);
    textField::select(textWidget, start, end);
    XmTextSetHighlight(textWidget, start, end, XmHIGHLIGHT_SELECTED);
}

void l_VYRDlgEditor::focus(XEvent* event)
{
    const KeepAlive keep(*this);
    // A grab of the keyboard, such as the one that Enter starts in a dialog, moves nothing.
    const XFocusChangeEvent& change = event->xfocus;
    const bool moves =
        built && change.mode != NotifyGrab && change.mode != NotifyUngrab && change.detail != NotifyPointer;
    if (moves && event->type == FocusIn && !hasFocus) {
        gainFocus();
        Advise(sharedNotification<VYRDlgEditFocusInNotification>());
    } else if (moves && event->type == FocusOut && hasFocus) {
        XmTextSetHighlight(textWidget, 0, XmTextGetLastPosition(textWidget), XmHIGHLIGHT_NORMAL);
        hasFocus = false;
        Advise(sharedNotification<VYRDlgEditFocusOutNotification>());
    }
    l_VYRDlgControl::focus(event);
}

void l_VYRDlgEditor::gainFocus()
{
    hasFocus = true;
    // Selecting takes the primary selection from its owner, from whom the user may be about to paste or be pasting. Xt
    // frees its record of a selection that changes hands during a paste, though other requests for it still use it.
    const bool pasting = std::exchange(middleButtonPressed, false);
    if (std::exchange(initialSelectionPending, false) && selection.end == -1 && !pasting)
        textField::selectToEndOfLine(textWidget);
    if (selection.isOrdered() && !pasting &&
        (selectedInWidget() || !anotherClientHasTheSelection(XtDisplay(textWidget))))
        highlightSelection();
}

void l_VYRDlgEditor::SetAdditionalKeystrokesToGetFocus(const unsigned long* keys, int count)
{
    extraFocusKeys.clear();
    if (keys && count > 0)
        extraFocusKeys.assign(keys, keys + count);
}

bool l_VYRDlgEditor::IsKeystrokeToSteal(unsigned int keysym, unsigned int state) const
{
    constexpr std::uint32_t keyBits = 0xffff, shift = 0x20000000, control = 0x40000000, alt = 0x80000000;
    const std::uint32_t key = (keysym & keyBits) | (state & ShiftMask ? shift : 0) |
                              (state & ControlMask ? control : 0) | (state & Mod1Mask ? alt : 0);
    return std::ranges::count(extraFocusKeys, key) > 0;
}

void l_VYRDlgEditor::BuildPowerInputFieldList(l_VYRDlgList& fields, int all)
{
    if ((all || hasStyle(VYRDlgPowerInputLink)) && isShownAndEnabled() && isWritableLine() && !isPassword())
        fields.insertTail(static_cast<l_VYRDialog*>(this));
}

const VYRUnicodeString& l_VYRDlgEditor::GetInputText()
{
    return textField::inputTextOf(textWidget);
}

void l_VYRDlgEditor::SetInputText(const VYRUnicodeString& input)
{
    if (!isPassword())
        textField::setFromPowerInput(textWidget, input);
}

void l_VYRDlgEditor::ActivateInput(void*)
{
    textField::activate(textWidget);
}
