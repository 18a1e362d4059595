#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"
#include "VYRDlgListConstants.h"

// The shape. With neither of these two, or with both, the list always shows under the field.

/// An arrow beside the field drops the list down.
inline constexpr unsigned long VYRDlgComboDropDown = 0x40000;
/// An option menu, which has no field.
inline constexpr unsigned long VYRDlgComboOptionStyle = 0x200000;

/// The user may type in the field.
inline constexpr unsigned long VYRDlgComboKeyboardEntry = 0x100000;
/// Lines and field are SI values, shown and typed in the control's unit.
inline constexpr unsigned long VYRDlgComboDouble = 0x20000;

// Palettes are drop-downs whose lines show pictures. They ignore the four bits above, and several make a bitmap
// palette.
inline constexpr unsigned long VYRDlgCmbColor = 0x400000;
inline constexpr unsigned long VYRDlgCmbLineType = 0x800000;
inline constexpr unsigned long VYRDlgCmbBitmap = 0x1000000;

/// A choice of one line among several. Lines count from 0.
///
/// A value combo answers -1 to the operations on texts, or ignores them, and every other combo those on values. With
/// the sensitivity VYRDlgUndefined the combo can be used, but its field stays empty.
class VYRDlgCombo : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgCombo(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// 0 also when nothing is selected.
    int GetSelect() const;
    /// Leaves the field as it is. An option menu ignores it.
    void ClearSelect();
    /// These answer the selection, -1 for none. The first two notify even when there is no such line.
    int SetSelect(int index, int notify = 0);
    int SetSelect(const VYRUnicodeString& text, int notify = 0);
    int SetSelect(double value, int notify = 0);
    /// The first line with this caption, or -1.
    int Locate(const VYRUnicodeString& text) const;

    // Sizes in characters and lines; values below 1 are ignored. Once the combo is shown, only a drop-down follows
    // them.

    int GetVisibleTextWidth() const;
    void SetVisibleTextWidth(int characters);
    /// Unless it is set: -1 at first, and the number of lines, at most 12, from the first display on.
    int GetVisibleTextHeight() const;
    void SetVisibleTextHeight(int lines);
    int GetDropDownTextWidth() const;
    void SetDropDownTextWidth(int characters);

    // Every SetLine inserts before `index`, or appends when that is no line, and answers the new number of lines. The
    // selection keeps its index; without one, line 0 is selected. The only flag is VYRDlgReplaceLines.

    int GetLineCount() const;

    int SetLine(const VYRUnicodeString& text, int index = -1, unsigned long flags = 0);
    int SetLine(const VYRUnicodeString* texts, int count, int index = -1, unsigned long flags = 0);
    int SetLine(double value, int index = -1, unsigned long flags = 0);
    int SetLine(const double* values, int count, int index = -1, unsigned long flags = 0);
    /// Both answer for the last line when the index is out of range.
    void GetLine(VYRUnicodeString& text, int index) const;
    double GetLine(int index) const;

    // Lines with a picture, which only a palette shows. The getters do nothing when the index is out of range.

    /// Only the types of the numbers tell a colour from a line type.
    int SetLine(const VYRUnicodeString& text, unsigned char red, unsigned char green, unsigned char blue,
                int index = -1, unsigned long flags = 0);
    void GetLine(VYRUnicodeString& text, unsigned char& red, unsigned char& green, unsigned char& blue,
                 int index) const;

    /// Each bit of the mask, the lowest first, is `repetition` pixels long. The weight is at most a text's height.
    int SetLine(const VYRUnicodeString& text, unsigned short mask, unsigned short repetition, unsigned short weight,
                int index = -1, unsigned long flags = 0);
    void GetLine(VYRUnicodeString& text, unsigned short& mask, unsigned short& repetition, unsigned short& weight,
                 int index) const;

    int SetLine(const VYRUnicodeString& text, const VYRString& iconName, int index = -1, unsigned long flags = 0);
    void GetLine(VYRUnicodeString& text, VYRString& iconName, int index) const;

    /// Top row first, the high bit leftmost, rows of whole bytes. An empty picture is refused with -1.
    int SetLine(const VYRUnicodeString& text, const char* bits, int width, int height, int index,
                unsigned long flags = 0);
    /// `bits` needs room for the whole picture, or is null. It is left alone for a line of another kind.
    void GetLine(VYRUnicodeString& text, char* bits, int& width, int& height, int index) const;

    /// Removing lines always clears the selection. Indexes name the lines as they are before the call.
    void ClearLine(int index);
    void ClearLine(const int* indexes, int count);
    void ClearLine();

    /// The field as it was last committed or shown. Setting it selects the first equal line, or none, at the next
    /// update, also when SetSelect is called meanwhile. A palette has no field.
    void GetField(VYRUnicodeString& text) const;
    void SetField(const VYRUnicodeString& text);
    double GetField() const;
    void SetField(double value);
    void ClearField();

    VYRNotification* GetComboSelectNotification() const;
    /// Enter, or leaving the field, has committed something new.
    VYRNotification* GetComboModifyNotification() const;
    /// Its callback may still change the lines.
    VYRNotification* GetComboDropNotification() const;
    VYRNotification* GetComboCloseUpNotification() const;
    /// For every keystroke that the field accepts.
    VYRNotification* GetEditModifyNotification() const;
    /// Button 1 is pressed on the field or the option menu.
    VYRNotification* GetComboSingleClickNotification() const;
};

#pragma GCC visibility pop
