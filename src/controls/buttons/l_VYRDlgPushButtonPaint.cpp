/*
 * Paints what Motif does not draw for this button: the icon with its raised frame, and the colour
 * swatch. SetLabel and SetIcon hand the text and the margins to the widget, which draws the text
 * itself; Paint adds the icon in the space that the left margin keeps free. The pixmaps and
 * iconSize set by SetIcon are what PaintIconAndText copies from.
 */
#include "controls/buttons/l_VYRDlgPushButton.h"

#include "VYRDlgPushButton.h"
#include "images/Icon.h"
#include "x11/Handles.h"
#include "x11/String.h"

namespace {

constexpr int margin = 4;
constexpr int swatchInset = 2;

// Needs a realized widget, for it uses the window. Graphics exposures are off so that XCopyArea
// sends no NoExpose event after each copy.
x11::OwnedGC solidGC(Widget widget, Pixel colour)
{
    XGCValues values{};
    values.foreground = colour;
    values.graphics_exposures = False;
    return x11::createGC(XtDisplay(widget), XtWindow(widget), GCForeground | GCGraphicsExposures, values);
}

void drawRaisedFrame(Widget widget)
{
    const int width = x11::get<Dimension>(widget, XmNwidth), height = x11::get<Dimension>(widget, XmNheight);
    const auto light = solidGC(widget, x11::get<Pixel>(XtParent(widget), XmNtopShadowColor));
    const auto dark = solidGC(widget, x11::get<Pixel>(XtParent(widget), XmNbottomShadowColor));
    const auto line = [widget](GC gc, int x1, int y1, int x2, int y2) {
        XDrawLine(XtDisplay(widget), XtWindow(widget), gc, x1, y1, x2, y2);
    };
    // Two nested lines make a frame two pixels thick. The dark lines come after the light ones, so
    // the corners they share end up dark.
    for (int inset = 0; inset < 2; ++inset) {
        const int right = width - 2 - inset, bottom = height - 1 - inset;
        line(light, inset, bottom, inset, 0);
        line(light, 0, inset, right, inset);
        line(dark, right, inset, right, bottom);
        line(dark, inset, bottom, right, bottom);
    }
}

} // namespace

void l_VYRDlgPushButton::SetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    // When no pixel can be had, the earlier swatch stays.
    if (const auto pixel = allocateColour(applicationVisual(), {red, green, blue}))
        swatch = pixel;
}

void l_VYRDlgPushButton::Paint()
{
    if (!widget || !XtIsRealized(widget))
        return;
    if (hasStyle(VYRDlgUseIconAndText))
        PaintIconAndText();
    // Painted last, so it covers the icon. A button 30 wide gets a fill of 26, starting at 2.
    if (swatch)
        XFillRectangle(XtDisplay(widget), XtWindow(widget), solidGC(widget, *swatch), swatchInset, swatchInset,
                       x11::toDimension(x11::get<Dimension>(widget, XmNwidth) - 2 * swatchInset),
                       x11::toDimension(x11::get<Dimension>(widget, XmNheight) - 2 * swatchInset));
}

void l_VYRDlgPushButton::PaintIconAndText()
{
    // A plane copy ignores the foreground, so the 0 has no effect here.
    if (const Pixmap icon = XtIsSensitive(widget) ? iconPixmaps.normal : iconPixmaps.disabled)
        XCopyArea(XtDisplay(widget), icon, XtWindow(widget), solidGC(widget, 0), 0, 0, iconSize.width, iconSize.height,
                  margin, margin);
    drawRaisedFrame(widget);
}

void l_VYRDlgPushButton::SetLabel(const VYRUnicodeString& text)
{
    x11::set(widget, XmNlabelString, x11::String(text));
    UpdateMarginHeight(text.GetLengthInChar());
}

void l_VYRDlgPushButton::SetIcon(const VYRString& iconName)
{
    const Icon icon = readIcon(iconName, widget);
    // With no icon before and none now there is nothing to undo. If only the new one is missing,
    // the code below clears the old pixmaps and the margin.
    if (!icon && !iconPixmaps.normal)
        return;
    iconPixmaps.normal = icon.normal;
    iconPixmaps.disabled = icon.disabled;
    iconSize = {icon.width, icon.height};
    x11::set(widget, XmNmarginLeft, icon ? icon.width + margin : 0);
    UpdateMarginHeight(title.GetLengthInChar());
    // Zero width and height mean the whole window, and True asks for an Expose event, which brings
    // the repaint.
    if (XtIsRealized(widget))
        XClearArea(XtDisplay(widget), XtWindow(widget), 0, 0, 0, 0, True);
}

/// Makes the button high enough for the icon, and takes the size that results.
void l_VYRDlgPushButton::UpdateMarginHeight(int textLength)
{
    // The margin counts above and below the text. An icon 32 high beside text 14 high gives 18 / 2
    // + 4 = 13, so 14 + 26 = 40, the icon plus 4 on both sides. Without text it is 32 / 2 + 4 =
    // 20, again 40.
    const int besideText = iconSize.height - (textLength < 1 ? 0 : m_dwCharacterHeight);
    x11::set(widget, XmNmarginHeight, std::max(besideText, 0) / 2 + margin);
    takePreferredSize();
}
