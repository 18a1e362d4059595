/*
 * Declares the menu entry that only divides others: it adds its kind and widget to the base item.
 */
#pragma once

#include "menus/l_VYRDlgMenuItem.h"

class l_VYRDlgSeparatorItem : public l_VYRDlgMenuItem {
public:
    using l_VYRDlgMenuItem::l_VYRDlgMenuItem;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::SeparatorItem || l_VYRDlgMenuItem::IsAKindOf(code);
    }

private:
    void createWidget(Widget pane) override;
};
