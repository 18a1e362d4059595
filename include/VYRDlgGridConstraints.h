#pragma once
#pragma GCC visibility push(default)

#include <cstdint>

/// A child's place in the grid of a father that has the VYRDlgGridLayout style.
struct VYRDlgGridConstraints {
    /// How the child sits in its cell. Attached to two opposite edges it stretches between them or, with the matching
    /// constant size, is centred. Attached to neither it stays at the left or at the top.
    enum Justification : std::uint32_t {
        AttachedToLeft = 2,
        AttachedToRight = 4,
        AttachedToTop = 8,
        AttachedToBottom = 16,
        ConstantWidth = 32,
        ConstantHeight = 64,
        AttachedToAllSides = AttachedToLeft | AttachedToRight | AttachedToTop | AttachedToBottom,
    };

    /// The first cell alone, with the child at its top left corner.
    constexpr VYRDlgGridConstraints() = default;

    /// The row comes before the column, but the column span before the row span. A span below 1 claims no cell.
    constexpr VYRDlgGridConstraints(short row, short column, short columnSpan, short rowSpan,
                                    unsigned int justification)
        : column(column), row(row), columnSpan(columnSpan), rowSpan(rowSpan), justification(justification)
    {
    }

    constexpr bool operator==(const VYRDlgGridConstraints&) const = default;

    short column = 0;
    short row = 0;
    short columnSpan = 1;
    short rowSpan = 1;
    std::uint32_t justification = AttachedToLeft | AttachedToTop;
};

#pragma GCC visibility pop
