#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// The shell of the modal dialog that blocks all other windows, if there is one.
Widget modalShell(Display* display);

/// Whether Xt keeps the user's input from this widget because a modal dialog is up.
bool isBehindModal(Widget widget);

} // namespace x11
