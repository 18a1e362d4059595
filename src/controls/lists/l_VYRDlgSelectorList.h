/*
 * Declares the letter behind VYRDlgSelectorList, which keeps the lines and their marks itself
 * rather than in the Motif widget. Programs can therefore fill and select before any widget
 * exists, and changes to lines or marks raise dirty bits through invalidate. Public selection
 * calls go through beginSelecting, select and finishSelecting in that order. SaveState and
 * RestoreState carry the selection through a recording by text, not by index.
 */
#pragma once

#include "VYRDlgSelectorList.h"
#include "controls/l_VYRDlgControl.h"
#include "x11/WidgetRef.h"

/// `widget` is the scrolled window; GetBaseWidget gives the list inside it.
class l_VYRDlgSelectorList : public l_VYRDlgControl {
public:
    l_VYRDlgSelectorList(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::SelectorList || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;
    // The argument is ignored: children and callers get the list whichever number they ask for.
    Widget GetBaseWidget(int) const override { return list; }
    void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* out) override { addToSpeechList(out, "VYRDlgSelectorList"); }
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;
    void threeButtonSecondaryHandler(XButtonEvent* event) override;
    void Motion(XEvent* event) override;
    void selectAllLines() override;

    // Differs from the number of marks just while a replayed count is set.
    int GetSelectCount() const { return replayedCount.value_or(selectedCount); }
    int IsSelect(int line) const;
    // An unknown text is located at noLine, which names no line and so gives 0.
    int IsSelect(const VYRUnicodeString& text) const { return IsSelect(locate(text)); }
    int GetSelect(int* indexes, int max) const;
    int GetSelect(VYRUnicodeString* texts, int max) const;
    void ClearSelect();
    int SetSelect(const int* indexes, int count, int notify);
    int SetSelect(const VYRUnicodeString* texts, int count, int notify);

    int GetVisibleTextWidth() const { return visibleWidth; }
    // Widths below 1 are ignored, so the stored value stays at least 1.
    void SetVisibleTextWidth(int characters) { visibleWidth = characters < 1 ? visibleWidth : characters; }
    int GetVisibleTextHeight() const { return visibleHeight; }
    void SetVisibleTextHeight(int count) { visibleHeight = count < 1 ? visibleHeight : count; }
    int GetFirstLine();
    int SetFirstLine(int line);
    int GetFirstColumn() const { return firstColumn; }
    int SetFirstColumn(int column);
    // Gives noLine when there is none, as after a replayed drag that began outside the lines.
    int GetContextualLine() const { return contextualLine; }
    int GetItemRect(int line, DRECT& bounds) const;

    int GetLineCount() const { return static_cast<int>(lines.size()); }
    void GetLine(VYRUnicodeString& text, int line) const;
    int SetLine(const VYRUnicodeString* texts, int count, int index, unsigned long flags);
    void DelLine(const int* indexes, int count);
    void Clear();

private:
    // These bits are combined with the base's in one set of flags, so a new one must differ from
    // all of those as well as from its neighbours here.
    static constexpr Dirty::Bits LinesDirty = 0x40;
    static constexpr Dirty::Bits SelectionDirty = 0x2000;
    static constexpr Dirty::Bits FirstColumnDirty = 0x2000000;
    static constexpr Dirty::Bits AppendedLinesDirty = 0x4000000;
    static constexpr Dirty::Bits FirstLineDirty = 0x8000000;
    static constexpr int noLine = -1;

    // The mark travels with its text, so inserting or removing lines needs no renumbering of the
    // selection.
    struct Line {
        VYRUnicodeString text;
        bool selected = false;
    };

    bool isMultiple() const { return hasStyle(VYRDlgMultiSelection); }
    // The first line with exactly this text, or noLine.
    int locate(const VYRUnicodeString& text) const;
    /// The first `max` of them.
    std::vector<int> selectedLines(int max) const;
    // Changes the mark and the count but raises no dirty bit; that is left to the caller, through
    // selectionChanged.
    void select(int line);
    void unselectAll();
    // On false the caller must return without selecting or finishing.
    bool beginSelecting(const void* array, int count);
    // Marks the selection dirty, sends the notification if asked, and returns the number of marked
    // lines.
    int finishSelecting(int notify);
    // Clears replayedCount, so a replay has to set that afterwards.
    void selectionChanged();

    // Widgets
    void createList();
    void listen();
    void applyLines();
    void applySelection();
    void applyScrolling();

    // Input
    int lineAt(int x, int y, Window window) const;
    void notePress(XEvent* press);
    void takeSelectionOfList();
    void listSingleSelected();
    void listMultipleSelected();
    void listDBClickCB(XmListCallbackStruct* call);
    void listDBClick(int x, int y, Window window);

    // Replay
    void restoreSelection(VYRMarshal& stream);
    void restoreDrag(VYRMarshal& stream);
    // Takes its text by value because the replacement is made in place, and the recorded form is
    // still needed for messages.
    VYRUnicodeString replayedText(VYRUnicodeString recorded) const;
    // Returns to its caller, which goes on after it.
    void failForLine(const char* role, const VYRUnicodeString& recorded) const;

    std::vector<Line> lines;
    // Always the number of marked lines. Whatever sets, clears or removes a mark has to adjust it:
    // selectedLines stops at this count, and one too low would cut the selection short.
    int selectedCount = 0;
    /// The count of a replayed selection, which stands until the next change even if several texts named one line.
    std::optional<int> replayedCount;
    // An index that is not moved when lines come or go, so it has to be checked before it is used.
    int contextualLine = noLine;
    int pressedLine = noLine;

    int visibleWidth = 10, visibleHeight = 10;
    int firstLine = 0, firstColumn = 0;

    x11::WidgetRef list;
};

/// Fails the replay. It returns.
void SortieSelectorList(int rc);
