#pragma once

#include "core/l_VYRDialog.h"

/// The base of the tool bar and the status bar. Disabling a bar does not grey its widget.
class l_VYRDlgBar : public l_VYRDialog {
public:
    using l_VYRDialog::l_VYRDialog;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Bar || l_VYRDialog::IsAKindOf(code); }
    void update(unsigned long flags) override;
};
