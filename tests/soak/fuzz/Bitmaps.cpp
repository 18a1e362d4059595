#include "images/l_VYRDlgBmp.h"
#include "soak/Stage.h"
#include "soak/fuzz/Target.h"

namespace soak {
namespace {

/// Larger pictures are read but not drawn, which would take the whole run.
constexpr long mostPixelsDrawn = 40000;

std::string bitmapOfDepth(int bits)
{
    constexpr int side = 8, headersSize = 54;
    const int paletteSize = bits <= 8 ? 4 << bits : 0, dataSize = (side * bits + 31) / 32 * 4 * side;
    const int start = headersSize + paletteSize;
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
    writeFile("input.bmp", input);
    const DlgRGB background{200, 200, 200};
    std::unique_ptr<KBITMAP> image;
    int width = 0, height = 0;
    l_VYRDlgBmp::ReadFile("input.bmp", scratchFolder().c_str(), image, &background, width, height);
    if (!image || long{width} * height > mostPixelsDrawn)
        return;
    l_VYRDlgBmp::VYRDlgIMAGENeutral2Rgb(*image);

    IconRequest everyForm;
    everyForm.fill(true);
    IconResult forms{};
    require(l_VYRDlgBmp::ReadIcon("input", nullptr, everyForm, forms, &background, width, height, 1, 0) == 0,
            "an icon from a file that was read");
    for (const Pixmap form : forms)
        if (form)
            XFreePixmap(display(), form);
    XSync(display(), False);
}

} // namespace

const Target bitmaps{samples, read};

} // namespace soak
