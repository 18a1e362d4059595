#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"
#include "VYRDlgListConstants.h"

class VYRDlgCombo;

/// A click on a column's header sorts by that column, and the next one reverses the order.
inline constexpr unsigned long VYRDlgAutoSort = 0x80000;
/// For long lists: only the lines around the visible ones are given to the widgets. Icons are not shown.
inline constexpr unsigned long VYRDlgWindowedDisplay = 0x100000;

enum VYRDlgLstSortOrder : int { VYRDlgLstSortByText, VYRDlgLstSortByNumber, VYRDlgLstSortByFunction };

/// A table, filled column by column. Lines and columns count from 0, and a line keeps its number when the list is
/// sorted. Columns that are shorter than the longest are padded with empty cells at the next update.
class VYRDlgMultiList : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    /// Negative, zero or positive as the first text comes before, with or after the second.
    using Comparison = int (*)(VYRUnicodeString, VYRUnicodeString);

    /// Takes VYRDlgMultiSelection, VYRDlgAutoSort and VYRDlgWindowedDisplay.
    VYRDlgMultiList(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    // ---- Columns

    int GetColumnCount() const;
    /// Later titles stay. The next update makes a column for every title.
    void SetColumnTitles(int count, const VYRUnicodeString* titles);
    /// Leaves `title` alone when the column has none.
    void GetColumnTitle(int column, VYRUnicodeString& title) const;
    /// VYRDlgShow or VYRDlgHide.
    void SetTitlesVisibility(unsigned long visibility);
    unsigned long GetTitlesVisibility() const;

    /// VYRDlgShow or VYRDlgHide. Makes the columns that are missing.
    void SetColumnVisibility(int column, unsigned long visibility);
    /// 0 for a column that does not exist.
    unsigned long GetColumnVisibility(int column) const;

    /// Column `start + i` moves to `order[i]`. Does nothing unless every column ends up in a place of its own. The
    /// widths and the number of the sort column do not move.
    void ReorderColumns(const int* order, int count, int start = 0);

    void SetColumnTextWidth(int column, int characters);
    /// Worked out from the pixel width; -1 while the column has none.
    int GetColumnTextWidth(int column) const;
    /// Shows only when the widths are next worked out, for instance when the list is built or resized.
    void SetColumnPixelWidth(int column, int pixels);
    int GetColumnPixelWidth(int column) const;

    // ---- The preferred size, which is worked out when the list is built

    /// How many columns it covers. With 0, the default, it covers the visible text width instead.
    void SetVisibleColumnCount(int count);
    int GetVisibleColumnCount() const;
    /// In characters, at first 10. Ignored once the list is built.
    void SetVisibleTextWidth(int characters);
    int GetVisibleTextWidth() const;
    /// At first 10. Ignored once the list is built, when the getter tells how many lines fit.
    void SetVisibleLineCount(int count);
    int GetVisibleLineCount() const;

    // ---- Cells. A write makes the columns that are missing, and answers the number of selected lines. A line that
    // does not exist means the column's end. An insertion moves the cells of that column only.

    int GetLineCount() const;
    int SetColumnItem(int column, const VYRUnicodeString& text, int line = -1, unsigned long mode = VYRDlgInsertLines);
    int SetColumnItems(int column, const VYRUnicodeString* texts, int count, int line = -1,
                       unsigned long mode = VYRDlgInsertLines);
    /// An icon of more than 16 pixels either way is left out.
    int SetColumnItem(int column, const VYRUnicodeString& text, const VYRString& icon, int line, unsigned long mode);
    /// The cell shows its text; the combo is only stored. Does nothing for a null combo.
    int SetColumnItem(int column, const VYRUnicodeString& text, VYRDlgCombo* combo, int line, unsigned long mode);
    /// A line that does not exist reads the last one. A text of exactly eight blanks reads as empty.
    void GetColumnItem(int column, VYRUnicodeString& text, int line) const;

    /// Each of the three drops the sorting and cancels an open edit.
    void ClearLine(int line);
    void ClearLine(const int* lines, int count);
    void ClearLine();

    // ---- Order and scrolling

    /// Without a function, VYRDlgLstSortByFunction sorts by text. Takes effect at the next sort.
    void SetColumnSortMethod(int column, VYRDlgLstSortOrder method, Comparison compare = nullptr);
    /// Ascending, or descending when it was ascending. Shows only with the next change of the contents.
    void SortColumn(int column);
    /// From now on the two lists scroll together, and share their order while they have as many lines.
    void Synchronize(VYRDlgMultiList* other);

    /// Scrolls at once. Without VYRDlgWindowedDisplay it takes a line's number and stops one line short of the last
    /// page; with it, a position in the order shown.
    void SetFirstLine(int line);
    /// The position of the top line in the order shown.
    int GetFirstLine() const;

    // ---- Selection

    /// With VYRDlgMultiSelection the lines are added to the selection; without, the first one replaces it. Both answer
    /// the number of selected lines.
    int SetSelect(const int* lines, int count, int notify = 0);
    int SetSelect(int column, const VYRUnicodeString* texts, int count, int notify = 0);
    void ClearSelect();
    int IsSelect(int line) const;
    /// Of the first line with that text.
    int IsSelect(int column, const VYRUnicodeString& text) const;
    int GetSelectCount() const;
    /// In increasing order. Answers how many were written.
    int GetSelect(int* lines, int max) const;
    /// Answers the number of selected lines, even when that is more than `max`.
    int GetSelect(int column, VYRUnicodeString* texts, int max) const;
    /// The column or header that was last clicked; -1 when there is none.
    int GetSelectedColumn() const;

    /// What was under the last press of button 3; -1 for nothing.
    int GetContextualLine() const;
    int GetContextualColumn() const;

    /// While it is on nothing can be selected or edited. Ignored during an edit.
    void SetReadOnlyMode(int readOnly);

    // ---- Editing, which the user starts by clicking a selected line again

    /// At first no column is editable and every line is.
    void SetColumnEditable(int column, int editable);
    void SetRowEditable(int line, int editable);
    /// Opens a field over the cell, locked or not; with `start` 0 it forgets the modified cell. Ignored during an edit,
    /// and until lines that were added have been shown.
    void EditCell(int line, int column, int start = 1);
    /// The cell that is being edited, or was last. Answers 0, with -1 twice, when there is none.
    int GetModifiedCell(int& line, int& column) const;

    VYRNotification* GetListSelectNotification() const;
    /// A double click.
    VYRNotification* GetListActivateNotification() const;
    /// Every press of button 1 in a text column, before the selection changes.
    VYRNotification* GetListSingleClickNotification() const;
    /// A click on the header of GetSelectedColumn.
    VYRNotification* GetListColumnActivateNotification() const;
    VYRNotification* GetListCellModifyNotification() const;
};

#pragma GCC visibility pop
