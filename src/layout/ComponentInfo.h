#pragma once

#include "VYRDlgConstants.h"
#include "VYRDlgGeometry.h"

#include <cstdint>

class l_VYRDialog;

/// What an alignment line knows of one child attached to it.
struct ComponentInfo {
    l_VYRDialog* child = nullptr;
    Alignment alignment = Alignment::TopOrLeft;
    int offset = 0;         ///< Added to the child's position across the line.
    int centreHalf = 0;     ///< Of a centred child: half its size across the line.
    int endSize = 0;        ///< Of a child that ends at the line: its size across. The line then sizes the child.
    std::uint64_t mark = 0; ///< The last propagation that moved the child along the line.
    DRECT rect{0, 0, 0, 0}; ///< As the line's last pass saw it: in a grid the cell's, otherwise the child's.
    /// Erased while a layout was walking the line. No search finds the record, and it goes once the layout ends.
    bool retired = false;
};
