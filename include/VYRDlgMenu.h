#pragma once
#pragma GCC visibility push(default)

#include "VYRDialog.h"

/// The base of the menus, whose children are items and submenus. Entries that have no mnemonic when their menu is built
/// get the first free character of their title. Hiding an entry has no effect.
class VYRDlgMenu : public VYRDialog {
    VYR_DECLARE_CLASS;

protected:
    VYRDlgMenu(VYRDialog* father, const VYRString& name, unsigned long style);
};

#pragma GCC visibility pop
