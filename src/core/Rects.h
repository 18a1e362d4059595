#pragma once

#include "VYRDlgGeometry.h"

#include <algorithm>

constexpr BPoint operator+(BPoint a, BPoint b)
{
    return {a.x + b.x, a.y + b.y};
}

constexpr BPoint operator-(BPoint a, BPoint b)
{
    return {a.x - b.x, a.y - b.y};
}

constexpr BRect rectAt(BPoint corner, BSize size)
{
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

constexpr BPoint cornerOf(const BRect& rect)
{
    return {rect.left, rect.top};
}

constexpr BSize sizeOf(const BRect& rect)
{
    return {rect.right - rect.left, rect.bottom - rect.top};
}

constexpr BRect movedBy(const BRect& rect, BPoint offset)
{
    return rectAt(cornerOf(rect) + offset, sizeOf(rect));
}

constexpr DRECT placeOf(const BRect& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

/// All four edges count as inside.
constexpr bool touches(const BRect& rect, BPoint point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

/// Has a negative width or height when the two lie apart.
constexpr BRect intersection(const BRect& a, const BRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
