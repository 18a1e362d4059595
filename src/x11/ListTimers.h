#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// From now on every list keeps at most one scroll timer. Whenever a drag leaves a list, Motif starts a timer that
/// scrolls it while the button is held outside, and forgets one that is still running; a grab taken during the drag
/// makes a second leave, and a leave made while the pointer is over the list forgets the timer without starting one.
/// A forgotten timer fires on the list even after its death. This holds whichever loop dispatches the leave: a
/// blocking display's, Motif's, or one that runs while the list is being destroyed.
void keepOneListTimer(XtAppContext context);

} // namespace x11
