#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgButtonLook.h"
#include "VYRDlgControl.h"

/// A button that is on or off. In a tool bar, and with an icon, it is a flat icon. With the sensitivity VYRDlgUndefined
/// it shows a grey mark.
class VYRDlgCheckButton : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgCheckButton(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// VYRDlgChecked, or VYRDlgUnchecked as at first. Only a change is notified.
    void SetState(unsigned long state, int notify = 0);
    unsigned long GetState() const;

    VYRNotification* GetChkBModifyNotification() const;
    /// For the second click of a double click, which leaves the state as the first one made it.
    VYRNotification* GetChkBDoubleClickNotification() const;
};

#pragma GCC visibility pop
