#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"
#include "VYRDlgListConstants.h"

/// A list of one column of texts. Lines count from 0.
///
/// Dragging a line ten pixels sends the drag-button notification, and GetContextualLine then tells which.
class VYRDlgSelectorList : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    /// Takes VYRDlgMultiSelection, with which Control+A selects every line.
    VYRDlgSelectorList(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    int GetSelectCount() const;
    int IsSelect(int line) const;
    /// Asks the first line with this text.
    int IsSelect(const VYRUnicodeString& text) const;
    /// Both write at most `max` lines, and answer how many are selected.
    int GetSelect(int* lines, int max) const;
    int GetSelect(VYRUnicodeString* texts, int max) const;
    void ClearSelect();
    /// Both add to a multiple selection, and answer how many lines are selected. A single selection is replaced, and
    /// takes only a count of 1. A text selects every line that has it.
    int SetSelect(const int* lines, int count, int notify = 0);
    int SetSelect(const VYRUnicodeString* texts, int count, int notify = 0);

    // The size in characters and lines, 10 by 10 at first. It counts only before the list is shown.
    int GetVisibleTextWidth() const;
    void SetVisibleTextWidth(int characters);
    int GetVisibleTextHeight() const;
    void SetVisibleTextHeight(int lines);

    // Scrolling. The setters ignore negative values, and answer the value in force.
    int GetFirstLine() const;
    int SetFirstLine(int line);
    int GetFirstColumn() const;
    int SetFirstColumn(int column);

    /// The line under the last press of button 3, single selection or drag; -1 for none.
    int GetContextualLine() const;
    /// Where a line is inside the list. Answers 0 when it is not in view.
    int GetItemRect(int line, DRECT& rect) const;

    int GetLineCount() const;
    /// Answers for the last line when the index is out of range.
    void GetLine(VYRUnicodeString& text, int line) const;
    /// Inserts before `index` and answers it; when that is no line, appends and answers the new number of lines. The
    /// only flag is VYRDlgReplaceLines. Outside capture and replay an empty text becomes eight blanks.
    int SetLine(const VYRUnicodeString& text, int index = -1, unsigned long flags = 0);
    int SetLine(const VYRUnicodeString* texts, int count, int index = -1, unsigned long flags = 0);
    /// Indexes name the lines as they are before the call.
    void ClearLine(int line);
    void ClearLine(const int* lines, int count);
    void ClearLine();

    VYRNotification* GetListSelectNotification() const;
    /// On a double click.
    VYRNotification* GetListActivateNotification() const;
    /// Button 1 is pressed, before the selection changes.
    VYRNotification* GetListSingleClickNotification() const;
};

#pragma GCC visibility pop
