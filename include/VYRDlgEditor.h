#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"

inline constexpr unsigned long VYRDlgEditorReadOnly = 0x4000000;
/// In a document with MDI children, the editor takes keys that are typed while no text field has the focus.
inline constexpr unsigned long VYRDlgEditorKeystrokeThief = 0x10000000;

/// Free text on several lines, with scroll bars as they are needed. The next three go with it.
inline constexpr unsigned long VYRDlgEditorMultiLine = 0x80000;
inline constexpr unsigned long VYRDlgEditorWrap = 0x100000;
inline constexpr unsigned long VYRDlgEditorNoScrollBar = 0x8000000;
/// Has no effect.
inline constexpr unsigned long VYRDlgEditorNoCarriageReturn = 0x20000000;

/// One line that shows stars. Its text is kept out of the history, of records and of the status bar.
inline constexpr unsigned long VYRDlgEditorPassword = 0x40000;

// The kind of a one-line editor, which is checked key by key. With none, or with several, it takes any text.
inline constexpr unsigned long VYRDlgEditorInteger = 0x200000;
inline constexpr unsigned long VYRDlgEditorFloat = 0x400000;
/// An SI value, shown and typed in the control's unit.
inline constexpr unsigned long VYRDlgEditorDouble = 0x20000;
inline constexpr unsigned long VYRDlgEditorNumerical = 0x1000000;
inline constexpr unsigned long VYRDlgEditorAlphabetical = 0x800000;
inline constexpr unsigned long VYRDlgEditorAlphanumerical = 0x2000000;

/// A field for a text or a number. The getters answer what was last committed, by Enter or by leaving the field.
///
/// In a one-line editor Up and Down recall the last 20 values of the editors of that name. With the sensitivity
/// VYRDlgUndefined the field is empty and the value is kept. Operations meant for another kind do nothing or answer 0.
class VYRDlgEditor : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    using TextCallback = int (*)(const VYRUnicodeString& text, void* data);

    VYRDlgEditor(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// Ignored by a VYRDlgEditorDouble.
    void SetText(const VYRUnicodeString& text, int notify = 0);
    /// A number that the program has set ends in a blank and its unit's symbol, which may be empty.
    const VYRUnicodeString& GetText() const;

    void SetIntegerValue(int value, int notify = 0);
    int GetIntegerValue() const;
    void SetFloatValue(float value, int notify = 0);
    /// Read from the text, and so rounded to the control's precision.
    float GetFloatValue() const;
    /// For a VYRDlgEditorDouble, in SI units and exact.
    void SetValue(double value, int notify = 0);
    double GetValue() const;

    // Lines count from 0. In a one-line editor each of these acts on the whole text.

    /// A newline at the very end starts no further line.
    int GetLineCount() const;
    void GetLine(VYRUnicodeString& line, int number) const;
    /// Inserts a line, or appends it for -1 and beyond the end. Answers the new count.
    int SetLine(const VYRUnicodeString& line, int number = -1);
    /// Removes a line, or all for -1.
    void ClearLine(int number = -1);

    // Sizes in characters and lines; values below 1 are ignored. Once it is shown, the visible ones follow the layout.

    void SetVisibleTextWidth(int characters);
    int GetVisibleTextWidth() const;
    void SetVisibleTextHeight(int lines);
    int GetVisibleTextHeight() const;
    /// The most that the user can type.
    void SetMaxCharacterWidth(int characters);
    int GetMaxCharacterWidth() const;

    /// Scrolls a multi-line editor so that this line is at the top, as far as the text allows.
    int SetFirstLine(int number);
    int GetFirstLine() const;
    /// Scrolls so that the character at this position shows.
    int SetFirstColumn(int position);
    int GetFirstColumn() const;

    /// The colour of the background.
    void SetColor(unsigned char red, unsigned char green, unsigned char blue);

    /// Positions count characters. An end below the start only places the cursor. A selection is highlighted while the
    /// editor has the focus.
    void SetSelection(int start, int end);
    /// Without a selection both are the cursor's position.
    void GetSelection(int& start, int& end) const;

    /// Replaces the check of the editor's kind. It is given the whole text that a change would leave, also a change by
    /// the program, and answers 0 to refuse it.
    void SetVerifyCallback(TextCallback function, void* data = nullptr);
    /// Is given the whole text after each change; its answer is ignored.
    void SetInputCallback(TextCallback function, void* data = nullptr);

    /// Further keys for a VYRDlgEditorKeystrokeThief to take, written as for SetAccelerator. They replace earlier ones.
    void SetAdditionalKeystrokesToGetFocus(const unsigned long* keys, int count);

    /// Call it before the editor is shown. GetText then follows the typing, the program's texts are not checked, and
    /// characters beyond 16 bits cannot be typed.
    void SetWcsManagement(unsigned char on);

    /// On Enter, and on leaving a field that has changed.
    VYRNotification* GetEditModifyNotification() const;
    /// On Enter, before the modify notification.
    VYRNotification* GetEditModifyExtNotification() const;
    VYRNotification* GetSelectionChangeNotification() const;
    /// Also on a click in a read-only editor.
    VYRNotification* GetEditFocusInNotification() const;
    VYRNotification* GetEditFocusOutNotification() const;
};

#pragma GCC visibility pop
