#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// For a widget that is about to be moved or destroyed: clears the pointers into it that Xt and Motif would keep.
void prepareToLeave(Widget leaving);

/// For a shell that a widget leaves for another. Motif records the widget that it gives the keys to only once the old
/// holder has lost them, and the callbacks of that loss may move the new holder away: the shell it left then still
/// names it. Destroying that widget with `destroy` clears such a name too.
void noteShellLeft(Widget shell);

/// Xt keeps the widget that last took a key or a press, with its ancestors and the widget that the key went to, and
/// takes them as they stand for the next key or press that comes to a widget at the same address, however long after.
/// Forgotten, they are worked out again then.
void forgetLastInputTaker(Display* display);

/// Off the screen, and out of its parent's layout.
void withdraw(Widget widget);

/// XtDestroyWidget, after which no such pointer and no grab is left. A widget into which a paste or a drop is on its
/// way is only withdrawn at once, and destroyed when that ends, since Xt would call it back after its death.
void destroy(Widget widget);

} // namespace x11
