#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgMenu.h"

/// The menu deletes its entries before and after each pop-up. Fill it from its visibility notification, when it is
/// shown.
inline constexpr unsigned long VYRDlgDynamicMenu = 0x20000;

/// What button 3 shows over its father. The menus of all objects under the pointer appear as one, outermost first. The
/// menu sends its visibility notification before it appears and after it has gone.
class VYRDlgContextualMenu : public VYRDlgMenu {
    VYR_DECLARE_CLASS;

    VYRDlgContextualMenu(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// The innermost object under the pointer at the last pop-up; null before that, and once it has been deleted.
    VYRDialog* GetDialog() const;
};

#pragma GCC visibility pop
