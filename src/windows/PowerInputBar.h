#pragma once

#include "core/l_VYRDlgBar.h"

class l_VYRDlgDialog;

/// The status bar as windows know it: a command line that stands in for the fields of one dialog.
class PowerInputBar : public l_VYRDlgBar {
public:
    using l_VYRDlgBar::l_VYRDlgBar;

    /// The message that stays, and one that covers it until an empty one is given.
    virtual void UpdateText(const VYRUnicodeString&) {}
    virtual void UpdateTemporaryText(const VYRUnicodeString&) {}

    /// Gives the command line to a dialog (1), or takes it back from the dialog if that has it (0).
    virtual void SetPowerInputFocus(l_VYRDlgDialog* dialog, int take) = 0;
    virtual l_VYRDlgDialog* GetPowerInputFocus() const = 0;
    /// Whether the user wants to see the dialog that has the command line; VYRDlgShow for any other.
    virtual unsigned long GetPowerInputPanelVisibility(l_VYRDlgDialog* dialog) const = 0;

    /// The letters of the fields, which the dialog fills in.
    virtual l_VYRDlgList& GetPowerInputControlsList() = 0;
    /// Has that list filled again at the next update.
    virtual void RemapDialog() {}
    virtual void UpdatePowerInput() = 0;
    /// A field, perhaps not one of the list, is about to read this text.
    virtual void ModifyPowerInputField(l_VYRDialog* /*field*/, const VYRUnicodeString& /*text*/) {}
    virtual const VYRUnicodeString& BuildPowerInputLabel() = 0;
    virtual const VYRUnicodeString& BuildPowerInputText() = 0;
    virtual int ParsePowerInputText(VYRUnicodeString* fields, int count) = 0;

    /// For GetBaseWidget: the labels in which an object's help shows while the pointer is over it.
    static constexpr int messageLabel = 1, powerInputLabelWidget = 2;
    virtual void showInLabel(int which, const VYRUnicodeString& text);
    /// What the command line's label reads at other times.
    virtual const VYRUnicodeString& GetPowerInputLabel() { return BuildPowerInputLabel(); }
    /// Escape was pressed in an MDI document.
    virtual void PowerInputEscapeAction() {}

    /// There is an easy warning to show again from now on.
    static void PrivateSetEasyWarningEnable() { _EasyWarningButtonSensitivity = 1; }
    static inline int _EasyWarningButtonSensitivity = 0;
};
