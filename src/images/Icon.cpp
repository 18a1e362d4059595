/*
 * Reads named icons for a given visual and background colour, and works out both when the caller
 * has only a widget. The widget overload of readIcon goes through visualOf and rgbOf to the
 * general one, which leaves the reading to ReadBmp. applicationVisual takes the same facts from
 * the application instead.
 */
#include "images/Icon.h"

#include "application/l_VYRInteractiveApplication.h"
#include "x11/Resources.h"

Icon readIcon(const VYRString& name, DlgVisual visual, DlgRGB background, int lookSuffix, int smallForm)
{
    Icon icon;
    ReadBmp(name, &visual, &icon.normal, nullptr, &icon.disabled, nullptr, nullptr, &background, nullptr, icon.width,
            icon.height, lookSuffix, 0, smallForm);
    // Without a normal pixmap the disabled one and the size are dropped too.
    return icon ? icon : Icon();
}

Icon readIcon(const VYRString& name, Widget target, int lookSuffix, int smallForm)
{
    if (name.IsNull() || !target)
        return {};
    const DlgVisual visual = visualOf(target);
    return readIcon(name, visual, rgbOf(visual, x11::get<Pixel>(target, XmNbackground)), lookSuffix, smallForm);
}

DlgVisual applicationVisual()
{
    l_VYRInteractiveApplication* application = theApplication();
    if (!application || !application->GetDisplay())
        return {};
    const XVisualInfo& info = *application->GetVisualInfo(0);
    return {application->GetDisplay(), info.visual, info.depth, application->GetColormap()};
}

DlgVisual visualOf(Widget widget)
{
    // A gadget does not count as a widget here and has no depth or colormap, so its parent answers
    // for it.
    if (!XtIsWidget(widget))
        widget = XtParent(widget);
    // A shell without a visual of its own has that of the shell above it, and the last one the screen's.
    Visual* visual = nullptr;
    for (Widget above = widget; above && !visual; above = XtParent(above))
        if (XtIsShell(above))
            visual = x11::get<Visual*>(above, XmNvisual);
    return {XtDisplay(widget), visual ? visual : DefaultVisualOfScreen(XtScreen(widget)),
            x11::get<int>(widget, XmNdepth), x11::get<Colormap>(widget, XmNcolormap)};
}

DlgRGB rgbOf(const DlgVisual& visual, Pixel pixel)
{
    // The cast keeps the low eight bits: 0xFF7300 >> 8 is 0xFF73, which leaves 0x73 for green.
    const auto byte = [](unsigned long value) { return static_cast<unsigned char>(value); };
    // The usual visual needs no round trip.
    if (visual.visual->c_class == TrueColor && visual.visual->red_mask == 0xFF0000 && visual.visual->blue_mask == 0xFF)
        return {byte(pixel >> 16), byte(pixel >> 8), byte(pixel)};
    XColor colour{};
    colour.pixel = pixel;
    XQueryColor(visual.display, visual.colormap, &colour);
    // X gives a component 16 bits; 0xFFFF >> 8 is 255.
    return {byte(colour.red >> 8), byte(colour.green >> 8), byte(colour.blue >> 8)};
}
