#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// From now on every widget made on the display that Motif can paste or drop into reports its transfers: a paste by the
/// middle button, from the clipboard, or a drop. Xt calls the requester of a selection back when the answer comes or
/// its time is up, whether the requester is still there or not.
void followTransfers(Display* display);

/// For a selection that the program asks for itself: the widget counts as receiving until the answer is in, which Xt
/// gives, or a failure when the owner is too slow.
void awaitAnswer(Widget requestor);
void answered(Widget requestor);

/// Whether a transfer into the widget, or into one below it, is on its way.
bool receivesTransfer(Widget widget);

/// Calls `destroy` again, once no transfer is on its way into the widget any more.
void destroyAfterTransfers(Widget widget);

} // namespace x11
