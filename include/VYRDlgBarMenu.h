#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgMenu.h"

/// The menu bar of a window. A new one replaces the one that the window has.
class VYRDlgBarMenu : public VYRDlgMenu {
    VYR_DECLARE_CLASS;

    VYRDlgBarMenu(VYRDialog* father, const VYRString& name, unsigned long style = 0);
};

#pragma GCC visibility pop
