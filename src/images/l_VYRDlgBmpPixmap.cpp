/*
 * Turns bitmaps and RGB pictures into X pixmaps. A conversion fills a Canvas in the client's
 * memory, translating colours into pixel values for the visual, then sends it to the server and
 * hands the pixmap to the caller. Deep visuals get their pixel values by arithmetic; the others
 * ask the server and fall back on black or white. ComputeDisable draws an embossed version in
 * shades of the background instead.
 */
#include "images/l_VYRDlgBmp.h"

#include "images/Icon.h"
#include "x11/Handles.h"
#include "x11/Memory.h"

#include <Xm/Xm.h>

#include <cstdlib>
#include <unordered_map>

const float LumaRed = 0.299f, LumaGreen = 0.587f, LumaBlue = 0.114f;

namespace {

/// A picture on its way to the server; y counts from the top.
class Canvas {
public:
    // Xlib works out the bytes per line, so the pixels can be allocated only after the image
    // exists. The canvas keeps a reference to the visual, which must outlive it.
    Canvas(const DlgVisual& visual, int width, int height)
        : visual(visual),
          image(XCreateImage(visual.display, visual.visual, visual.depth, ZPixmap, 0, nullptr, width, height, 32, 0))
    {
        if (image)
            image->data = static_cast<char*>(calloc(height, image->bytes_per_line));
    }

    // False when either the image or its pixels could not be allocated; test it before filling.
    explicit operator bool() const { return image && image->data; }

    template <class PixelAt>
    void fill(PixelAt pixelAt)
    {
        // The callback gets rows counted from the bottom, as bitmaps store them: with a height of
        // 3, y = 0 asks for row 2.
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                put(x, y, pixelAt(x, image->height - 1 - y));
    }

    unsigned long get(int x, int y) const { return XGetPixel(image.get(), x, y); }
    void put(int x, int y, unsigned long pixel) { XPutPixel(image.get(), x, y, pixel); }

    /// Allocating a colour can take a round trip, so each is asked for once.
    unsigned long pixelFor(DlgRGB colour)
    {
        // The three bytes make one key: red 255, green 0, blue 128 gives 0xFF0080.
        const auto [entry, isNew] = pixels.try_emplace(colour.red << 16 | colour.green << 8 | colour.blue);
        if (isNew)
            entry->second = l_VYRDlgBmp::AllocPixelValue(visual, colour);
        return entry->second;
    }

    Pixmap toPixmap() const
    {
        auto pixmap = x11::createPixmap(visual.display, DefaultRootWindow(visual.display), image->width, image->height,
                                        visual.depth);
        XPutImage(visual.display, pixmap, x11::createGC(visual.display, pixmap), image.get(), 0, 0, 0, 0, image->width,
                  image->height);
        // The handle would free the pixmap on return, so ownership passes to the caller here.
        return pixmap.release();
    }

private:
    const DlgVisual& visual;
    x11::Image image;
    std::unordered_map<int, unsigned long> pixels;
};

/// A row that the file's image size does not cover shows the last one that it does.
std::int64_t trueColourRow(const KBITMAP& image, int row)
{
    const std::int64_t stride = image.stride(), first = image.firstRowOffset(), own = first + row * stride;
    // With a stride of 12, a first offset of 0 and an image size of 36, row 5 would start at 60,
    // so it shows the row at 24. Row 2 ends exactly at 36 and arrives at the same 24 by the second
    // way.
    if (own + stride < image.header.imageSize)
        return own;
    const std::int64_t last = (image.header.imageSize / stride - 1) * stride;
    // An image size below one stride leaves no full row, and the picture's last row is taken.
    return last >= first ? last : first + (image.header.height - 1) * stride;
}

// A picture without a palette has no dark pixels here, so ComputeDisable gives it plain
// background. Palette entries past the number in use do not count as dark either; a number of 0
// means that all are in use.
bool isDark(const KBITMAP& image, int x, int row)
{
    if (!image.hasPalette())
        return false;
    const int entry = image.entryAt(x, row);
    const DlgRGB colour = image.header.palette[entry].rgb();
    const bool isUsed = image.header.coloursUsed == 0 || entry < image.header.coloursUsed;
    return isUsed && l_VYRDlgBmp::Brightness(colour.red, colour.green, colour.blue) < l_VYRDlgBmp::ColorThreshold;
}

} // namespace

std::optional<Pixel> allocateColour(const DlgVisual& visual, DlgRGB colour)
{
    // X takes 16-bit components: 128 becomes 32767 and 255 becomes 65279.
    const auto widen = [](int component) { return static_cast<unsigned short>(component * 65535 >> 8); };
    XColor wanted{0, widen(colour.red), widen(colour.green), widen(colour.blue), DoRed | DoGreen | DoBlue, 0};
    if (visual.display && XAllocColor(visual.display, visual.colormap, &wanted))
        return wanted.pixel;
    return std::nullopt;
}

unsigned long l_VYRDlgBmp::AllocPixelValue(const DlgVisual& visual, DlgRGB colour)
{
    if (visual.depth > 16) {
        // The sum below puts red on top, so the ends are swapped for a visual with blue on top.
        // Red 255, green 128, blue 0 gives 0xFF8000, or 0x0080FF after the swap.
        if (visual.visual->blue_mask > visual.visual->red_mask)
            std::swap(colour.red, colour.blue);
        return colour.red << 16 | colour.green << 8 | colour.blue;
    }

    if (const auto pixel = allocateColour(visual, colour))
        return *pixel;
    // The colormap may be full. Black or white, whichever is nearer by the threshold, keeps the
    // shape visible.
    Screen* screen = DefaultScreenOfDisplay(visual.display);
    const bool dark = Brightness(colour.red, colour.green, colour.blue) < ColorThreshold;
    return dark ? BlackPixelOfScreen(screen) : WhitePixelOfScreen(screen);
}

int l_VYRDlgBmp::Brightness(unsigned char red, unsigned char green, unsigned char blue)
{
    const int luma = static_cast<int>(LumaRed * red + LumaGreen * green + LumaBlue * blue);
    // A quarter plain mean and three quarters luma, in whole numbers. Pure red has a mean of 85
    // and a luma of 76, which gives 78.
    return (25 * ((red + green + blue) / 3) + 75 * luma) / 100;
}

Pixmap l_VYRDlgBmp::VYRDlgIMAGENeutral2DlgIMAGE(const DlgVisual& visual, const KBITMAP& image)
{
    Canvas canvas(visual, image.header.width, image.header.height);
    if (!canvas)
        return None;
    canvas.fill([&](int x, int row) {
        // Palette pictures look up an entry. The others read the colour at a byte offset, which
        // trueColourRow keeps within the rows present.
        return canvas.pixelFor(image.hasPalette() ? image.header.palette[image.entryAt(x, row)].rgb()
                                                  : image.colourAt(x, trueColourRow(image, row)));
    });
    return canvas.toPixmap();
}

Pixmap l_VYRDlgBmp::VYRRgb2DlgIMAGE(const DlgVisual& visual, const RgbImage& rgb)
{
    Canvas canvas(visual, rgb.width, rgb.height);
    if (!canvas)
        return None;
    canvas.fill([&](int x, int row) { return canvas.pixelFor(rgb.at(x, row)); });
    return canvas.toPixmap();
}

Pixmap l_VYRDlgBmp::ComputeDisable(const DlgVisual& visual, const KBITMAP& image, const DlgRGB* background)
{
    Canvas canvas(visual, image.header.width, image.header.height);
    if (!canvas || !background)
        return None;

    const Pixel paper = canvas.pixelFor(*background);
    Pixel light = 0, dark = 0;
    // Motif derives the shadow colours from the background: light is its top shadow and dark its
    // bottom shadow.
    XmGetColors(DefaultScreenOfDisplay(visual.display), visual.colormap, paper, nullptr, &light, &dark, nullptr);
    canvas.fill([&](int x, int row) { return isDark(image, x, row) ? dark : paper; });

    // A dark pixel at (3, 3) lights (4, 4) if that is still background, which gives the embossed
    // edge. The loops stop one short so that the neighbour is inside the image; dark pixels in the
    // last row or column light nothing.
    for (int y = 0; y + 1 < image.header.height; ++y)
        for (int x = 0; x + 1 < image.header.width; ++x)
            if (canvas.get(x, y) == dark && canvas.get(x + 1, y + 1) == paper)
                canvas.put(x + 1, y + 1, light);
    return canvas.toPixmap();
}
