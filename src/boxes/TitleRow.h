#pragma once

#include "boxes/l_VYRDlgPageTitle.h"

#include <memory>
#include <vector>

/// The top of a tab container: a window on the row of tabs, and two arrows that scroll it by a tab at a time.
class TitleRow {
public:
    /// Makes its widgets along the top of the form, `inset` pixels from the edges. They go with the form.
    TitleRow(Widget form, int inset);

    Widget area() const { return selectArea; }
    /// The parent of the tabs.
    Widget box() const { return titleBox; }
    int height() const { return rowHeight; }
    /// Of all the tabs together.
    int length() const { return edges.back(); }

    /// Puts these tabs side by side, each as wide as it likes and all as high as the highest.
    void arrange(const std::vector<Widget>& tabs);
    /// Scrolls a tab into view, now and after each change of width.
    void follow(int index);

private:
    Widget createArrow(const char* name, unsigned char direction);
    void continueFrame();

    int viewWidth() const;
    void scrollIntoView(int index);
    void scrollTo(int wanted);
    void ComputeVisibleItems();
    void TabScroll(Widget arrow, void*);
    void TabResize();

    const int inset;
    x11::WidgetRef selectArea, leftArrow, rightArrow, clippingWindow, titleBox;
    std::unique_ptr<l_VYRDlgPageTitle> filler;
    x11::Bindings bindings;

    /// Tab i lies between edges i and i + 1.
    std::vector<int> edges{0};
    int rowHeight = 0;
    /// How much of the row lies left of the window.
    int offset = 0;
    int followed = -1;
    /// The last tab that starts left of the window, and the first that ends right of it; -1 for none.
    int hiddenLeft = -1, hiddenRight = -1;
};
