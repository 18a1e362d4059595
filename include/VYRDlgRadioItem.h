#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgMenuItem.h"

/// Checking one unchecks the other radio items between the same two separators.
class VYRDlgRadioItem : public VYRDlgMenuItem {
    VYR_DECLARE_CLASS;

    VYRDlgRadioItem(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// VYRDlgChecked, or at first VYRDlgUnchecked. Any other value that is set counts as unchecked.
    unsigned long GetState() const;
    void SetState(unsigned long state, int notify = 1);

    /// Sent first by the item that is unchecked, then by the one that is checked.
    VYRNotification* GetRadIModifyNotification() const;
};

#pragma GCC visibility pop
