#pragma once

#include "VYRDlgGeometry.h"

#include <X11/Intrinsic.h>

namespace x11 {

// These act without asking the parent, keep to X's ranges, and leave a null or dying widget alone.

void move(Widget widget, int x, int y);
void resize(Widget widget, int width, int height);
void configure(Widget widget, const DRECT& place);
/// Among its brothers. A widget without a window is left alone too.
void raise(Widget widget);
void lower(Widget widget);

/// What Xt holds; 0 by 0 for null.
BSize sizeOf(Widget widget);
/// Asks the widget's parent for a size, of at least 1 by 1.
void requestSize(Widget widget, BSize size);

/// Asks the server where a realized widget is on the screen.
DPOS rootPositionOf(Widget widget);
/// Asks the server; false for a widget without a window.
bool isUnderPointer(Widget widget);
/// Where a realized shell lies inside the window manager's frame, and on the screen.
struct FramePlacement {
    DPOS offset;
    DPOS origin;
};
/// Asks the server, in as many round trips as the frame has ancestors and two more.
FramePlacement placeInFrame(Widget shell);

} // namespace x11
