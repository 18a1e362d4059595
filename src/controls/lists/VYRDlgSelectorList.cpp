/*
 * The public face of the selector list, an envelope that passes calls on to its letter,
 * l_VYRDlgSelectorList, which holds the lines and the selection. The constructor creates the
 * letter, so the other methods have one to talk to. Methods with one signature go through toLetter
 * by member pointer; the overloaded ones fetch the typed letter and call it directly. The forms
 * for a single line hand over to those for arrays, so both follow the same rules.
 */
#include "VYRDlgSelectorList.h"

#include "controls/lists/l_VYRDlgSelectorList.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgSelectorList, VYRDlgControl);

VYRDlgSelectorList::VYRDlgSelectorList(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    // The base is constructed first; the letter then gets this object as its envelope.
    makeLetter<l_VYRDlgSelectorList>(this, father, name, style);
}

int VYRDlgSelectorList::GetSelectCount() const
{
    return toLetter(&l_VYRDlgSelectorList::GetSelectCount);
}

int VYRDlgSelectorList::IsSelect(int line) const
{
    // A pointer to the overloaded IsSelect would be ambiguous, hence the direct call. Without a
    // letter of this type the answer is 0, as for a line that is not selected.
    auto* list = typedLetter<l_VYRDlgSelectorList>();
    return list ? list->IsSelect(line) : 0;
}

int VYRDlgSelectorList::IsSelect(const VYRUnicodeString& text) const
{
    auto* list = typedLetter<l_VYRDlgSelectorList>();
    // If several lines have this text, the first of them decides.
    return list ? list->IsSelect(text) : 0;
}

int VYRDlgSelectorList::GetSelect(int* lines, int max) const
{
    auto* list = typedLetter<l_VYRDlgSelectorList>();
    // The result is the whole count even when max is smaller: with 5 lines selected and a max of
    // 2, two indexes are written and 5 is returned.
    return list ? list->GetSelect(lines, max) : 0;
}

int VYRDlgSelectorList::GetSelect(VYRUnicodeString* texts, int max) const
{
    auto* list = typedLetter<l_VYRDlgSelectorList>();
    return list ? list->GetSelect(texts, max) : 0;
}

void VYRDlgSelectorList::ClearSelect()
{
    toLetter(&l_VYRDlgSelectorList::ClearSelect);
}

int VYRDlgSelectorList::SetSelect(const int* lines, int count, int notify)
{
    auto* list = typedLetter<l_VYRDlgSelectorList>();
    // A list without multiple selection accepts a count of exactly 1 and otherwise returns 0 with
    // its selection unchanged. With multiple selection the new lines join those already selected.
    return list ? list->SetSelect(lines, count, notify) : 0;
}

int VYRDlgSelectorList::SetSelect(const VYRUnicodeString* texts, int count, int notify)
{
    auto* list = typedLetter<l_VYRDlgSelectorList>();
    return list ? list->SetSelect(texts, count, notify) : 0;
}

int VYRDlgSelectorList::GetVisibleTextWidth() const
{
    return toLetter(&l_VYRDlgSelectorList::GetVisibleTextWidth);
}

void VYRDlgSelectorList::SetVisibleTextWidth(int characters)
{
    // The letter ignores widths below 1 and keeps the previous one.
    toLetter(&l_VYRDlgSelectorList::SetVisibleTextWidth, characters);
}

int VYRDlgSelectorList::GetVisibleTextHeight() const
{
    return toLetter(&l_VYRDlgSelectorList::GetVisibleTextHeight);
}

void VYRDlgSelectorList::SetVisibleTextHeight(int lines)
{
    toLetter(&l_VYRDlgSelectorList::SetVisibleTextHeight, lines);
}

int VYRDlgSelectorList::GetFirstLine() const
{
    return toLetter(&l_VYRDlgSelectorList::GetFirstLine);
}

int VYRDlgSelectorList::SetFirstLine(int line)
{
    return toLetter(&l_VYRDlgSelectorList::SetFirstLine, line);
}

int VYRDlgSelectorList::GetFirstColumn() const
{
    return toLetter(&l_VYRDlgSelectorList::GetFirstColumn);
}

int VYRDlgSelectorList::SetFirstColumn(int column)
{
    return toLetter(&l_VYRDlgSelectorList::SetFirstColumn, column);
}

int VYRDlgSelectorList::GetContextualLine() const
{
    return toLetter(&l_VYRDlgSelectorList::GetContextualLine);
}

int VYRDlgSelectorList::GetItemRect(int line, DRECT& rect) const
{
    return toLetter(&l_VYRDlgSelectorList::GetItemRect, line, rect);
}

int VYRDlgSelectorList::GetLineCount() const
{
    return toLetter(&l_VYRDlgSelectorList::GetLineCount);
}

void VYRDlgSelectorList::GetLine(VYRUnicodeString& text, int line) const
{
    // An index that names no line yields the last one, so -1 reads the end of the list.
    toLetter(&l_VYRDlgSelectorList::GetLine, text, line);
}

int VYRDlgSelectorList::SetLine(const VYRUnicodeString& text, int index, unsigned long flags)
{
    // The address of the parameter serves as an array of one, valid for the length of the call.
    return SetLine(&text, 1, index, flags);
}

int VYRDlgSelectorList::SetLine(const VYRUnicodeString* texts, int count, int index, unsigned long flags)
{
    // An index that names no line appends, and the result is then the new number of lines;
    // otherwise the index itself comes back.
    return toLetter(&l_VYRDlgSelectorList::SetLine, texts, count, index, flags);
}

void VYRDlgSelectorList::ClearLine(int line)
{
    ClearLine(&line, 1);
}

void VYRDlgSelectorList::ClearLine(const int* lines, int count)
{
    // Indexes refer to the lines as they stand before the call, so removing 1 and 2 together takes
    // two neighbours. Repeated and stray ones are ignored.
    toLetter(&l_VYRDlgSelectorList::DelLine, lines, count);
}

void VYRDlgSelectorList::ClearLine()
{
    // Takes the selection away together with the lines.
    toLetter(&l_VYRDlgSelectorList::Clear);
}

VYRNotification* VYRDlgSelectorList::GetListSelectNotification() const
{
    // This type is also the one that the letter sends after SetSelect when asked to notify.
    return notificationOfLetter<VYRDlgListSelectNotification>();
}

VYRNotification* VYRDlgSelectorList::GetListActivateNotification() const
{
    return notificationOfLetter<VYRDlgListActivateNotification>();
}

VYRNotification* VYRDlgSelectorList::GetListSingleClickNotification() const
{
    return notificationOfLetter<VYRDlgListSingleClickNotification>();
}
