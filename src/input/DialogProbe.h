#pragma once

#include <X11/Intrinsic.h>

/// The innermost viewable widget at a point, in `window` or below it; null when there is none. The point is in the
/// coordinates of the window's parent. It costs round trips for every window passed: not for use at every motion.
Widget widgetAtPoint(Display* display, Window window, int x, int y);

/// Calls the help callbacks of the widget, or of its nearest ancestor that has any, with a reason and an event.
/// Those that stand for a button of a message box or a file box are not pressed by passing over them.
void callNearestHelp(Widget widget, int reason, XEvent event = {});

/// With this reason a dialog object's help callback only names the object, through SetCurrentDropDialog.
inline constexpr int probeReason = 9;
