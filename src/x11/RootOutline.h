#pragma once

#include "VYRDlgGeometry.h"
#include "x11/Handles.h"

namespace x11 {

/// One inverted rectangle over everything on the screen. It leaves no trace when it moves or dies.
class RootOutline {
public:
    explicit RootOutline(Screen* screen);
    ~RootOutline() { hide(); }

    /// Keeps it inside a part of the screen. Call it before the first show.
    void clipTo(const BRect& area);
    /// A rectangle without width or without height is a line.
    void show(const BRect& place, int thickness);
    void hide() { show({}, 0); }
    /// Inverts it once more: called before and after something repaints underneath.
    void invert();

private:
    Screen* screen;
    OwnedGC gc;
    BRect rect;
    int lineWidth = 0;
};

} // namespace x11
