#pragma once

#include <X11/Intrinsic.h>

// The widget of an object that changes its father waits under the application's shell, where it outlives the window
// that it leaves. It does not go there at once: the request may come from a callback in the middle of a change of
// focus, after which Xt and Motif would note the widget in a shell that never hears of its destruction.

/// Without `move` the widget stays where it is, and only gives up the focus.
void parkWidgetLater(Widget widget, bool move);
/// To be called before any widget is destroyed or given its new parent.
void parkQueuedWidgets();
