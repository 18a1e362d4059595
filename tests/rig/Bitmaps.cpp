/*
 * Builds BMP files in memory and puts them where the toolkit looks for icons. The coloured form of
 * installIcon() draws a square with bmpFile() and passes the bytes to the other form, which writes
 * the file and sets VYRGraphicPath.
 */
#include "rig/Bitmaps.h"

#include "rig/Process.h"

#include <cstdlib>

namespace rig {
namespace {

// Lowest byte first, as BMP wants it: 0x1234 in two bytes becomes 34 12.
void append(std::string& bytes, unsigned value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
}

} // namespace

std::string bmpFile(int width, int height, int bits, const std::vector<Colour>& palette,
                    const std::function<int(int, int)>& entryAt)
{
    // Rows are padded to four bytes: 10 pixels of 4 bits make 40 bits and take 8 bytes.
    const int stride = (width * bits + 31) / 32 * 4;
    const int entries = bits == 24 ? 0 : static_cast<int>(palette.size());
    const int offset = 54 + 4 * entries;

    std::string bytes = "BM";
    // "BM" and these 13 fields make the 54 bytes counted in the offset. The seventh packs two
    // 16-bit fields, one plane and the depth.
    for (const int field :
         {offset + stride * height, 0, offset, 40, width, height, bits << 16 | 1, 0, stride * height, 0, 0, entries, 0})
        append(bytes, field, 4);
    for (int i = 0; i < entries; ++i)
        append(bytes, palette[i], 4);

    // BMP stores the bottom row first.
    for (int y = height - 1; y >= 0; --y) {
        std::string row(bits == 24 ? 0 : stride, '\0');
        for (int x = 0; x < width; ++x)
            if (bits == 24)
                append(row, palette[entryAt(x, y)], 3);
            else
                row[x * bits / 8] |= static_cast<char>(entryAt(x, y) << (8 - bits - x * bits % 8));
        row.resize(stride);
        bytes += row;
    }
    return bytes;
}

void installIcon(const std::string& name, const std::string& bytes)
{
    writeFile("icons/" + name + ".bmp", bytes);
    setenv("VYRGraphicPath", (scratchFolder() + "/icons").c_str(), 1);
}

void installIcon(const std::string& name, Colour colour, int size)
{
    installIcon(name, bmpFile(size, size, 4, {0xFF00FF, colour},
                              [size](int x, int y) { return x >= 2 && y >= 2 && x < size - 2 && y < size - 2; }));
}

} // namespace rig
