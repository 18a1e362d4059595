/*
 * Passes the calls of the public multi-column list on to its letter, an l_VYRDlgMultiList that
 * holds the cells, the selection and the widgets. The constructor creates that letter, so the
 * other methods depend on it having run. Arguments are handed on as they come; the letter judges
 * ranges and nulls, stores new contents in its model and marks them with invalidate(). Where the
 * letter overloads a name, the method fetches the typed letter itself and answers 0 when there is
 * none.
 */
#include "VYRDlgMultiList.h"

#include "controls/multilist/l_VYRDlgMultiList.h"
#include "core/Envelope.h"

using Letter = l_VYRDlgMultiList;

VYR_DEFINE_CLASS(VYRDlgMultiList, VYRDlgControl);

VYRDlgMultiList::VYRDlgMultiList(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    // The letter has to be of class Letter, because Synchronize casts what letterOf() returns to
    // that class without a check.
    makeLetter<Letter>(this, father, name, style);
}

int VYRDlgMultiList::GetColumnCount() const
{
    return toLetter(&Letter::GetColumnCount);
}

void VYRDlgMultiList::SetColumnTitles(int count, const VYRUnicodeString* titles)
{
    toLetter(&Letter::SetColumnTitles, count, titles);
}

// The title keeps its old content when the column does not exist or was given no title, so a
// caller that must notice this sets it beforehand.
void VYRDlgMultiList::GetColumnTitle(int column, VYRUnicodeString& title) const
{
    toLetter(&Letter::GetColumnTitle, column, title);
}

void VYRDlgMultiList::SetTitlesVisibility(unsigned long visibility)
{
    toLetter(&Letter::SetTitlesVisibility, visibility);
}

unsigned long VYRDlgMultiList::GetTitlesVisibility() const
{
    // Goes without toLetter to choose the answer for a missing letter: the titles then count as
    // hidden, although a new letter starts with them shown.
    const Letter* list = typedLetter<Letter>();
    return list ? list->GetTitlesVisibility() : VYRDlgHide;
}

// A column beyond the last is created first: in a list with one column, hiding column 3 also makes
// columns 1 and 2.
void VYRDlgMultiList::SetColumnVisibility(int column, unsigned long visibility)
{
    toLetter(&Letter::SetColumnVisibility, column, visibility);
}

unsigned long VYRDlgMultiList::GetColumnVisibility(int column) const
{
    return toLetter(&Letter::GetColumnVisibility, column);
}

// The entry order[i] is the new place of column start + i. With three columns, start 0 and order
// {2, 0, 1}, column 0 goes to place 2, column 1 to place 0 and column 2 to place 1.
void VYRDlgMultiList::ReorderColumns(const int* order, int count, int start)
{
    toLetter(&Letter::ReorderColumns, order, count, start);
}

void VYRDlgMultiList::SetColumnTextWidth(int column, int characters)
{
    toLetter(&Letter::SetColumnTextWidth, column, characters);
}

int VYRDlgMultiList::GetColumnTextWidth(int column) const
{
    return toLetter(&Letter::GetColumnTextWidth, column);
}

void VYRDlgMultiList::SetColumnPixelWidth(int column, int pixels)
{
    toLetter(&Letter::SetColumnPixelWidth, column, pixels);
}

int VYRDlgMultiList::GetColumnPixelWidth(int column) const
{
    return toLetter(&Letter::GetColumnPixelWidth, column);
}

void VYRDlgMultiList::SetVisibleColumnCount(int count)
{
    toLetter(&Letter::SetVisibleColumnCount, count);
}

int VYRDlgMultiList::GetVisibleColumnCount() const
{
    return toLetter(&Letter::GetVisibleColumnCount);
}

void VYRDlgMultiList::SetVisibleTextWidth(int characters)
{
    toLetter(&Letter::SetVisibleTextWidth, characters);
}

int VYRDlgMultiList::GetVisibleTextWidth() const
{
    return toLetter(&Letter::GetVisibleTextWidth);
}

void VYRDlgMultiList::SetVisibleLineCount(int count)
{
    toLetter(&Letter::SetVisibleLineCount, count);
}

int VYRDlgMultiList::GetVisibleLineCount() const
{
    return toLetter(&Letter::GetVisibleLineCount);
}

// Counts the cells of column 0. Lines written only into other columns are not included until the
// columns have been made equally long.
int VYRDlgMultiList::GetLineCount() const
{
    return toLetter(&Letter::GetLineCount);
}

int VYRDlgMultiList::SetColumnItem(int column, const VYRUnicodeString& text, int line, unsigned long mode)
{
    return SetColumnItems(column, &text, 1, line, mode);
}

// Returns the number of selected lines after the write, not the number of texts written. Null
// texts, a count below 1 or a negative column write nothing and give 0.
int VYRDlgMultiList::SetColumnItems(int column, const VYRUnicodeString* texts, int count, int line, unsigned long mode)
{
    return toLetter(&Letter::SetColumnItems, column, texts, count, line, mode);
}

int VYRDlgMultiList::SetColumnItem(int column, const VYRUnicodeString& text, const VYRString& icon, int line,
                                   unsigned long mode)
{
    // The letter has two overloads of this name, so a bare &Letter::SetColumnItem would not tell
    // toLetter which one is meant. The same holds for SetSelect, IsSelect and GetSelect below.
    Letter* list = typedLetter<Letter>();
    return list ? list->SetColumnItem(column, text, icon, line, mode) : 0;
}

int VYRDlgMultiList::SetColumnItem(int column, const VYRUnicodeString& text, VYRDlgCombo* combo, int line,
                                   unsigned long mode)
{
    Letter* list = typedLetter<Letter>();
    return list ? list->SetColumnItem(column, text, combo, line, mode) : 0;
}

void VYRDlgMultiList::GetColumnItem(int column, VYRUnicodeString& text, int line) const
{
    toLetter(&Letter::GetColumnItem, column, text, line);
}

void VYRDlgMultiList::ClearLine(int line)
{
    ClearLine(&line, 1);
}

// Removes the lines instead of blanking them, and drops the sorting. The numbers are stored
// indexes, not places in the order shown.
void VYRDlgMultiList::ClearLine(const int* lines, int count)
{
    toLetter(&Letter::DelLine, lines, count);
}

void VYRDlgMultiList::ClearLine()
{
    toLetter(&Letter::Clear);
}

void VYRDlgMultiList::SetColumnSortMethod(int column, VYRDlgLstSortOrder method, Comparison compare)
{
    toLetter(&Letter::SetColumnSortMethod, column, method, compare);
}

// Sorting the same column again turns its direction round. A column that does not exist, or a list
// without lines, leaves everything as it is.
void VYRDlgMultiList::SortColumn(int column)
{
    toLetter(&Letter::SortColumn, column);
}

void VYRDlgMultiList::Synchronize(VYRDlgMultiList* other)
{
    toLetter(&Letter::Synchronize, static_cast<Letter*>(letterOf(other)));
}

void VYRDlgMultiList::SetFirstLine(int line)
{
    toLetter(&Letter::SetFirstLine, line);
}

int VYRDlgMultiList::GetFirstLine() const
{
    // A line given to SetFirstLine is returned at once, even while the widgets have yet to scroll
    // to it.
    return toLetter(&Letter::GetFirstLine);
}

int VYRDlgMultiList::SetSelect(const int* lines, int count, int notify)
{
    Letter* list = typedLetter<Letter>();
    return list ? list->SetSelect(lines, count, notify) : 0;
}

int VYRDlgMultiList::SetSelect(int column, const VYRUnicodeString* texts, int count, int notify)
{
    Letter* list = typedLetter<Letter>();
    return list ? list->SetSelect(column, texts, count, notify) : 0;
}

void VYRDlgMultiList::ClearSelect()
{
    toLetter(&Letter::ClearSelect);
}

// The line is a stored index, so sorting does not change the answer. A line that does not exist
// counts as not selected.
int VYRDlgMultiList::IsSelect(int line) const
{
    Letter* list = typedLetter<Letter>();
    return list ? list->IsSelect(line) : 0;
}

int VYRDlgMultiList::IsSelect(int column, const VYRUnicodeString& text) const
{
    Letter* list = typedLetter<Letter>();
    return list ? list->IsSelect(column, text) : 0;
}

int VYRDlgMultiList::GetSelectCount() const
{
    return toLetter(&Letter::GetSelectCount);
}

int VYRDlgMultiList::GetSelect(int* lines, int max) const
{
    Letter* list = typedLetter<Letter>();
    return list ? list->GetSelect(lines, max) : 0;
}

int VYRDlgMultiList::GetSelect(int column, VYRUnicodeString* texts, int max) const
{
    Letter* list = typedLetter<Letter>();
    return list ? list->GetSelect(column, texts, max) : 0;
}

int VYRDlgMultiList::GetSelectedColumn() const
{
    return toLetter(&Letter::GetSelectedColumn);
}

// Starts out as -1, as does the contextual column, which stands for no cell.
int VYRDlgMultiList::GetContextualLine() const
{
    return toLetter(&Letter::GetContextualLine);
}

int VYRDlgMultiList::GetContextualColumn() const
{
    return toLetter(&Letter::GetContextualColumn);
}

void VYRDlgMultiList::SetReadOnlyMode(int readOnly)
{
    toLetter(&Letter::SetReadOnlyMode, readOnly);
}

void VYRDlgMultiList::SetColumnEditable(int column, int editable)
{
    toLetter(&Letter::SetColumnEditable, column, editable);
}

void VYRDlgMultiList::SetRowEditable(int line, int editable)
{
    toLetter(&Letter::SetRowEditable, line, editable);
}

void VYRDlgMultiList::EditCell(int line, int column, int start)
{
    toLetter(&Letter::EditCell, line, column, start);
}

int VYRDlgMultiList::GetModifiedCell(int& line, int& column) const
{
    return toLetter(&Letter::GetModifiedCell, line, column);
}

// This getter and the four after it differ only in the notification class that they ask the letter
// for.
VYRNotification* VYRDlgMultiList::GetListSelectNotification() const
{
    return notificationOfLetter<VYRDlgListSelectNotification>();
}

VYRNotification* VYRDlgMultiList::GetListActivateNotification() const
{
    return notificationOfLetter<VYRDlgListActivateNotification>();
}

VYRNotification* VYRDlgMultiList::GetListSingleClickNotification() const
{
    return notificationOfLetter<VYRDlgListSingleClickNotification>();
}

VYRNotification* VYRDlgMultiList::GetListColumnActivateNotification() const
{
    return notificationOfLetter<VYRDlgListColumnActivateNotification>();
}

VYRNotification* VYRDlgMultiList::GetListCellModifyNotification() const
{
    return notificationOfLetter<VYRDlgListCellModifyNotification>();
}
