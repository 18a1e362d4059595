/*
 * Lays tabs side by side in a box that slides behind a narrower clipping window. arrange measures
 * the tabs and records their borders in edges, from which the scrolling methods work. Movement of
 * the box goes through scrollTo, which stores the offset, moves the box and has
 * ComputeVisibleItems decide which arrow can be pressed. The arrows and a change of width pick a
 * tab and hand it to scrollIntoView.
 */
#include "boxes/TitleRow.h"

#include "core/Look.h"
#include "core/l_VYRDialog.h"
#include "x11/Geometry.h"

#include <Xm/ArrowB.h>
#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/ManagerP.h>

namespace {

// Also the least height of the row, so a row without tabs still has room for the arrows.
constexpr int arrowSize = 14;
/// Below the arrows, where the row covers the top of the pages' frame, and between them and the tabs.
constexpr int gap = 2;

} // namespace

TitleRow::TitleRow(Widget form, int inset) : inset(inset)
{
    // The form does not resize itself for its children; arrange sets its height through the bottom
    // attachment.
    selectArea = x11::create(XmCreateForm, form, "selectArea",
                             look::colours().add(XmNresizePolicy, XmRESIZE_NONE, XmNtopAttachment, XmATTACH_FORM,
                                                 XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                                                 XmNtopOffset, inset, XmNleftOffset, inset, XmNrightOffset, inset));
    l_VYRDialog::RemoveBulletinBoardCallback(selectArea);
    bindings.onEvent(selectArea, ExposureMask, this, &TitleRow::continueFrame);

    // The right arrow comes first because the left one is attached to it, and the clipping window
    // to the left one.
    rightArrow = createArrow("right", XmARROW_RIGHT);
    x11::set(rightArrow, XmNrightAttachment, XmATTACH_FORM);
    leftArrow = createArrow("left", XmARROW_LEFT);
    x11::set(leftArrow, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, rightArrow);

    clippingWindow =
        x11::create(XmCreateDrawingArea, selectArea, "_clippingWindow",
                    look::layoutArea().add(XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                                           XmNbottomAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_WIDGET,
                                           XmNrightWidget, leftArrow, XmNrightOffset, gap));
    titleBox = x11::create(XmCreateDrawingArea, clippingWindow, "_pageTitleBox", look::layoutArea());
    filler = std::make_unique<l_VYRDlgPageTitle>(titleBox);
    arrange({});

    for (const Widget part : {titleBox, leftArrow, rightArrow, clippingWindow, selectArea})
        XtManageChild(part);
    // Connected last, so the sizes taken while building do not reach TabResize.
    bindings.onCallback(clippingWindow, XmNresizeCallback, this, &TitleRow::TabResize);
}

Widget TitleRow::createArrow(const char* name, unsigned char direction)
{
    const Widget arrow =
        x11::create(XmCreateArrowButton, selectArea, name,
                    look::colours().add(XmNarrowDirection, direction, XmNbottomAttachment, XmATTACH_FORM,
                                        XmNbottomOffset, gap, XmNheight, arrowSize, XmNshadowThickness, 1,
                                        XmNhighlightThickness, 0, XmNsensitive, False));
    bindings.onCallback(arrow, XmNactivateCallback, this, &TitleRow::TabScroll);
    return arrow;
}

// Fills the bottom strip of the form, gap pixels high, in the form's top shadow colour, so the
// frame's edge runs on beneath the tabs. The form draws it on exposure, when its window exists.
void TitleRow::continueFrame()
{
    const Widget area = selectArea;
    const BSize size = x11::sizeOf(area);
    XFillRectangle(XtDisplay(area), XtWindow(area), reinterpret_cast<XmManagerWidget>(area)->manager.top_shadow_GC, 0,
                   size.height - gap, size.width, gap);
}

// Takes two passes, because the common height is known only after the last tab has been asked.
// Widths of 50 and 70 give edges 0, 50 and 120, and the filler starts at 120.
void TitleRow::arrange(const std::vector<Widget>& tabs)
{
    edges = {0};
    rowHeight = arrowSize;
    for (const Widget tab : tabs) {
        XtWidgetGeometry preferred{};
        // Where a tab states no preference, Xt fills in its current size.
        XtQueryGeometry(tab, nullptr, &preferred);
        edges.push_back(length() + preferred.width);
        rowHeight = std::max<int>(rowHeight, preferred.height);
    }

    x11::resize(titleBox, length() + l_VYRDlgPageTitle::fillerWidth, rowHeight);
    for (std::size_t index = 0; index < tabs.size(); ++index)
        x11::configure(tabs[index], {edges[index], 0, edges[index + 1] - edges[index], rowHeight});
    x11::configure(filler->GetBaseWidget(), {length(), 0, l_VYRDlgPageTitle::fillerWidth, rowHeight});

    // An attachment holds, where a form would take a mere height back at its next layout.
    x11::set(selectArea, XmNbottomAttachment, XmATTACH_OPPOSITE_FORM, XmNbottomOffset, -(inset + rowHeight));
    // Removing tabs may leave the offset past the new end, so it is pulled back. The difference is
    // negative when the tabs fit, and scrollTo makes that 0.
    scrollTo(std::min(offset, length() - viewWidth()));
}

int TitleRow::viewWidth() const
{
    return x11::sizeOf(clippingWindow).width;
}

void TitleRow::follow(int index)
{
    followed = index;
    scrollIntoView(index);
}

// Moves as little as possible. With edges 0, 50, 120, 200, a view of 100 and offset 0, tab 2 needs
// offset 200 - 100 = 100; tab 0 then brings it back to 0.
void TitleRow::scrollIntoView(int index)
{
    // There is one edge more than there are tabs, and -1 stands for no tab.
    if (index < 0 || index + 1 >= std::ssize(edges))
        return;
    scrollTo(edges[index] < offset ? edges[index] : std::max(offset, edges[index + 1] - viewWidth()));
}

void TitleRow::scrollTo(int wanted)
{
    offset = std::max(0, wanted);
    x11::move(titleBox, -offset, 0);
    ComputeVisibleItems();
}

void TitleRow::ComputeVisibleItems()
{
    const int viewEnd = offset + viewWidth();
    hiddenLeft = hiddenRight = -1;
    // Stops at the first tab cut off on the right, while hiddenLeft keeps moving to the last one
    // cut off on the left. With edges 0, 50, 120, 200, offset 60 and a view of 100, they become 1
    // and 2.
    for (int index = 0; index + 1 < std::ssize(edges) && hiddenRight < 0; ++index) {
        if (edges[index] < offset)
            hiddenLeft = index;
        if (edges[index + 1] > viewEnd)
            hiddenRight = index;
    }
    x11::set(leftArrow, XmNsensitive, hiddenLeft >= 0);
    x11::set(rightArrow, XmNsensitive, hiddenRight >= 0);
}

void TitleRow::TabScroll(Widget arrow, void*)
{
    // With no tab wholly in view, the nearest hidden one might only swap ends.
    const int extra = hiddenRight == hiddenLeft + 1 ? 1 : 0;
    if (arrow == leftArrow)
        scrollIntoView(hiddenLeft > 0 ? hiddenLeft - extra : hiddenLeft);
    else
        scrollIntoView(std::min<int>(hiddenRight + extra, std::ssize(edges) - 2));
}

void TitleRow::TabResize()
{
    // Starting again from 0 gives the smallest offset that shows the followed tab, so a wider
    // window leaves no needless scrolling.
    scrollTo(0);
    scrollIntoView(followed);
}
