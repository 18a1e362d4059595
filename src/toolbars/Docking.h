#pragma once

#include "VYRDlgToolBar.h"

/// The edges of a window, as the style of a dock bar and of the tool bars in it.
namespace Align {
inline constexpr unsigned Left = 0x1000, Top = 0x2000, Right = 0x4000, Bottom = 0x8000;
inline constexpr unsigned Horizontal = Top | Bottom, Vertical = Left | Right, Any = Horizontal | Vertical;
} // namespace Align

/// These are stored in the settings.
namespace DockBarId {
inline constexpr int Unset = 0, Top = 3636, Left = 3737, Right = 3838, Bottom = 3939, Floating = 4040;
}

struct DockEdge {
    int id;
    unsigned long state;
    unsigned alignment;
    const char* name;
};

/// In the order in which a style is read.
inline constexpr DockEdge dockEdges[] = {
    {DockBarId::Top, VYRDlgDockTop, Align::Top, "Top"},
    {DockBarId::Left, VYRDlgDockLeft, Align::Left, "Left"},
    {DockBarId::Right, VYRDlgDockRight, Align::Right, "Right"},
    {DockBarId::Bottom, VYRDlgDockBottom, Align::Bottom, "Bottom"},
};

/// Null for an id that is no edge's.
constexpr const DockEdge* edgeWithId(int id)
{
    for (const DockEdge& edge : dockEdges)
        if (edge.id == id)
            return &edge;
    return nullptr;
}

/// Top for an id that is no edge's.
constexpr unsigned long dockStateOf(int id)
{
    return edgeWithId(id) ? edgeWithId(id)->state : VYRDlgDockTop;
}

/// The first edge that a style or dock state names; Unset when it names none.
constexpr int dockBarIdOf(unsigned long state)
{
    for (const DockEdge& edge : dockEdges)
        if (state & edge.state)
            return edge.id;
    return DockBarId::Unset;
}

/// More than any bar is long.
inline constexpr int unboundedLength = 32767;
