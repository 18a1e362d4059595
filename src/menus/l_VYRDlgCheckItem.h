/*
 * A toggle item that routes the user's choice through the virtual menuCheckSelected, so a derived
 * class can replace what a click does.
 */
#pragma once

#include "menus/ToggleItem.h"

class l_VYRDlgCheckItem : public ToggleItem {
public:
    l_VYRDlgCheckItem(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::CheckItem || ToggleItem::IsAKindOf(code); }
    void ExecuteAccelerator(const char* argument) override;
    virtual void menuCheckSelected();

private:
    void chosen() override { menuCheckSelected(); }
};
