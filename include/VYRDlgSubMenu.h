#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgMenu.h"

/// In a menu bar, the submenu stands at the far end.
inline constexpr unsigned long VYRDlgHelpMenu = 0x20000;
/// The user can tear the submenu off into a window of its own. Ignored inside a contextual menu.
inline constexpr unsigned long VYRDlgTearOffMenu = 0x40000;
/// A mark for the program's own use, which the submenus below inherit.
inline constexpr unsigned long VYRDlgMarkedMenu = 0x80000;

/// A menu that opens from its title in another. From 30 entries on it has several columns. Its icon shows everywhere
/// but in a menu bar, where a new submenu takes the place of a deleted one.
class VYRDlgSubMenu : public VYRDlgMenu {
    VYR_DECLARE_CLASS;

    VYRDlgSubMenu(VYRDialog* father, const VYRString& name, unsigned long style = 0);
};

#pragma GCC visibility pop
