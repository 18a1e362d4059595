#pragma once

#include "rig/Screen.h"

#include <functional>
#include <string>
#include <vector>

namespace rig {

/// The bytes of a BMP file of 1, 4, 8 or 24 bits per pixel. `entryAt` indexes the palette, with y from the top.
std::string bmpFile(int width, int height, int bits, const std::vector<Colour>& palette,
                    const std::function<int(int x, int y)>& entryAt);

/// Puts a file where the toolkit finds it as an icon. Call it before the first icon is looked up.
void installIcon(const std::string& name, const std::string& bytes);
/// The same for a square of one colour inside a transparent border of two pixels.
void installIcon(const std::string& name, Colour colour, int size = 16);

} // namespace rig
