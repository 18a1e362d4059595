#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

// Both act without asking the parent, keep to X's ranges, and leave a null or dying widget alone.

void move(Widget widget, int x, int y);
void resize(Widget widget, int width, int height);

} // namespace x11
