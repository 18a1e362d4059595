#pragma once

#include "application/ListTracking.h"
#include "controls/l_VYRDlgControl.h"
#include "controls/multilist/MultiListModel.h"
#include "x11/WidgetRef.h"

/// The widgets are a drawing area that holds the scroll bar "vsb", the cell editor, and a scrolled window in which the
/// columns move sideways. The model is the truth: every column shows the same first line and the same selection because
/// the letter puts them there, and handles the mouse itself.
class l_VYRDlgMultiList : public l_VYRDlgControl, public ListTracking {
public:
    l_VYRDlgMultiList(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDlgMultiList() override;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::MultiList || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;
    void threeButtonSecondaryHandler(XButtonEvent* event) override;
    void Motion(XEvent*) override {}
    void selectAllLines() override;
    bool hasNavigationActions() const override { return true; }

    bool isTrackingScroll() const override { return specialNameMode; }
    void onScrollStart() override {}
    void onScroll() override {}
    void onScrollStop() override;
    void onExpose(int column) override;
    void setVerticalScrollBarPosition(int redraw) override;

    // The operations of VYRDlgMultiList.

    int GetColumnCount() const { return model.columnCount(); }
    void SetColumnTitles(int count, const VYRUnicodeString* texts);
    void GetColumnTitle(int column, VYRUnicodeString& text) const;
    void SetTitlesVisibility(unsigned long visibility);
    unsigned long GetTitlesVisibility() const { return titlesVisibility; }
    void SetColumnVisibility(int column, unsigned long visibility);
    unsigned long GetColumnVisibility(int column) const;
    void ReorderColumns(const int* order, int count, int start);

    void SetColumnTextWidth(int column, int characters);
    int GetColumnTextWidth(int column) const;
    void SetColumnPixelWidth(int column, int pixels);
    int GetColumnPixelWidth(int column) const;
    void SetVisibleColumnCount(int count) { visibleColumnCount = count; }
    int GetVisibleColumnCount() const { return visibleColumnCount; }
    void SetVisibleTextWidth(int characters) { setBeforeBuild(visibleTextWidth, characters); }
    int GetVisibleTextWidth() const { return visibleTextWidth; }
    void SetVisibleLineCount(int count) { setBeforeBuild(visibleLineCount, count); }
    int GetVisibleLineCount() const { return visibleLineCount; }

    int GetLineCount() const { return model.lineCount(); }
    int SetColumnItems(int column, const VYRUnicodeString* texts, int count, int line, unsigned long mode);
    int SetColumnItem(int column, const VYRUnicodeString& text, const VYRString& icon, int line, unsigned long mode);
    int SetColumnItem(int column, const VYRUnicodeString& text, VYRDlgCombo* combo, int line, unsigned long mode);
    void GetColumnItem(int column, VYRUnicodeString& text, int line) const;
    void DelLine(const int* lines, int count);
    void Clear();

    void SetColumnSortMethod(int column, VYRDlgLstSortOrder method, VYRDlgMultiList::Comparison compare);
    void SortColumn(int column);
    void Synchronize(l_VYRDlgMultiList* other);
    void SetFirstLine(int line);
    int GetFirstLine() const { return requestedFirstLine.value_or(_topItemPosition); }

    int SetSelect(const int* lines, int count, int notify);
    int SetSelect(int column, const VYRUnicodeString* texts, int count, int notify);
    void ClearSelect();
    int IsSelect(int line) const { return model.isSelected(line); }
    int IsSelect(int column, const VYRUnicodeString& text) const;
    int GetSelectCount() const { return model.selectedCount(); }
    int GetSelect(int* lines, int max) const;
    int GetSelect(int column, VYRUnicodeString* texts, int max) const;
    int GetSelectedColumn() const { return selectedColumn; }
    int GetContextualLine() const { return contextual.line; }
    int GetContextualColumn() const { return contextual.column; }
    void SetReadOnlyMode(int on);

    void SetColumnEditable(int column, int editable);
    void SetRowEditable(int line, int editable);
    int IsColumnEditable(int column) const;
    int IsRowEditable(int line) const;
    void EditCell(int line, int column, int start);
    int GetModifiedCell(int& line, int& column) const;

    // The key actions of a windowed list. Both take 1 for down and -1 for up.
    void moveCurrentLine(int step, bool extend);
    void turnPage(int step);

private:
    static constexpr int none = MultiListModel::none;

    struct Changed {
        enum : Dirty::Bits {
            Titles = Dirty::Title,
            Contents = 0x40,
            VisibleSize = 0x1000,
            Selection = 0x2000,
            NewColumns = 0x40000,
            FirstLine = 0x8000000,
            TextWidths = 0x20000000,
            ColumnVisibility = 0x40000000,
            ColumnOrder = 0x80000000,
            Arrangement = Titles | NewColumns | TextWidths | ColumnVisibility | ColumnOrder,
            Anything = Arrangement | Contents | VisibleSize | Selection | FirstLine,
        };
    };

    /// How the last selection came about. Records hold the values.
    enum class Origin : signed char { Program = -1, Mouse = 0, Keyboard = 1 };
    enum class ResizeStep : char { Start = 'S', Move = 'M', Commit = 'C', Fit = 'D' };

    struct CellPlace {
        int line = none, column = none;
        bool operator==(const CellPlace&) const = default;
    };
    struct Attachment {
        bool needsBoard = false;
        Pixmap icon = None;
        const VYRDlgCombo* combo = nullptr;
    };
    struct Width {
        int characters = none, pixels = none;
    };
    /// A text column has a list, an icon column a board.
    struct ColumnWidgets {
        x11::WidgetRef form, header, list, board, separator;
        /// The position that the board's first row shows; none when its labels have to be made anew.
        int boardTop = none;
        bool boardWasExposed = false;

        Widget body() const { return board ? board : list; }
    };
    /// A press of button 1 that has not been released yet.
    struct Press {
        bool repeatsClick = false;
        /// The lines that are dragged over get this state.
        bool selects = true;
        /// What stays selected outside the dragged range.
        std::vector<int> keptLines;
        CellPlace editCandidate;
    };
    struct Click {
        Time time = 0;
        DPOS place{none, none};
    };

    bool isWindowed() const { return hasStyle(VYRDlgWindowedDisplay); }
    bool isMultiple() const { return hasStyle(VYRDlgMultiSelection); }
    bool isCapturingOrReplaying() const;

    // Contents
    const VYRUnicodeString& storedForm(const VYRUnicodeString& text) const;
    int writeCells(int column, std::span<const VYRUnicodeString> texts, Attachment attachment, int line,
                   unsigned long mode);
    void buildNewColumnsIfNecessary(int column);
    void keepEqualColumnSizes();
    void sort();

    // Widgets and sizes
    void createFrame();
    void releasePagingKeys();
    void manageNewColumns();
    void buildColumn(int column);
    void createList(int column);
    void setColumnCallbacks(int column);
    /// The column that a header, separator, list, board or label belongs to, or none.
    int columnOf(Widget part) const;
    void applyTitles();
    void attachColumns();
    void setBeforeBuild(int& setting, int value);
    Width& widthOf(int column);
    int setColumnSize(int column);
    int computeMinWidth(int column) const;
    int naturalWidth(int column) const;
    int preferredColumnsWidth();
    int totalColumnsWidth();
    void computeSize();
    void resizeBaseWgt();
    void resizeClipArea();
    void updateNumberOfVisibleLineCount();
    int rowHeight() const;
    int bodyHeight() const;
    int scrollBarSpacing() const;
    Widget clipWindow() const;
    static BSize extentOf(const VYRUnicodeString& text, XmRenderTable font);
    static int textWidth(const VYRUnicodeString& text);

    // Icon columns
    void rebuildGraphicColumn(int column);
    void buildGraphicColumn(int column);
    void createLabels(int column, int position);
    void colourLabels(int column);
    void showIconColumns();
    void GmouseButton1(int column, int position, const XButtonEvent& event);
    void selectByIcon(int column, int position, unsigned state);

    // What the widgets show
    /// Runs the list's own part of the update now.
    void applyChanges(Dirty::Bits bits = 0);
    void applyOwnChanges();
    void buildStandardColumn(int column);
    void fillWindow(int column);
    void showSelection();
    /// The 1-based item of a Motif list that shows a position, and back.
    int itemAt(int position) const;
    int positionOfItem(int item) const;
    /// May lie beyond the lines.
    int positionAt(int y) const;

    // Scrolling
    int lastFirstLine() const { return std::max(model.lineCount() - visibleLineCount, 0); }
    bool isVisible(int position) const;
    void applyFirstLine();
    /// Icon columns wait for the end of a drag.
    void scrollTo(int position, bool final = true);
    void makeVisible(int position);
    void showFirstLine(bool final);
    void scrollBarMoved(int value, bool final);
    void MoveVerticalScrollbar(int position);
    void resetScrollBar();
    void followList(Widget list);
    void listenToWheel(Widget target);

    // Selection, mouse and keys
    int endSetSelect(int notify);
    void selectOnly(int position);
    void selectRange(int from, int to, bool on = true);
    bool sendSelection(Origin how);
    void sendSelectionDirectly();
    void mouseButton1(Widget body, XEvent* event, Boolean* continueDispatch);
    void pressButton1(Widget body, const XButtonEvent& event);
    void dragSelectionTo(int position);
    void releaseButton1(const XButtonEvent& event);
    bool repeatsLastClick(const XButtonEvent& event) const;
    static bool isDoubleClickTime(Time earlier, const XButtonEvent& event);
    void listDBClick(int position);
    void listSingleSelected(Widget list, XmListCallbackStruct* call);
    void listMultipleSelected(Widget list, XmListCallbackStruct* call);
    void keyPressed(Widget list, XEvent*);
    void SendDifferNotif();
    void focusColumn(int column);
    void headerPressed(Widget header, void*);
    void SetContextualLine(int line);

    // Resizing a column
    void resizeColumn(Widget separator, XEvent* event);
    void HandleColumnResize(int column, int pointerX, ResizeStep step);
    void invertLine(int x) const;

    // Editing
    bool isEditing() const { return editor; }
    void createEditor();
    void placeEditor();
    void editorKeyPressed(Widget, XEvent* event, Boolean* continueDispatch);
    void editorActivate();
    void editorCancel();
    void closeEditor();

    // Capture and replay
    void saveSelection(VYRMarshal& stream);
    void restoreSelection(VYRMarshal& stream, const char* notificationName);
    void selectRecordedLines(VYRMarshal& stream, int count, const char* notificationName);
    void selectByFirstColumn(VYRMarshal& stream, int count);
    void restoreColumnActivate(VYRMarshal& stream);
    void restoreCellModify(VYRMarshal& stream);
    void restoreContextualLine(VYRMarshal& stream);
    VYRUnicodeString readReplayText(VYRMarshal& stream) const;
    void LineNotFoundOnReplay(const std::vector<VYRUnicodeString>& recorded, int dumpedLineCount) const;
    static void SortieMultiList(int rc);

    MultiListModel model;
    /// These four may be longer than the model has columns or lines.
    std::vector<VYRUnicodeString> titles;
    std::vector<Width> widths;
    std::vector<char> editableColumns{false}, editableLines;
    bool titlesWereSet = false;
    unsigned long titlesVisibility = VYRDlgShow;
    std::vector<l_VYRDlgMultiList*> synchronizedLists;
    /// Icon columns then stay blank until they are first exposed.
    bool specialNameMode = false;
    bool readOnly = false;

    int visibleTextWidth = 10, visibleLineCount = 10, visibleColumnCount = 0;
    /// The position of the first visible line.
    int _topItemPosition = 0;
    /// What SetFirstLine was given, until it is applied.
    std::optional<int> requestedFirstLine;
    /// A key may have scrolled keyedList, which the other columns have to follow.
    bool _needToSynchronizeTopItems = false;
    x11::WidgetRef keyedList;

    x11::WidgetRef vsb, mainSwindow, mainForm, editor;
    std::vector<ColumnWidgets> views;
    int headerHeight = 1, scrollBarWidth = 0, measuredTextHeight = 0;
    bool applyingChanges = false;

    int selectedColumn = none;
    Origin origin = Origin::Mouse;
    bool selectionNotificationPending = false;
    /// Positions: where the selection last moved to, and where a range starts.
    int currentLine = none, anchorLine = none;
    int firstLineAtSelection = 0;
    std::optional<Press> _button1Pressed;
    Click lastClick;
    Time lastTitleClickTime = 0, lastSeparatorClickTime = 0;
    CellPlace contextual, modified;

    /// While a separator is dragged: where it was taken hold of, and how far it has moved.
    struct SeparatorDrag {
        int grip = 0, distance = 0;
    };
    std::optional<SeparatorDrag> separatorDrag;
};

// For use from a debugger. They print the pointer's position in a widget, and a widget's size.
void coutXY(Widget widget);
void coutWH(Widget widget);
