#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// For a widget that is about to be destroyed or moved. A bulletin board remembers the button that had the focus last,
/// however deep that lies, but hears only of the end of its own children.
void resignDefaultButton(Widget leaving);

} // namespace x11
