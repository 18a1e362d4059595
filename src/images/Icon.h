#pragma once

#include "VYRDlgBmp.h"

#include <X11/Intrinsic.h>

#include <optional>

/// A named icon as letters that paint it themselves need it. The pixmaps belong to the cache.
struct Icon {
    Pixmap normal = None, disabled = None;
    int width = 0, height = 0;

    explicit operator bool() const { return normal != None; }
};

/// Tests false for an empty or unknown name and for a damaged file.
Icon readIcon(const VYRString& name, DlgVisual visual, DlgRGB background, int lookSuffix = 0, int smallForm = 0);
/// The same for the visual and the background of a widget.
Icon readIcon(const VYRString& name, Widget target, int lookSuffix = 0, int smallForm = 0);

/// Has no visual before start-up.
DlgVisual applicationVisual();
/// The widget's depth and colormap with the visual of its shell.
DlgVisual visualOf(Widget widget);
DlgRGB rgbOf(const DlgVisual& visual, Pixel pixel);
/// Nothing without a display, or when the colormap is full.
std::optional<Pixel> allocateColour(const DlgVisual& visual, DlgRGB colour);
