#pragma once

// Where in the tree of widgets a key is pressed. Each function accepts null.

#include <X11/Intrinsic.h>

/// The nearest main window, menu shell, dialog box or file box, the widget included; the topmost widget without one.
Widget containerOf(Widget widget);

/// The main window of the nearest top-level shell above the widget; null when there is none.
Widget mainWindowAround(Widget widget);

bool isModalDialog(Widget widget);
