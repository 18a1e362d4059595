#pragma once

#include "core/l_VYRDlgBox.h"
#include "x11/WidgetRef.h"

class l_VYRDlgContainer;

/// A Motif frame around a drawing area, in which the layout manager places the children.
///
/// Without a border and inside a container the widgets stay put, and scrolling moves the children instead: the content
/// may then be far larger than any window.
class l_VYRDlgFrame : public l_VYRDlgBox {
public:
    l_VYRDlgFrame(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Frame || l_VYRDlgBox::IsAKindOf(code); }
    void Build() override;
    void update(unsigned long flags) override;
    /// The drawing area for 0, otherwise the frame.
    Widget GetBaseWidget(int which) const override { return which == 0 ? drawingArea.get() : widget; }
    bool TranslateCoordinates(DRECT& childRect, DPOS& childPosition) override;

    /// Gives the widgets the frame's size; inside a container, at least the container's.
    void resizeWidgets();

private:
    void createWidgets();
    void createTitle();

    void buildChildren();
    void applySize();
    void layOutFirstTime();
    void applyLayout();
    void applyPosition();

    l_VYRDlgContainer* container() const;
    bool scrollsChildren() const;
    int layoutOrigin() const;
    int widthForTitle() const;
    BSize decoration() const;
    BSize layoutSize() const;
    void setInnerSize(BSize size);
    void finishResize();

    x11::WidgetRef drawingArea;
    x11::WidgetRef titleLabel; ///< Null when the title is hidden.
    int titleHeight = 0;
    int shadowThickness = 0;
};
