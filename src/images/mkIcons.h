#pragma once

#include "images/KBITMAP.h"

/// Generates the variants of a tool bar icon, on a canvas two pixels larger each way.
class mkIcons {
public:
    static bool accepts(int width, int height) { return width == height && (width == 16 || width == 22); }

    /// Makes the picture above its shadow, the picture moved onto the shadow, and the latter in orange. Without a
    /// first output there is no shadow. Answers 0, or 1 with a message for a size that is not accepted.
    static int Run(const RgbImage& picture, RgbImage* first, RgbImage& second, RgbImage& third);
};
