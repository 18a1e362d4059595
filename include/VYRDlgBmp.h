#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgIcons.h"

#include <X11/Xlib.h>

/// What pixmaps are made for.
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

/// Reads an icon into the pixmaps that are asked for; any of the five may be null. Answers 0 when one was made, else 1.
///
/// The pixmaps are shared and must not be freed, unless `noCache` is set. The first caller's background stays in the
/// shared ones. The disabled look needs a background. `secondary` and `secondaryDisabled` always become None. With
/// `lookSuffix` the name followed by "Y5" is tried first in that look.
int ReadBmp(const VYRString& name, DlgVisual* visual, Pixmap* image, Pixmap* imageAgain, Pixmap* disabled,
            Pixmap* secondary, Pixmap* secondaryDisabled, const DlgRGB* background, const DlgRGB* ignored, int& width,
            int& height, int lookSuffix = 0, int noCache = 0, int smallForm = 0);

#pragma GCC visibility pop
