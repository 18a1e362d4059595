/*
 * Draws the button in the likeness of the selected member. showSelection() copies the member's
 * pictures or title to the widget, and showState() then chooses the picture and frame for the set
 * state and the pointer. Paint() lays the member's colour and the corner mark over what Motif has
 * drawn. All of them take the member from GetSelectedButton() and must cope with null.
 */
#include "toolbars/l_VYRDlgIconBox.h"

#include "VYRDlgIconBox.h"
#include "application/l_VYRInteractiveApplication.h"
#include "controls/buttons/l_VYRDlgPushButton.h"
#include "core/Rects.h"
#include "images/CaptionColours.h"
#include "images/Icon.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"
#include "x11/String.h"

#include <Xm/ToggleB.h>

namespace {

// The inset leaves 2 pixels free at the right and bottom: on a button 30 wide the mark covers 21
// to 27.
constexpr int markSide = 7, markInset = 9;

/// A square with a triangle that points down.
void drawCornerMark(x11::Painter& painter, BPoint corner, bool sensitive, bool strong)
{
    static const Pixel white = allocateColour({255, 255, 255}), black = allocateColour({}),
                       light = allocateColour({0xC0, 0xC0, 0xC0}), middle = allocateColour({0xAA, 0xAA, 0xAA}),
                       dark = allocateColour({0x80, 0x80, 0x80});
    painter.fill(rectAt(corner, {markSide, markSide}), !sensitive ? light : strong ? white : middle);
    // Three bars, 5, 3 and 1 pixels wide and centred under each other, make the triangle.
    for (const BRect& step : {BRect{1, 1, 6, 3}, BRect{2, 3, 5, 5}, BRect{3, 5, 4, 6}})
        painter.fill(movedBy(step, corner), sensitive ? black : dark);
}

} // namespace

bool l_VYRDlgIconBox::isSet() const
{
    const l_VYRDialog* button = GetSelectedButton();
    return button && button->IsAKindOf(Kind::CheckButton) && button->GetState() == VYRDlgChecked;
}

void l_VYRDlgIconBox::showSelection()
{
    l_VYRDialog* button = GetSelectedButton();
    if (button && x11::get<unsigned char>(button->GetBaseWidget(0), XmNlabelType) != XmPIXMAP)
        return showTitleOf(*button);

    // If either the box or the member is disabled, the disabled picture stands in for all four
    // states, so that no later state change can bring back a live one.
    if (button && !hasStyle(VYRDlgDisable) && !button->hasStyle(VYRDlgDisable)) {
        iconPixmaps = button->iconPixmaps;
    } else {
        const Pixmap only =
            button ? button->iconPixmaps.disabled : readIcon("VYRDlgBlank", applicationVisual(), DlgRGB{}).normal;
        iconPixmaps = {only, only, only, only};
    }
    // A pixmap label needs a picture; without one the label becomes an empty text.
    if (!iconPixmaps.normal)
        return x11::set(widget, XmNlabelType, XmSTRING, XmNlabelString, x11::String(""));

    x11::set(widget, XmNlabelType, XmPIXMAP, XmNlabelPixmap, iconPixmaps.normal, XmNlabelInsensitivePixmap,
             iconPixmaps.disabled);
    if (!inToolbar)
        x11::set(widget, XmNselectPixmap, iconPixmaps.selected, XmNselectInsensitivePixmap, iconPixmaps.disabled,
                 XmNhighlightThickness, 1, XmNshadowThickness, 2);
    showState(false);
}

void l_VYRDlgIconBox::showTitleOf(l_VYRDialog& button)
{
    // With no pictures left, showState() stops before it touches the label of a drawn button.
    iconPixmaps = {};
    if (!XtIsRealized(widget))
        title = button.GetTitle();
    x11::set(widget, XmNlabelType, XmSTRING, XmNlabelString, x11::String(button.GetTitle()));
    showState(false);
}

void l_VYRDlgIconBox::showState(bool underPointer)
{
    const bool set = isSet();
    // Motif would neither show a new picture of the same size nor have the corner mark painted over a new state.
    x11::repaint(widget);
    // The toggle is set without notification; otherwise showing the state would count as a click
    // and run the member.
    if (!inToolbar)
        return XmToggleButtonSetState(widget, set, False);
    if (!iconPixmaps.normal)
        return;

    const bool flatLook = l_VYRInteractiveApplication::LookY5;
    const bool framed = !flatLook && (set || underPointer);
    const Pixmap resting = flatLook && underPointer ? iconPixmaps.focus : iconPixmaps.normal;
    // Highlight and shadow always add up to 2, so the picture does not shift when the frame
    // appears or goes.
    x11::set(widget, XmNhighlightThickness, framed ? 0 : 2, XmNshadowThickness, framed ? 2 : 0, XmNshadowType,
             set ? XmSHADOW_IN : XmSHADOW_OUT, XmNlabelPixmap, set ? iconPixmaps.selected : resting);
}

void l_VYRDlgIconBox::followPointer(XEvent* crossing)
{
    if (GetSelectedButton())
        showState(crossing->type == EnterNotify);
}

void l_VYRDlgIconBox::Paint()
{
    if (!widget || !XtIsRealized(widget))
        return;
    x11::Painter painter(widget);
    const BSize size = x11::sizeOf(widget);
    if (const auto* button = dynamic_cast<l_VYRDlgPushButton*>(GetSelectedButton()); button && button->colour())
        painter.fill(rectAt({}, size), *button->colour());
    // The mark is painted last because the colour above fills the whole button.
    drawCornerMark(painter, {size.width - markInset, size.height - markInset}, IsGloballySensitive(),
                   hasStyle(VYRDlgIconBoxAlwaysOpens));
}
