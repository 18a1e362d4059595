#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgMenuItem.h"

/// An item that runs a command. It shows its icon left of its title, on screens of more than 8 bits.
class VYRDlgPushItem : public VYRDlgMenuItem {
    VYR_DECLARE_CLASS;

    VYRDlgPushItem(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    VYRNotification* GetMenuIActivateNotification() const;
};

#pragma GCC visibility pop
