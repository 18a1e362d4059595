#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgButtonLook.h"
#include "VYRDlgControl.h"

/// One of a group of buttons of which at most one is checked. A group is a run of brothers between separators. In a
/// tool bar, and with an icon, the button is a flat icon.
class VYRDlgRadioButton : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgRadioButton(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// VYRDlgChecked or VYRDlgUnchecked. Only a change is notified.
    void SetState(unsigned long state, int notify = 0);
    /// 0 until the button is first checked or unchecked: compare with VYRDlgChecked.
    unsigned long GetState() const;

    /// Sent by the button that loses the mark, and then by the one that gets it.
    VYRNotification* GetRadBModifyNotification() const;
};

#pragma GCC visibility pop
