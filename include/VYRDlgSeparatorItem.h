#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgMenuItem.h"

/// A line across a menu, which also ends a group of radio items.
class VYRDlgSeparatorItem : public VYRDlgMenuItem {
    VYR_DECLARE_CLASS;

    VYRDlgSeparatorItem(VYRDialog* father, const VYRString& name, unsigned long style = 0);
};

#pragma GCC visibility pop
