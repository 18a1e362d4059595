#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgMenuItem.h"

/// An item that is switched on and off.
class VYRDlgCheckItem : public VYRDlgMenuItem {
    VYR_DECLARE_CLASS;

    VYRDlgCheckItem(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// VYRDlgChecked, or at first VYRDlgUnchecked. Any other value that is set counts as unchecked.
    unsigned long GetState() const;
    void SetState(unsigned long state, int notify = 1);

    VYRNotification* GetChkIModifyNotification() const;
};

#pragma GCC visibility pop
