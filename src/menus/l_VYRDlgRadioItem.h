#pragma once

#include "menus/ToggleItem.h"

class l_VYRDlgRadioItem : public ToggleItem {
public:
    l_VYRDlgRadioItem(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::RadioItem || ToggleItem::IsAKindOf(code); }
    void ExecuteAccelerator(const char* argument) override;
    virtual void motifActivate();
    /// Makes this the one checked item of its group, with notifications.
    void select();

private:
    void chosen() override { motifActivate(); }
    void becameChecked(int notify) override;
};
