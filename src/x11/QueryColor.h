#pragma once

#include <X11/Xlib.h>

namespace x11 {

/// A colormap that the toolkit made for its visual and keeps as long as the connection. When the visual is read-only
/// (TrueColor, StaticColor, StaticGray) nobody can store into it, so XQueryColor asks the server about each of its
/// pixels once; the colormaps of other visuals are asked each time, as any colormap that is not a screen's default.
void rememberOwnColormap(Display* display, Colormap colormap, const Visual* visual);

} // namespace x11
