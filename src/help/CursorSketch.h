#pragma once

#include "VYRDlgCursorImages.h"

#include <algorithm>
#include <span>
#include <string_view>

/// Draws a cursor's picture at compile time. Each stroke answers a new sketch, so one can be the start of many.
class CursorSketch {
    // Ahead of its callers, where clang needs it.
    template <class ColourAt>
    constexpr CursorSketch painted(ColourAt colourAt) const
    {
        CursorSketch result = *this;
        for (int index = 0; index < side * side; ++index) {
            if (const char colour = colourAt(index % side, index / side); colour != clear)
                result.image.pixels[index] = colour;
        }
        return result;
    }

public:
    /// Rows in the characters of CursorDefinition, of any length.
    using Art = std::span<const std::string_view>;

    static constexpr int side = CursorDefinition::side;
    static constexpr char black = '*', white = '.', clear = ' ';

    constexpr CursorSketch() { std::fill_n(image.pixels, side * side, clear); }

    constexpr CursorSketch art(int left, int top, Art rows) const
    {
        return painted([&](int x, int y) {
            const bool inside = y >= top && y - top < std::ssize(rows) && x >= left;
            return inside && x - left < std::ssize(rows[y - top]) ? rows[y - top][x - left] : clear;
        });
    }

    constexpr CursorSketch bar(int left, int top, int width, int height) const
    {
        return painted([&](int x, int y) {
            return x >= left && x < left + width && y >= top && y < top + height ? black : clear;
        });
    }

    /// A circle whose line is `thickness` wide, around an inside of the given colour.
    constexpr CursorSketch ring(int centreX, int centreY, int radius, int thickness, char inside = clear) const
    {
        return painted([&](int x, int y) {
            const int distance = (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY);
            const auto within = [distance](int limit) { return distance <= limit * (limit + 1); };
            return within(radius - thickness) ? inside : within(radius) ? black : clear;
        });
    }

    /// A thick line down and to the right.
    constexpr CursorSketch slash(int left, int top, int length) const
    {
        return painted([&](int x, int y) {
            const int across = (x - left) - (y - top), along = (x - left) + (y - top);
            return across >= -1 && across <= 1 && along >= 0 && along <= 2 * (length - 1) ? black : clear;
        });
    }

    /// Adds the mirror image about a column, about a row, or about the diagonal from the top left corner.
    constexpr CursorSketch mirroredAtColumn(int column) const
    {
        return painted([&](int x, int y) { return at(2 * column - x, y); });
    }
    constexpr CursorSketch mirroredAtRow(int row) const
    {
        return painted([&](int x, int y) { return at(x, 2 * row - y); });
    }
    constexpr CursorSketch mirroredAtDiagonal() const
    {
        return painted([&](int x, int y) { return at(y, x); });
    }

    /// Surrounds all that is black with white, which keeps it visible on a dark ground.
    constexpr CursorSketch outlined() const
    {
        return painted([&](int x, int y) {
            const bool nearBlack =
                at(x - 1, y) == black || at(x + 1, y) == black || at(x, y - 1) == black || at(x, y + 1) == black;
            return at(x, y) == clear && nearBlack ? white : clear;
        });
    }

    constexpr CursorDefinition withHotSpot(short x, short y) const
    {
        CursorDefinition result = image;
        result.hotX = x;
        result.hotY = y;
        return result;
    }

private:
    constexpr char at(int x, int y) const
    {
        return x >= 0 && x < side && y >= 0 && y < side ? image.pixels[y * side + x] : clear;
    }

    CursorDefinition image{side, side, 0, 0, {}};
};
