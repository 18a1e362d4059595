#pragma once

#include "core/l_VYRDlgBox.h"

namespace layout {
struct Axis;
}

/// A drawing area with two panes on alignment lines. The far edge of the first pane is the line that carries the sash.
class l_VYRDlgSplitter : public l_VYRDlgBox {
public:
    l_VYRDlgSplitter(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Splitter || l_VYRDlgBox::IsAKindOf(code); }
    void Build() override;
    void update(unsigned long flags) override;
    void ReLayout() override;

    void SwitchChildren();
    void GetSashPosition(double& ratio);
    void SetSashPosition(double ratio);

private:
    using Panes = std::vector<l_VYRDialog*>;

    /// The direction in which the sash moves.
    const layout::Axis& across() const;
    /// At most two.
    Panes panes() const;
    DRECT layoutRect() const;

    void createWidget();
    void putSashOnTop();

    void updateContents();
    void keepPaneOrder();
    void buildChildren();
    void Layout();
    void shareBeforeFirstLayout(std::optional<DRECT> builtPane);
    void resizePane(l_VYRDialog& pane, DRECT whole, int extent) const;
    void endFirstPaneAt(int position);
    void exchange(const Panes& both);

    void applySwap();
    void applySize();
    void applyRatio();

    /// Null unless there are two panes.
    l_VYRDlgTab* sashLine = nullptr;
    double sashRatio = -1.0;
};
