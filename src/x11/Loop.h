#pragma once

#include <X11/Intrinsic.h>

#include <functional>

namespace x11 {

/// The application context in which timers and local loops run. The application sets it at start-up, and clears it
/// before it destroys the context.
void setContext(XtAppContext context);
XtAppContext context();

/// A local loop without pre-processing. The condition is tested after timers and inputs too, not only after X events.
void runUntil(const std::function<bool()>& done);

/// Sends the widget a client message that means nothing, so that a loop that waits for X events tests its condition.
/// Does nothing for a widget without a window.
void wakeLoop(Widget widget, const char* atomName);

/// Whether an event is being dispatched. Xt then destroys a widget only once the dispatch that was running when
/// XtDestroyWidget was called is over; otherwise at once. The widget may be any of the display's.
bool isDispatching(Widget anyWidget);

/// Whether an event is being dispatched inside the dispatch of another, as in a local loop that a callback runs. Xt
/// frees what is destroyed then as soon as the inner dispatch ends, while the outer one may still be at work on it.
bool isNestedDispatch();

/// Whether no event is being dispatched: Xt then destroys a widget at once, even from inside one of its own actions.
bool isOutsideDispatch();

/// Dispatches the X events that have already arrived; never waits.
void dispatchPendingEvents();

} // namespace x11
