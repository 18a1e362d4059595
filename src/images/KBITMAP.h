#pragma once

#include "VYRDlgBmp.h"

#include <cstdint>
#include <vector>

struct FileRGBQUAD {
    unsigned char blue = 0, green = 0, red = 0, reserved = 0;

    DlgRGB rgb() const { return {red, green, blue}; }
};

struct DlgBITMAPINFO {
    static constexpr int supportedSize = 40;

    std::int32_t size = supportedSize;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::int32_t compression = 0;
    std::int32_t imageSize = 0;
    std::int32_t horizontalResolution = 0;
    std::int32_t verticalResolution = 0;
    std::int32_t coloursUsed = 0;
    std::int32_t coloursImportant = 0;
    /// Empty at 24 bits, and never empty otherwise.
    std::vector<FileRGBQUAD> palette;
};

/// An image in the form of its file. Rows count from the bottom, and `pixels` always holds all of them.
struct KBITMAP {
    DlgBITMAPINFO header;
    std::vector<unsigned char> pixels;

    bool hasPalette() const { return header.bitCount <= 8; }
    std::int64_t stride() const { return (std::int64_t{header.width} * header.bitCount + 31) / 32 * 4; }
    /// A 24-bit file may carry a palette too, which then stands in front of its rows.
    std::int64_t firstRowOffset() const { return hasPalette() ? 0 : std::int64_t{header.coloursUsed} * 4; }

    /// The palette index as stored; it may lie beyond the palette.
    int indexAt(int x, int row) const
    {
        const int bit = x * header.bitCount;
        const int byte = pixels[row * stride() + bit / 8];
        return byte >> (8 - header.bitCount - bit % 8) & ((1 << header.bitCount) - 1);
    }

    /// The same, with the last entry standing for all beyond it.
    int entryAt(int x, int row) const { return std::min(indexAt(x, row), static_cast<int>(header.palette.size()) - 1); }

    /// Of a 24-bit row that begins at an offset.
    DlgRGB colourAt(int x, std::int64_t rowOffset) const
    {
        const unsigned char* pixel = &pixels[rowOffset + 3 * x];
        return {pixel[2], pixel[1], pixel[0]};
    }
};

/// Rows count from the bottom.
struct RgbImage {
    RgbImage() = default;
    RgbImage(int width, int height, DlgRGB fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
    {
    }

    DlgRGB& at(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    DlgRGB at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }

    int width = 0, height = 0;
    std::vector<DlgRGB> pixels;
};
