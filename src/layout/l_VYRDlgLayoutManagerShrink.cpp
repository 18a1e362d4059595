// How far the owner may shrink.

#include "core/l_VYRDialog.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "layout/l_VYRDlgTab.h"

#include <algorithm>

using enum Orientation;

namespace {

/// What the minimum size keeps back of a shrink that is at least as large.
constexpr int safetyMargin = 10;

/// A manager's answer depends on those of all the boxes below it, so all caches lapse together.
std::uint64_t currentShrinkEpoch = 1;

int withoutMargin(int shrink)
{
    return shrink >= safetyMargin ? shrink - safetyMargin : shrink;
}

int withMargin(int shrink)
{
    return shrink >= safetyMargin ? shrink + safetyMargin : shrink;
}

} // namespace

void l_VYRDlgLayoutManager::invalidateShrinkValues()
{
    ++currentShrinkEpoch;
}

void l_VYRDlgLayoutManager::getMaxShrinkValues(int& dx, int& dy)
{
    Direction& x = direction(Vertical);
    Direction& y = direction(Horizontal);
    if (shrinkEpoch != currentShrinkEpoch) {
        shrinkEpoch = currentShrinkEpoch;
        DRECT rect{0, 0, x.size, y.size};
        if (x.size == 0 && y.size == 0)
            owner->GetRectDimensions(&rect);
        x.maxShrink = maxShrink(x, rect.width);
        y.maxShrink = maxShrink(y, rect.height);
    }
    dx = x.maxShrink;
    dy = y.maxShrink;
}

/// The relative lines share a shrink equally, so the one that can give least sets the limit.
int l_VYRDlgLayoutManager::maxShrink(const Direction& direction, int size) const
{
    int least = size;
    int sharing = 0;
    const l_VYRDlgTab* previous = nullptr;
    for (const auto& line : direction.lines) {
        const bool followsFixedLine = previous && !previous->isRelative();
        previous = line.get();
        if (!line->isRelative() || line->isEmpty() || isPinnedSash(*line))
            continue;
        ++sharing;
        if (followsFixedLine && !line->isRightOrBottom()) {
            // Only the gap that growing has opened before the line can close again.
            const int firstPosition = line->getPosition(l_VYRDlgTab::FirstPosition);
            const int gap = line->getPosition() - firstPosition;
            if (firstPosition == 0 || gap < 0)
                return 0;
            least = std::min(least, withMargin(gap));
        } else {
            least = std::min(least, line->getMaxShrinkBack());
        }
    }
    if (style == LayoutStyle::Grid && sharing > 0)
        least = shareThatSpansAllow(direction.axis, least);
    return least * std::max(sharing, 1);
}

void l_VYRDlgLayoutManager::computeMinSize(int& width, int& height)
{
    int dx = 0;
    int dy = 0;
    getMaxShrinkValues(dx, dy);
    width -= withoutMargin(dx);
    height -= withoutMargin(dy);
    invalidateShrinkValues();
}
