#pragma once

#include "core/l_VYRDialog.h"

/// The base of the letters whose contents the toolkit does not manage.
class l_VYRDlgBlackBox : public l_VYRDialog {
public:
    using l_VYRDialog::l_VYRDialog;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::BlackBox || l_VYRDialog::IsAKindOf(code); }
};
