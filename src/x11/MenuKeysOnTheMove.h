#pragma once

#include "x11/WidgetRef.h"

#include <X11/Intrinsic.h>

#include <vector>

namespace x11 {

/// A menu bar or an option menu hears its keys (its entries' mnemonics, their accelerators, and the rest of the keys
/// while the menu is worked from the keyboard) through the outermost manager around it, where Motif grabs them. Motif
/// looks that manager up again only when the menu is destroyed. Held across a move of `moved`, this takes the keys of
/// the menus inside it off the manager that they leave, and puts them on the one that they find.
class MenuKeysOnTheMove {
public:
    explicit MenuKeysOnTheMove(Widget moved);
    MenuKeysOnTheMove(const MenuKeysOnTheMove&) = delete;
    MenuKeysOnTheMove& operator=(const MenuKeysOnTheMove&) = delete;
    ~MenuKeysOnTheMove();

private:
    std::vector<WidgetRef> menus;
};

} // namespace x11
