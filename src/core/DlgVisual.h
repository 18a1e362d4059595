#pragma once

#include <X11/Xlib.h>

/// Where pixmaps are to be made.
struct DlgVisual {
    Display* display = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    Colormap colormap = None;
};

struct DlgRGB {
    unsigned char red = 0, green = 0, blue = 0;
    constexpr bool operator==(const DlgRGB&) const = default;
};
