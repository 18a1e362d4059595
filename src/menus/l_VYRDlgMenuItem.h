#pragma once

#include "core/l_VYRDialog.h"

/// The base of the items. Their widgets are managed by their menu.
class l_VYRDlgMenuItem : public l_VYRDialog {
public:
    using l_VYRDialog::l_VYRDialog;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::MenuItem || l_VYRDialog::IsAKindOf(code); }
    void Build() override;
    void update(unsigned long flags) override;

protected:
    static constexpr Dirty::Bits StateDirty = 0x80;

    /// Makes the main widget in the father's pane.
    virtual void createWidget(Widget pane) = 0;
};
