/*
 * Makes the sample pictures for combo lines: colour swatches, dash patterns, bitmaps and icons.
 * ComboItem::draw picks the maker by the line's type and stores the result in picture, which is
 * shared with whoever shows it. Pixmaps made here belong to the picture and go with its last
 * holder, while icon pixmaps are only borrowed.
 */
#include "controls/combo/ComboItem.h"

#include "application/SharedState.h"
#include "core/GlobalXResources.h"
#include "images/Icon.h"

#include <algorithm>

namespace {

using Picture = std::shared_ptr<const ComboPicture>;

constexpr int maskBits = 16;

Picture owning(x11::OwnedPixmap normal, x11::OwnedPixmap highlighted)
{
    // The plain handles are read before the owners are moved away. Without a highlighted pixmap
    // the normal one serves for both looks.
    const Pixmap first = normal, second = highlighted ? highlighted : normal;
    // Motif remembers the size of each pixmap that a label has shown, until it is told to forget it.
    const auto discard = [](const ComboPicture* picture) {
        for (const Pixmap pixmap : {picture->ownNormal.get(), picture->ownHighlighted.get()})
            if (pixmap)
                XmDestroyPixmap(DefaultScreenOfDisplay(VYRDialogDisplay), pixmap);
        // Frees the owned pixmaps, so it has to come after Motif has been told.
        delete picture;
    };
    return {new ComboPicture{first, second, std::move(normal), std::move(highlighted)}, discard};
}

/// From rows in X's order, the low bit leftmost.
Picture twoTone(const DlgVisual& visual, std::vector<char> bits, BSize size)
{
    const auto paint = [&](Pixel ink, Pixel paper) {
        return x11::OwnedPixmap(
            visual.display, XCreatePixmapFromBitmapData(visual.display, DefaultRootWindow(visual.display), bits.data(),
                                                        size.width, size.height, ink, paper, visual.depth));
    };
    const Pixel ink = GlobalXResources.editorForeground, paper = GlobalXResources.editorBackground;
    // The highlighted look is the same pattern with ink and paper exchanged.
    return owning(paint(ink, paper), paint(paper, ink));
}

Picture swatch(const DlgVisual& visual, DlgRGB rgb, BSize size)
{
    XGCValues values{};
    values.foreground = allocateColour(visual, rgb).value_or(GlobalXResources.editorForeground);
    values.graphics_exposures = False;

    auto pixmap =
        x11::createPixmap(visual.display, DefaultRootWindow(visual.display), size.width, size.height, visual.depth);
    XFillRectangle(visual.display, pixmap,
                   x11::createGC(visual.display, pixmap, GCForeground | GCGraphicsExposures, values), 0, 0, size.width,
                   size.height);
    return owning(std::move(pixmap), {});
}

// Sets a bit for each inked pixel, in rows padded to whole bytes and centred in height. For a size
// of 32 by 9 with weight 3, the stride is 4 and rows 3 to 5 are drawn. Mask 0x00FF with repetition
// 2 inks x from 0 to 15 and leaves 16 to 31 blank. A repetition of 0 gives an empty sample and
// avoids the division.
std::vector<char> bitsOf(ComboItem::Dashes dashes, BSize size)
{
    const int stride = (size.width + 7) / 8;
    const int weight = std::min<int>(dashes.weight, size.height), top = (size.height - weight) / 2;
    std::vector<char> bits(stride * size.height);
    for (int x = 0; dashes.repetition > 0 && x < size.width; ++x)
        if (dashes.mask >> (x / dashes.repetition % maskBits) & 1)
            for (int y = top; y < top + weight; ++y)
                bits[y * stride + x / 8] |= static_cast<char>(1 << x % 8);
    return bits;
}

// Given bitmaps have the high bit leftmost while X wants the low bit there, so 0x06 becomes 0x60.
std::vector<char> mirroredBytes(std::vector<char> bits)
{
    for (char& byte : bits) {
        int mirrored = 0;
        for (int bit = 0; bit < 8; ++bit)
            mirrored = mirrored << 1 | (byte >> bit & 1);
        byte = static_cast<char>(mirrored);
    }
    return bits;
}

} // namespace

int ComboItem::Dashes::period() const
{
    const bool bytesRepeat = mask >> 8 == (mask & 0xFF), nibblesRepeat = (mask >> 4 & 0xF) == (mask & 0xF);
    // The nibble test looks at the low byte only, so it counts only once the bytes agree. With
    // repetition 2, mask 0x00FF gives 32, 0xF0F0 gives 16 and 0xAAAA gives 8.
    return (!bytesRepeat ? maskBits : nibblesRepeat ? 4 : 8) * repetition;
}

void ComboItem::draw(BSize sampleSize)
{
    const DlgVisual visual = applicationVisual();
    if (picture || !visual.display)
        return;
    if (type == Colour || type == LineType) {
        // X refuses a pixmap with a side of 0, so both sides are at least 1.
        size = {std::max(sampleSize.width, 1), std::max(sampleSize.height, 1)};
        picture = type == Colour ? swatch(visual, colour, size) : twoTone(visual, bitsOf(dashes, size), size);
    } else if (type == Bitmap) {
        // Works on a copy; the item keeps its bits in the order the program gave them.
        picture = twoTone(visual, mirroredBytes(bits), size);
    } else if (type == IconFile) {
        // If the icon cannot be read, picture stays empty and a later draw tries again.
        if (const Icon icon = readIcon(iconName, visual, rgbOf(visual, GlobalXResources.editorBackground))) {
            size = {icon.width, icon.height};
            picture = std::make_shared<ComboPicture>(ComboPicture{icon.normal, icon.normal, {}, {}});
        }
    }
}
