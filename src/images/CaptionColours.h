#pragma once

#include "VYRDlgBmp.h"

#include <X11/Intrinsic.h>

/// A background, and white or black, whichever can be read on it.
struct CaptionColours {
    Pixel background = 0, text = 0;
};

/// Allocates in the application's colormap, for good. A full colormap gives black or white.
Pixel allocateColour(DlgRGB colour);
CaptionColours allocbg(DlgRGB background);
