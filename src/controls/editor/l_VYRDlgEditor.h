#pragma once

#include "VYRDlgEditor.h"
#include "controls/editor/EditorHistory.h"
#include "controls/editor/LinedText.h"
#include "controls/l_VYRDlgControl.h"
#include "x11/WidgetRef.h"

/// An editor holds two texts: the committed one, which the program reads and writes, and the widget's, which the user
/// edits. Enter and the loss of the focus copy the second into the first.
///
/// `widget` is the outermost widget, which in a multi-line editor is the scrolled window. GetBaseWidget gives the text.
class l_VYRDlgEditor : public l_VYRDlgControl {
public:
    using TextCallback = VYRDlgEditor::TextCallback;

    l_VYRDlgEditor(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDlgEditor() override;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Editor || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void UnBuild() override;
    void update(unsigned long flags) override;
    Widget GetBaseWidget(int) const override { return textWidget; }
    void SetSensitivity(unsigned long sensitivity) override { setSensitivityOrUndefined(sensitivity); }
    void focus(XEvent* event) override;
    l_VYRDialog* GetFirstEditable() override;
    void BuildSpeechDlgList(VYRListValVYRDlgSpeechControl* list) override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    void BuildPowerInputFieldList(l_VYRDlgList& fields, int all) override;
    const VYRUnicodeString& GetInputText() override;
    void SetInputText(const VYRUnicodeString& input) override;
    void ActivateInput(void*) override;

    void SetText(const VYRUnicodeString& newText, int notify);
    const VYRUnicodeString& GetText() const;
    void SetIntegerValue(int number, int notify) { setNumber(VYRDlgEditorInteger, number, notify); }
    int GetIntegerValue() const;
    void SetFloatValue(float number, int notify) { setNumber(VYRDlgEditorFloat, number, notify); }
    float GetFloatValue() const;
    void SetValue(double number, int notify) { setNumber(VYRDlgEditorDouble, number, notify); }
    double GetValue() const { return hasStyle(VYRDlgEditorDouble) ? value : 0; }

    int GetLineCount() const { return text.lineCount(); }
    void GetLine(VYRUnicodeString& line, int number) const;
    int SetLine(const VYRUnicodeString& line, int number);
    void ClearLine(int number);

    void SetVisibleTextWidth(int characters);
    int GetVisibleTextWidth() const { return visibleWidth; }
    void SetVisibleTextHeight(int lines);
    int GetVisibleTextHeight() const { return visibleHeight; }
    void SetMaxCharacterWidth(int characters);
    int GetMaxCharacterWidth() const { return maximumLength; }
    int SetFirstLine(int number);
    int GetFirstLine();
    int SetFirstColumn(int position);
    int GetFirstColumn() const { return firstColumn; }
    void SetColor(unsigned char red, unsigned char green, unsigned char blue);

    void SetSelection(int start, int end);
    void GetSelection(int& start, int& end) const;

    void SetVerifyCallback(TextCallback function, void* data) { verifyCallback = {function, data}; }
    void SetInputCallback(TextCallback function, void* data) { inputCallback = {function, data}; }
    void SetWcsManagement(unsigned char on) { wantsWideCharacters = on; }

    /// The history has no pop-up list: it is only walked.
    void OpenStackList(BPoint&) {}

    // For the keyboard filter.
    void StackUpAction() override;
    void StackDownAction() override;
    bool swapsReturn() const override { return shiftEnterActive; }
    bool navigatesViewer() const override { return quickEditMode; }
    void SetAdditionalKeystrokesToGetFocus(const unsigned long* keys, int count);
    bool IsKeystrokeToSteal(unsigned int keysym, unsigned int state) const override;
    /// Return and Shift+Return change roles.
    bool shiftEnterActive = false;
    /// The navigation keys confirm the dialog and go to the viewer.
    bool quickEditMode = false;

    /// Turns what the locale cannot encode into hyphens.
    static void FormatStringForWindows(VYRUnicodeString& content);

private:
    static constexpr Dirty::Bits TextDirty = 0x40;
    static constexpr Dirty::Bits WidthsDirty = 0x1000;
    static constexpr Dirty::Bits SelectionDirty = 0x2000;
    static constexpr Dirty::Bits MaximumLengthDirty = 0x1000000;
    static constexpr Dirty::Bits FirstColumnDirty = 0x2000000;
    static constexpr Dirty::Bits FirstLineDirty = 0x8000000;
    static constexpr Dirty::Bits ScrollBarsDirty = 0x10000000;
    static constexpr Dirty::Bits ColourDirty = 0x20000000;

    struct Callback {
        TextCallback function = nullptr;
        void* data = nullptr;
    };
    struct Range {
        int start, end;
        bool isOrdered() const { return start >= 0 && start <= end; }
        bool operator==(const Range&) const = default;
    };

    bool isMultiLine() const { return hasStyle(VYRDlgEditorMultiLine); }
    bool isWritableLine() const { return !hasStyle(VYRDlgEditorMultiLine | VYRDlgEditorReadOnly); }
    bool isPassword() const { return hasStyle(VYRDlgEditorPassword); }
    bool isReplaying() const { return GetAPIObject() && GetAPIObject()->IsReplay(); }
    /// Whether the user has changed the widget since the program wrote it or a value was committed.
    bool isEdited() const { return widgetText != settledText; }

    // Texts and values
    void textChanged();
    void setNumber(unsigned long kind, double number, int notify);
    void WriteDouble();
    void UpdateStack();
    void UpdateEditor(const VYRUnicodeString& recalled);

    // Widgets
    x11::Args textArguments() const;
    void createScrolledText();
    void listen();
    void rereadSelection();
    void applyEditorSensitivity();
    void writeWidget(const VYRUnicodeString& content);
    void pushText();
    void applyWidths();
    void applySize();
    void measureVisibleText();
    void applyScrollBars();
    bool needsHorizontalBar() const;
    int linesWithoutHorizontalBar() const;
    int widestLineWidth(int first, int count) const;
    /// The line at the top of the view.
    int topLine() const;
    int textRoom(const char* size, const char* margin) const;
    void applyScrolling();
    void showFirstLine();
    void applyColour();

    // Input
    void editorModifyVerify(XmTextVerifyCallbackStruct* change);
    void editorModifyVerifyWcs(XmTextVerifyCallbackStructWcs* change);
    void replaceInitialSelection(XmTextVerifyCallbackStruct& change);
    bool admit(VYRUnicodeString candidate);
    bool passesTest(const VYRUnicodeString& candidate) const;
    void editorValueChanged();
    void editorActivate(int enter);
    bool commitValue(bool enter);
    bool commitText(bool enter);
    void editorSelChangeEH(XEvent* event);
    void editorSelChange(int button1);
    bool SelectionChanged();
    std::optional<Range> selectedInWidget() const;
    Range selectionOrCursor() const;
    void highlightSelection();
    void gainFocus();

    LinedText text;
    /// What the widget reads, or would read without the stars of a password.
    VYRUnicodeString widgetText;
    /// widgetText when the program last wrote it, or when it was last committed.
    VYRUnicodeString settledText;
    double value = 0;

    int visibleWidth = 10;
    int visibleHeight = 1;
    int maximumLength = 0x7fffffff;
    int firstLine = 0;
    int firstColumn = 0;
    /// The scrolling that has been asked for and needs a window.
    Dirty::Bits awaitsWindow = 0;
    /// Listens for the first exposure while some scrolling awaits the window.
    x11::Bindings::Id windowWait = 0;
    /// As "#rrggbb"; empty for the standard one.
    std::string colour;

    Callback verifyCallback, inputCallback;
    std::vector<std::uint32_t> extraFocusKeys;

    /// Multi-line and password editors have none.
    std::optional<EditorHistory> history;
    /// The text came out of the history, perhaps formatted anew, and is not to go back in.
    bool textIsRecalled = false;

    /// An end of -1 stands for the end of the text.
    Range selection{0, -1};
    bool initialSelectionPending = true;
    bool middleButtonPressed = false;
    bool hasFocus = false;
    bool showsUndefined = false;
    bool programWrites = false;
    bool wantsWideCharacters = false;
    bool wideCharacters = false;

    x11::WidgetRef textWidget, horizontalBar, verticalBar;
};
