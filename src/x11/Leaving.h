#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// For a widget that is about to be moved or destroyed: clears the pointers into it that Xt and Motif would keep.
void prepareToLeave(Widget leaving);

/// Off the screen, and out of its parent's layout.
void withdraw(Widget widget);

/// XtDestroyWidget, after which no such pointer and no grab is left. A widget into which a paste or a drop is on its
/// way is only withdrawn at once, and destroyed when that ends, since Xt would call it back after its death.
void destroy(Widget widget);

} // namespace x11
