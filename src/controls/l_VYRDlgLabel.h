#pragma once

#include "controls/l_VYRDlgControl.h"
#include "x11/WidgetRef.h"

class l_VYRDlgLabel : public l_VYRDlgControl {
public:
    l_VYRDlgLabel(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Label || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;

    void SetRectDimensions(int x, int y, int height, int width, int immediate, unsigned char priority) override;
    using l_VYRDlgControl::SetRectDimensions;

private:
    void createWidgets();
    unsigned char alignment() const;
    int frameAllowance() const;
    /// What the text or icon needs, with the frame.
    BSize naturalSize() const;
    void showTitle();
    void placeInCell();

    /// The size was given from outside a bar, and no longer follows the title.
    bool sizeFixed = false;
    /// The main widget, or the label inside its frame.
    x11::WidgetRef labelWidget;
};
