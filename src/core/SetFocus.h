#pragma once

#include <X11/Intrinsic.h>

/// Gives the X input focus to the widget's shell, and Motif's to the widget. A shell that is not viewable is no error.
void SetFocus(Display* display, Widget target);
