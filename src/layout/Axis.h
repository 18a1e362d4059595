#pragma once

#include "VYRDlgConstants.h"
#include "VYRDlgGeometry.h"
#include "VYRDlgGridConstraints.h"

namespace layout {

/// The direction that the lines of one orientation measure: x for vertical lines, y for horizontal ones. The engine is
/// written once for both, in terms of an axis and the one across it.
struct Axis {
    Orientation orientation;

    int DRECT::*start;
    int DRECT::*size;
    char startLetter;
    char sizeLetter;
    const char* linePrefix;

    short VYRDlgGridConstraints::*track;
    short VYRDlgGridConstraints::*span;
    unsigned nearEdge;
    unsigned farEdge;
    unsigned constantSize;

    const Axis& other() const;

    int end(const DRECT& rect) const { return rect.*start + rect.*size; }
    int lastTrack(const VYRDlgGridConstraints& place) const { return place.*track + place.*span - 1; }

    /// Chooses between a value that goes with x and one that goes with y.
    int pick(int forX, int forY) const { return orientation == Orientation::Vertical ? forX : forY; }

    /// The child takes the size of its cell.
    bool stretches(const VYRDlgGridConstraints& place) const
    {
        return (place.justification & (nearEdge | farEdge | constantSize)) == (nearEdge | farEdge);
    }
};

inline constexpr Axis axes[] = {
    {Orientation::Vertical, &DRECT::x, &DRECT::width, 'x', 'w', "vert_", &VYRDlgGridConstraints::column,
     &VYRDlgGridConstraints::columnSpan, VYRDlgGridConstraints::AttachedToLeft, VYRDlgGridConstraints::AttachedToRight,
     VYRDlgGridConstraints::ConstantWidth},
    {Orientation::Horizontal, &DRECT::y, &DRECT::height, 'y', 'h', "hori_", &VYRDlgGridConstraints::row,
     &VYRDlgGridConstraints::rowSpan, VYRDlgGridConstraints::AttachedToTop, VYRDlgGridConstraints::AttachedToBottom,
     VYRDlgGridConstraints::ConstantHeight},
};

inline const Axis& axisOf(Orientation orientation)
{
    return axes[orientation != Orientation::Vertical];
}

inline const Axis& Axis::other() const
{
    return axes[orientation == Orientation::Vertical];
}

} // namespace layout
