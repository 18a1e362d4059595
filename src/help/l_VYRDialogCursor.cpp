/*
 * Draws X cursors from character pictures and keeps two stocks of them: built-in ones in
 * cursorHandles, made when first asked for, and those that callers define, listed in
 * UserDefinedCursor. Both go through createcursor, which turns a picture into two bitmaps and two
 * colours. SetCursor and UseCursor record the choice and mark it dirty. A caller's cursor has to
 * come from DefineCursor first, since UseCursor and FreeCursor ignore handles that are not in the
 * list.
 */
#include "core/l_VYRDialog.h"

#include "VYRDlgCursorImages.h"
#include "VYRDlgServices.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"

#include <algorithm>
#include <cstdio>

decltype(cursorHandles) cursorHandles{};
std::vector<Cursor> l_VYRDialog::UserDefinedCursor;

namespace {

constexpr char foregroundPixel = '*', backgroundPixel = '.', transparentPixel = ' ';
constexpr unsigned short fullIntensity = 0xFFFF;

x11::OwnedPixmap bitmapOf(const CursorDefinition& image, bool (*isSet)(char pixel))
{
    // Rows start on a whole byte, and the leftmost pixel is the lowest bit, as
    // XCreateBitmapFromData expects. A width of 17 gives a stride of 3; the pixel at x = 10 goes
    // to byte 1 of its row, bit 2.
    const int stride = (image.width + 7) / 8;
    std::vector<char> bits(stride * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            bits[y * stride + x / 8] |= isSet(image.pixels[y * image.width + x]) << x % 8;
    Display* display = VYRDialogDisplay;
    return {display,
            XCreateBitmapFromData(display, DefaultRootWindow(display), bits.data(), image.width, image.height)};
}

/// Without components, a grey of the given intensity.
XColor colourOf(const unsigned char* components, unsigned short intensity)
{
    XColor colour{0, intensity, intensity, intensity, DoRed | DoGreen | DoBlue, 0};
    if (components) {
        // Scales 0 to 255 onto the 16 bits of X, so that 255 gives 65535 and 128 gives 32896. The
        // product is computed as an int and does not overflow.
        colour.red = components[0] * fullIntensity / 255;
        colour.green = components[1] * fullIntensity / 255;
        colour.blue = components[2] * fullIntensity / 255;
        XAllocColor(VYRDialogDisplay, theApplication()->GetColormap(), &colour);
    }
    return colour;
}

/// The characters in the top left corner of a full-size image; nothing when they are not a valid picture.
std::optional<CursorDefinition> paddedImage(int width, int height, int hotX, int hotY, const char* pixels)
{
    constexpr int side = CursorDefinition::side;
    // The hot spot tests also reject a width or height of zero or less, as no hot spot can lie
    // inside.
    if (!pixels || width > side || height > side || hotX < 0 || hotX >= width || hotY < 0 || hotY >= height)
        return std::nullopt;
    CursorDefinition image{side, side, static_cast<short>(hotX), static_cast<short>(hotY), {}};
    std::ranges::fill(image.pixels, transparentPixel);
    for (int index = 0; index < width * height; ++index) {
        const char pixel = pixels[index];
        if (pixel != foregroundPixel && pixel != backgroundPixel && pixel != transparentPixel)
            return std::nullopt;
        // With a width of 16, index 20 is row 1, column 4; the rest of the row stays transparent.
        image.pixels[index / width * side + index % width] = pixel;
    }
    return image;
}

} // namespace

Cursor l_VYRDialog::createcursor(const CursorDefinition* image)
{
    return createcursor(image, nullptr, nullptr);
}

Cursor l_VYRDialog::createcursor(const CursorDefinition* image, unsigned char* foreground, unsigned char* background)
{
    if (!image || !VYRDialogDisplay)
        return None;
    // A '*' is set in both bitmaps and shows the foreground colour; a '.' is set only in the mask
    // and shows the background colour. A blank is missing from the mask, so its bit in the source
    // has no effect.
    const auto source = bitmapOf(*image, [](char pixel) { return pixel != backgroundPixel; });
    const auto mask = bitmapOf(*image, [](char pixel) { return pixel == foregroundPixel || pixel == backgroundPixel; });
    XColor dark = colourOf(foreground, 0), light = colourOf(background, fullIntensity);
    return XCreatePixmapCursor(VYRDialogDisplay, source, mask, &dark, &light, image->hotX, image->hotY);
}

/// Made on first need: Xlib searches the cursor theme for each, which for all of them would slow the start-up.
static Cursor builtInCursor(VYRDialog::VYRDlgCursor cursor)
{
#define VYR_DLG_IMAGE(Name) &Name,
    static constexpr const CursorDefinition* images[] = {VYR_DLG_CURSORS(VYR_DLG_IMAGE)};
#undef VYR_DLG_IMAGE
    // A failed creation leaves None behind, so the next request tries again.
    if (cursorHandles[cursor] == None)
        cursorHandles[cursor] = l_VYRDialog::createcursor(images[cursor]);
    return cursorHandles[cursor];
}

void l_VYRDialog::initcursor()
{
    cursorHandles = {};
}

Cursor URLCursor()
{
    return builtInCursor(VYRDialog::CursorNorthHand);
}

unsigned int l_VYRDialog::DefineCursor(int width, int height, int hotX, int hotY, const char* image)
{
    return DefineCursor(width, height, hotX, hotY, image, nullptr, nullptr);
}

unsigned int l_VYRDialog::DefineCursor(int width, int height, int hotX, int hotY, const char* image,
                                       unsigned char* foreground, unsigned char* background)
{
    const auto padded = paddedImage(width, height, hotX, hotY, image);
    const Cursor cursor = padded ? createcursor(&*padded, foreground, background) : None;
    if (cursor != None)
        UserDefinedCursor.push_back(cursor);
    // X identifiers use at most 29 bits, so nothing is lost; 0 reports a failure.
    return static_cast<unsigned int>(cursor);
}

unsigned int VYRDlgDefCur(int width, int height, int hotX, int hotY, const char* image, unsigned char* foreground,
                          unsigned char* background)
{
    return l_VYRDialog::DefineCursor(width, height, hotX, hotY, image, foreground, background);
}

void l_VYRDialog::FreeCursor(unsigned int cursor)
{
    // Erasing comes first, so a handle that is unknown or already freed does not reach
    // XFreeCursor, which would raise a protocol error for it.
    if (std::erase(UserDefinedCursor, cursor) && VYRDialogDisplay)
        XFreeCursor(VYRDialogDisplay, cursor);
}

int l_VYRDialog::SetCursor(VYRDialog::VYRDlgCursor cursor)
{
    const int previous = GetCursor();
    // The range test has to come before builtInCursor, which indexes its arrays unchecked.
    if (cursor >= 0 && cursor < std::ssize(cursorHandles) && builtInCursor(cursor) != None) {
        cursorIndex = cursor;
        invalidate(Dirty::Cursor);
    } else if (VYRDevelopmentStage()) {
        std::printf("Invalid cursor %d\n", cursor);
    }
    return previous;
}

void l_VYRDialog::UseCursor(unsigned int cursor)
{
    if (std::ranges::count(UserDefinedCursor, cursor) == 0)
        return;
    userCursor = cursor;
    invalidate(Dirty::Cursor);
}

void l_VYRDialog::ResetCursor()
{
    userCursor = removeUserCursor;
    invalidate(Dirty::Cursor);
}

void l_VYRDialog::GetWidgetWithCursor(l_VYRDlgList& widgets) const
{
    for (const l_VYRDialog* child : childLetters())
        child->GetWidgetWithCursor(widgets);
    if (cursorIndex != noCursor && widget)
        widgets.insertTail(widget);
}
