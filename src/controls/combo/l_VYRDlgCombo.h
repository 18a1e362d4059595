/*
 * Declares a combo box whose state is a list of lines, the index of the selected one and the entry
 * in its field, shown through one of several widget layouts that the style bits pick. User events
 * and replayed records change that state first; choose() then marks SelectionDirty and calls
 * update(0) before it notifies the program. Palettes show pictures instead of a text list and
 * rebuild their rows when the drop-down is next sized. Program callbacks may destroy the combo, so
 * methods that notify hold a KeepAlive or test the result before they go on.
 */
#pragma once

#include "VYRDlgCombo.h"
#include "controls/combo/ComboItem.h"
#include "controls/l_VYRDlgControl.h"
#include "x11/WidgetRef.h"

/// `widget` is a form around field and list, a board around field and arrow, or the option menu.
class l_VYRDlgCombo : public l_VYRDlgControl {
public:
    l_VYRDlgCombo(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Combo || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void UnBuild() override;
    void widgetDestroyed() override;
    void update(unsigned long flags) override;
    void unmanage() override;
    Widget GetBaseWidget(int which) const override { return which && field ? field.get() : widget; }
    void GetRectDimensions(int* x, int* y, int* height, int* width) override;
    void GetRectDimensions(DRECT* dimensions) override;
    void SetSensitivity(unsigned long sensitivity) override { setSensitivityOrUndefined(sensitivity); }
    l_VYRDialog* GetFirstEditable() override { return isEditable() && isShownAndEnabled() ? this : nullptr; }
    void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* out) override { addToSpeechList(out, "VYRDlgCombo"); }
    void focus(XEvent* event) override;
    void CloseCombo() override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    // With no selection this answers 0, the same as for a selected first line. Code that must tell
    // the two apart reads `selection` and compares it with noLine.
    int GetSelect() const { return std::max(selection, 0); }
    void ClearSelect();
    int SetSelect(int index, int notify);
    int SetSelect(const VYRUnicodeString& text, int notify);
    int SetSelect(double value, int notify);
    int Locate(const VYRUnicodeString& text) const;

    int GetVisibleTextWidth() const { return visibleWidth; }
    void SetVisibleTextWidth(int characters) { setSize(visibleWidth, characters); }
    int GetVisibleTextHeight() const { return visibleHeight; }
    void SetVisibleTextHeight(int count) { setSize(visibleHeight, count); }
    // Follows visibleWidth until a width of its own is set: with the initial values it answers 10.
    int GetDropDownTextWidth() const { return dropDownWidth == unset ? visibleWidth : dropDownWidth; }
    void SetDropDownTextWidth(int characters) { setSize(dropDownWidth, characters); }

    int GetLineCount() const { return static_cast<int>(lines.size()); }
    /// Null when the index is out of range.
    const ComboItem* GetComboItem(int index) const;
    void getCaption(VYRUnicodeString& text, int index) const;
    double getValue(int index) const;

    int setTexts(const VYRUnicodeString* texts, int count, int index, unsigned long flags);
    int setValues(const double* values, int count, int index, unsigned long flags);
    /// For a line with a picture.
    int setSample(ComboItem item, int index, unsigned long flags);
    void DelLine(const int* indexes, int count);
    void Clear();

    void getFieldText(VYRUnicodeString& text) const;
    void setFieldText(const VYRUnicodeString& text);
    double getFieldValue() const { return holdsValues() ? fieldValue : 0; }
    void setFieldValue(double value);
    void ClearField();

    void VYRDlgComboUp() { step(-1); }
    void VYRDlgComboDown() { step(1); }

private:
    static constexpr Dirty::Bits LinesDirty = 0x40;
    static constexpr Dirty::Bits SizesDirty = 0x1000;
    static constexpr Dirty::Bits SelectionDirty = 0x2000;
    static constexpr Dirty::Bits FieldDirty = 0x80000000;
    // Must stay outside the valid indexes, as GetComboItem(noLine) has to be null. The replay of
    // old records also uses it as the lower bound of a computed index.
    static constexpr int noLine = -1;
    static constexpr int unset = -1;
    // Width kept free at the right of a closed palette, so that the picture doesn't run under the
    // arrow.
    static constexpr int arrowSide = 17;
    /// Around the picture of a palette's line.
    static constexpr int sampleMargin = 3;

    /// A line of an open palette. It has no text label for an empty caption.
    struct Row {
        x11::WidgetRef icon, text;
        // Shared with the line, so the pixmaps a label shows outlive a reset of the line's own
        // picture until the rows are rebuilt.
        std::shared_ptr<const ComboPicture> picture;
    };
    struct RecordedLine;
    // Decides between duplicates. With the values 5, 5, a replayed selection takes First, index 0,
    // and a typed entry takes Last, index 1.
    enum class Match { First, Last };

    bool dropsDown() const { return hasStyle(VYRDlgComboDropDown); }
    bool isOptionMenu() const { return hasStyle(VYRDlgComboOptionStyle); }
    bool isPalette() const { return hasStyle(VYRDlgCmbColor | VYRDlgCmbLineType | VYRDlgCmbBitmap); }
    bool isEditable() const { return hasStyle(VYRDlgComboKeyboardEntry); }
    bool holdsValues() const { return hasStyle(VYRDlgComboDouble); }

    // Lines
    int SetLine(std::vector<ComboItem> added, int index, unsigned long flags);
    int lineWith(const VYRUnicodeString& text, Match match) const;
    int lineWith(double value, Match match) const;
    VYRUnicodeString shownText(int index) const;
    void setSize(int& size, int wanted);

    // Widgets
    static x11::Args shellResources();
    void createAlwaysDown();
    void createDropDown();
    void createOptionMenu();
    void createField(x11::Args resources);
    void createList(Widget parent, x11::Args resources);
    void measure();
    int listRows() const;
    void measureList();
    void measureOptionMenu(int extraHeight);
    void releasePopups();
    void applyLines();
    void rebuildOptionButtons();
    void followOptionMenu();
    void applyComboSensitivity();
    void applyField();
    void applySelection();
    void showField();
    int fieldInset() const;
    void fitOptionMenu();
    void layOutField();

    // The drop-down
    void arrowPressed();
    void popupCombo();
    void popdownCombo();
    void closeOwnDropDown();
    void sizeDropDown();

    // Palettes
    void createPalette();
    int ComputeMaximumLineTypeLength() const;
    void linesOfPaletteChanged();
    void drawSample(ComboItem& item) const;
    // Leaves rowsAreStale alone; sizeDropDown() calls this when the flag is set and clears it
    // afterwards.
    void BuildGraphicList();
    Row buildComboItem(int index, int y, int height);
    void fitRows();
    void EnterLeaveItem(int index, const XEvent& event);
    /// Shows the selected line's picture in the closed combo, and answers its width with the margins; 0 for none.
    int SelectGraphicList();

    // Input
    /// Shows a choice of the user at once. False when the combo is dying afterwards.
    bool choose(int index, bool notify = true);
    void step(int direction);
    void listSelected(XmListCallbackStruct* call);
    void comboModifyVerify(XmTextVerifyCallbackStruct* change);
    void entryChanged(bool losingFocus);
    void announceEntry(const VYRUnicodeString& text);

    // Capture and replay
    int recordedKind() const;
    void saveSelectedLine(VYRMarshal& stream);
    VYRUnicodeString capturedCaption(VYRUnicodeString text);
    void restoreEntry(VYRMarshal& stream);
    void restoreValue(VYRMarshal& stream);
    void restoreCaptionOnly(VYRMarshal& stream);
    void restoreLine(VYRMarshal& stream);
    std::vector<int> bestMatches(const RecordedLine& recorded) const;
    void LineNotFoundOnReplay(const char* description) const;

    std::vector<ComboItem> lines;
    // Check it with GetComboItem() before using it as an index into `lines`.
    int selection = noLine;
    // The last accepted entry, not what is being typed. entryChanged() compares the field's
    // contents with it to decide whether to notify.
    VYRUnicodeString fieldText;
    double fieldValue = 0;
    /// What the field reads as, while the user types.
    double typedValue = 0;

    int visibleWidth = 10, visibleHeight = unset, dropDownWidth = unset;
    BSize fieldSize;
    int listHeight = 0;
    // Turns a width in characters into pixels for the drop-down: at 8 pixels, 10 characters ask
    // for 80, but a combo 120 wide still gets 120.
    int pixelsPerCharacter = 0;
    // The sample width that captioned line types share at least; a change to it drops their drawn
    // pictures.
    int largestPattern = 0;

    // While set, the closed palette shows no picture, and entryChanged() ignores a field nobody
    // has typed in.
    bool fieldBlanked = false;
    bool firstFocusPending = true;
    // Set by comboModifyVerify() once a change is accepted, and taken back to false by
    // entryChanged(), so that one burst of typing is examined once.
    bool modifiedByTyping = false;
    // While set, comboModifyVerify() lets changes to the field pass without checking or announcing
    // them.
    bool programWrites = false;
    // Set before XtPopup, so that a close during the pop-up callbacks is noticed when XtPopup
    // returns.
    bool dropDownOpen = false;

    x11::WidgetRef field, arrow, list, shell, pullDown;
    std::vector<x11::WidgetRef> optionButtons;
    x11::WidgetRef iconLabel, paletteWindow, rowBoard;
    std::shared_ptr<const ComboPicture> shownPicture;
    // Kept apart from the line, because the picture can stay on show after its line is no longer
    // selected.
    int shownPictureWidth = 0;
    std::vector<Row> rows;
    // Lets many changes to the lines cost a single rebuild, at the next opening.
    bool rowsAreStale = true;
};

/// Fails the replay. It returns.
void SortieCombo(int rc);
