#include "document/MDIGeometry.h"

#include "toolbars/ToolBarGeometry.h"

#include <cmath>

namespace mdi {

Sector sectorAt(BPoint point, const BRect& frame, int titleHeight)
{
    using enum Sector;
    constexpr int cornerLength = 20;
    const auto along = [](int at, int from, int to, Sector first, Sector middle, Sector last) {
        return at < from + cornerLength ? first : at < to - cornerLength ? middle : last;
    };
    if (!touches(frame, point))
        return Outside;
    if (point.x < frame.left + borderWidth)
        return along(point.y, frame.top, frame.bottom, TopLeft, Left, BottomLeft);
    if (point.x > frame.right - borderWidth)
        return along(point.y, frame.top, frame.bottom, TopRight, Right, BottomRight);
    if (point.y < frame.top + borderWidth)
        return along(point.x, frame.left, frame.right, TopLeft, Top, TopRight);
    if (point.y > frame.bottom - borderWidth)
        return along(point.x, frame.left, frame.right, BottomLeft, Bottom, BottomRight);
    return point.y <= frame.top + titleHeight ? Title : Inside;
}

BRect dragged(const BRect& frame, Sector sector, BPoint by, BSize minimum)
{
    using enum ResizeEdge;
    constexpr ResizeEdge edges[] = {TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left};
    if (sector >= Sector::Title)
        return movedBy(frame, by);
    return stretched(frame, edges[static_cast<int>(sector) - 1], by, {minimum.width + 1, minimum.height + 1});
}

int cascadeExtent(int workHeight)
{
    const int places = (workHeight * 4 / 3 + 50) / 100;
    return cascadeStep * std::max(places - 1, 0);
}

std::vector<DRECT> tiles(int count, BSize area, bool inColumns)
{
    constexpr int most = 120;
    std::vector<DRECT> places;
    if (count < 1 || count > most)
        return places;
    const int lines = static_cast<int>(std::sqrt(count));
    for (int line = 0; line < lines; ++line) {
        const int inLine = (count - static_cast<int>(places.size())) / (lines - line);
        const int width = area.width / (inColumns ? lines : inLine),
                  height = area.height / (inColumns ? inLine : lines);
        for (int index = 0; index < inLine; ++index)
            places.push_back({width * (inColumns ? line : index), height * (inColumns ? index : line), width, height});
    }
    return places;
}

} // namespace mdi
