#pragma once

#include "VYRDlgBmp.h"
#include "VYRDlgGeometry.h"
#include "VYRUnicodeString.h"
#include "x11/Handles.h"

#include <memory>
#include <vector>

/// The sample of a palette's line. Whoever shows it holds it, for the line may go first.
struct ComboPicture {
    Pixmap normal = None, highlighted = None;
    /// Empty for an icon, which belongs to the cache.
    x11::OwnedPixmap ownNormal, ownHighlighted;
};

/// A line of a combo. The fields that its kind does not use are zero.
struct ComboItem {
    enum Type { Text = 1, Value, Colour, LineType, Bitmap, IconFile };

    struct Dashes {
        unsigned short mask = 0, repetition = 0, weight = 0;

        /// The pixels after which the pattern repeats.
        int period() const;
        bool operator==(const Dashes&) const = default;
    };

    /// Makes the picture of a line that has a sample and no picture yet. Colours and dashes take the given size.
    void draw(BSize sampleSize = {});

    Type type = Text;
    VYRUnicodeString text{};
    double value = 0;
    DlgRGB colour{};
    Dashes dashes{};
    /// As the program gave them.
    std::vector<char> bits{};
    VYRString iconName{};

    BSize size{};
    std::shared_ptr<const ComboPicture> picture{};
};
