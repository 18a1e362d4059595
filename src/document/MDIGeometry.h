#pragma once

#include "core/Rects.h"

#include <vector>

/// The arithmetic of MDI frames.
namespace mdi {

inline constexpr int borderWidth = 4;
inline constexpr int cascadeStep = 25;

enum class Sector { TopLeft = 1, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, Title, Inside, Outside };

/// The far edges belong to the frame.
Sector sectorAt(BPoint point, const BRect& frame, int titleHeight);
/// A frame dragged by a sector. A side that is resized stays longer than the minimum.
BRect dragged(const BRect& frame, Sector sector, BPoint by, BSize minimum);

/// The offset of the last place of a cascade, by which each of its frames is smaller than the work area.
int cascadeExtent(int workHeight);
/// Places for so many frames, row by row or column by column. None for more than 120.
std::vector<DRECT> tiles(int count, BSize area, bool inColumns);

} // namespace mdi
