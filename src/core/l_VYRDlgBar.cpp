#include "core/l_VYRDlgBar.h"

void l_VYRDlgBar::update(unsigned long flags)
{
    if (!built)
        return;
    takeDirty(Dirty::Sensitivity);
    l_VYRDialog::update(flags);
}
