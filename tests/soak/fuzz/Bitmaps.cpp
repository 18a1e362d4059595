/*
 * Hands each input to the toolkit as the file input.bmp, first to the file reader and then, if
 * that gave an image, to the icon reader in every form. Pictures that would take too long are
 * dropped beforehand. The pixmaps are freed within the same run, so inputs do not pile up memory
 * in the X server.
 */
#include "images/Icon.h"
#include "images/l_VYRDlgBmp.h"
#include "soak/Stage.h"
#include "soak/fuzz/Target.h"

#include <climits>
#include <set>

namespace soak {
namespace {

/// Whether it announces a picture that is large, yet not too large to be read. A few of those would take the whole run.
bool isSlow(const std::string& file)
{
    // A BMP header has its width and height here. For a file shorter than 18 bytes, std::min keeps
    // copy() from throwing, and the size stays 0 by 0.
    constexpr std::size_t sizeOffset = 18;
    std::int32_t size[2] = {};
    file.copy(reinterpret_cast<char*>(size), sizeof size, std::min(sizeOffset, file.size()));
    // Multiplied as long, since two sizes of 32 bits can overflow an int. 1000 by 101 is 101,000
    // pixels and is skipped, 300 by 300 is read, and so is a width of 40,000, which is above
    // SHRT_MAX.
    const long pixels = long{size[0]} * size[1];
    return size[0] <= SHRT_MAX && size[1] <= SHRT_MAX && pixels > 100'000 && pixels <= 64 << 20;
}

std::string bitmapOfDepth(int bits)
{
    constexpr int side = 8, headersSize = 54;
    // Rows are padded to 32 bits: 8 pixels of 1 bit take 4 bytes, 8 pixels of 24 bits take 24.
    const int paletteSize = bits <= 8 ? 4 << bits : 0, dataSize = (side * bits + 31) / 32 * 4 * side;
    const int start = headersSize + paletteSize;
    // These 13 numbers are 52 bytes, and "BM" makes them 54. The seventh packs two fields of 16
    // bits: 1 plane below, the depth above.
    const std::int32_t headers[] = {start + dataSize, 0, start, 40, side, side, 1 | bits << 16, 0,
                                    dataSize,         0, 0,     0,  0};
    std::string file = "BM" + std::string(reinterpret_cast<const char*>(headers), sizeof headers);
    for (int byte = 0; byte < paletteSize + dataSize; ++byte)
        file += static_cast<char>(byte * 37);
    return file;
}

Samples samples()
{
    writeFile("input.bmp", "");
    l_VYRDlgBmp::InitIconList();
    return {bitmapOfDepth(1), bitmapOfDepth(4), bitmapOfDepth(8), bitmapOfDepth(24)};
}

void read(const std::string& input)
{
    if (isSlow(input))
        return;
    writeFile("input.bmp", input);
    const DlgRGB background{200, 200, 200};
    std::unique_ptr<KBITMAP> image;
    int width = 0, height = 0;
    l_VYRDlgBmp::ReadFile("input.bmp", scratchFolder().c_str(), image, &background, width, height);
    if (!image)
        return;
    l_VYRDlgBmp::VYRDlgIMAGENeutral2Rgb(*image);

    IconRequest everyForm;
    everyForm.fill(true);
    IconResult forms{};
    const DlgVisual visual = applicationVisual();
    require(l_VYRDlgBmp::ReadIcon("input", &visual, everyForm, forms, &background, width, height, 1, 0) == 0,
            "an icon from a file that was read");
    // Several forms may share a pixmap, and freeing one twice is an X error, hence the set.
    for (const Pixmap form : std::set(forms.begin(), forms.end()))
        if (form)
            XFreePixmap(display(), form);
    // Makes the server report errors now, while the input that caused them is still the current
    // one.
    XSync(display(), False);
}

} // namespace

const Target bitmaps{samples, read};

} // namespace soak
