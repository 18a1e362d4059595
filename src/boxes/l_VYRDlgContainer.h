#pragma once

#include "core/l_VYRDlgBox.h"
#include "x11/Bindings.h"
#include "x11/WidgetRef.h"

/// A Motif scrolled window with scroll bars of its own. It scrolls by moving its content to a negative origin.
class l_VYRDlgContainer : public l_VYRDlgBox {
public:
    using l_VYRDlgBox::l_VYRDlgBox;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Container || l_VYRDlgBox::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;
    /// The work area for 0, otherwise the scrolled window.
    Widget GetBaseWidget(int which) const override { return which == 0 ? workArea.get() : widget; }

    using l_VYRDlgBox::SetRectDimensions;
    void SetRectDimensions(int x, int y, int height, int width, int immediate, unsigned char priority) override;
    /// A width or height of -1 follows the first child. A negative position and any other size below 1 are ignored.
    void SetRectDimensions(const DRECT& dimensions, int immediate, unsigned char priority);
    void GetRectDimensions(int* x, int* y, int* height, int* width) override;
    void GetRectDimensions(DRECT* dimensions) override;
    void GetMinRectDimensions(int* height, int* width) override;
    /// Every child lies at the origin.
    bool TranslateCoordinates(DRECT& childRect, DPOS& childPosition) override;
    void ChildMoved() override;

    /// Scrolls the content's corner as near to that point as it can go, and answers where that is.
    void setOrigin(int& x, int& y);
    BSize size() const;
    BSize atLeastOwnSize(BSize other) const;

private:
    /// The scrolling in one direction.
    struct Scroller {
        x11::WidgetRef bar;
        int origin = 0;   ///< Of the content in the viewport: 0 or less.
        int content = 0;  ///< The content's size.
        int viewport = 0; ///< How much of the content is visible.

        bool isShown() const;
        /// Keeps the origin within the content. Answers whether it has changed.
        bool scrollTo(int wanted);
        /// Answers whether the origin had to change.
        bool setRange(int contentSize, int room);
        int originAfter(int reason) const;
    };

    void createWidgets();
    void createScrollBar(Scroller& scroller, const char* suffix, unsigned char orientation);
    void ScrollBarEvent(Scroller& scroller, int reason);

    l_VYRDialog* content() const;
    void applySize();
    void applyScrollBars();
    void showScrollBars(bool horizontalNeeded, bool verticalNeeded);
    void moveContent();
    void updateBase(unsigned long flags);

    x11::WidgetRef workArea;
    Scroller horizontal;
    Scroller vertical;
    x11::Bindings bindings;
};
