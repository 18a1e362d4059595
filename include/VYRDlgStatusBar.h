#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBar.h"

/// The bar at the bottom of a window: the message line, the power input if it is switched on, the button that shows the
/// easy warnings again, and then the controls and frames made under it. Messages come from SetStatusBarText.
///
/// The power input of a document is a command line for the fields of one dialog, the panel: the one with
/// VYRDlgPowerInputLink fields that was last shown while the bar was on the screen. Line and fields follow each other.
/// Enter commits the fields and presses the panel's default button, Escape cancels the panel, Up and Down recall the
/// last 20 lines, and a button hides or shows the panel, which is remembered under the panel's name.
class VYRDlgStatusBar : public VYRDlgBar {
    VYR_DECLARE_CLASS;

    VYRDlgStatusBar(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// 1 switches the power input on. Call it before the bar is first shown.
    void SetPowerInputMode(int mode);
    int GetPowerInputMode() const;

    /// Lasts until the panel or its fields change.
    void SetPowerInputLabel(const VYRUnicodeString& label);
    /// What the label reads while there is no panel.
    void SetDefaultPowerInputLabel(const VYRUnicodeString& label);
    const VYRUnicodeString& GetPowerInputLabel() const;

    /// The fields do not follow.
    void SetPowerInputText(const VYRUnicodeString& text);
    const VYRUnicodeString& GetPowerInputText() const;

    /// In the callback of the edit notification, 1 or 2 keeps the line from being committed.
    void SetPowerInputState(int state);
    /// A comma; a semicolon when LANG names a language other than C, English, Chinese, Japanese and Korean. A value
    /// that holds it is typed between double quotes.
    VYRUnicodeChar GetFieldSeparator() const;

    /// Enter was pressed in the line. It comes before the fields are committed.
    VYRNotification* GetEditModifyNotification() const;
};

#pragma GCC visibility pop
