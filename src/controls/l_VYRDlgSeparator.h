/*
 * A control for a dividing line, which answers to its own kind code and to those of its base.
 */
#pragma once

#include "controls/l_VYRDlgControl.h"

class l_VYRDlgSeparator : public l_VYRDlgControl {
public:
    l_VYRDlgSeparator(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Separator || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
};
