#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// From now on every arrow button or gadget made on the display keeps at most one timer. At each activation from the
/// keyboard Motif's arrow starts a short timer that draws it released, and forgets one that is still running, which
/// then fires on the button even after its end.
void keepOneArrowTimer(Display* display);

} // namespace x11
