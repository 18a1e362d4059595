/*
 * Allocates a background in the application's colormap together with a black or white text colour,
 * chosen by comparing the background's brightness with a threshold.
 */
#include "images/CaptionColours.h"

#include "images/Icon.h"
#include "images/l_VYRDlgBmp.h"

namespace {

bool isDark(DlgRGB colour)
{
    return l_VYRDlgBmp::Brightness(colour.red, colour.green, colour.blue) < l_VYRDlgBmp::ColorThreshold;
}

} // namespace

Pixel allocateColour(DlgRGB colour)
{
    const DlgVisual visual = applicationVisual();
    // Repeating the byte in both halves maps 0 to 0 and 255 to 65535, the full range of an X
    // colour.
    const auto widen = [](int component) { return static_cast<unsigned short>(component * 0x101); };
    XColor cell{0, widen(colour.red), widen(colour.green), widen(colour.blue), DoRed | DoGreen | DoBlue, 0};
    if (XAllocColor(visual.display, visual.colormap, &cell))
        return cell.pixel;
    Screen* screen = DefaultScreenOfDisplay(visual.display);
    return isDark(colour) ? BlackPixelOfScreen(screen) : WhitePixelOfScreen(screen);
}

CaptionColours allocbg(DlgRGB background)
{
    return {allocateColour(background), allocateColour(isDark(background) ? DlgRGB{255, 255, 255} : DlgRGB{})};
}
