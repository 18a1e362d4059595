#pragma once

#include "core/l_VYRDlgList.h"

#include <X11/Intrinsic.h>

#include <optional>

/// The widgets that wait for the next global update to destroy them, in order. An entry becomes null when Xt destroys
/// its widget first. Change the list only through the functions below.
extern l_VYRDlgList WidgetToDestroy;

/// Queues a widget once; null and a widget that is being destroyed are ignored.
void destroyWidgetLater(Widget widget);

/// Whether the widget or one of its ancestors is queued.
bool awaitsDestruction(Widget widget);

void destroyQueuedWidgets();

/// While one lives, queued widgets stay queued. For work outside Xt's dispatch that runs Motif's actions, such as
/// moving the focus: Xt would destroy at once what their callbacks delete, and the action would go on in freed memory.
/// A destruction asked for meanwhile happens when the last hold ends: at once, or, for a hold taken inside Motif's own
/// work, once the loop runs again. Nothing is destroyed at the end when nothing asked for it.
class DestructionHold {
public:
    enum class Release { AtOnce, FromTheLoop };

    explicit DestructionHold(Release release = Release::AtOnce);
    DestructionHold(const DestructionHold&) = delete;
    DestructionHold& operator=(const DestructionHold&) = delete;
    ~DestructionHold();

private:
    Release release;
};

/// For the program's callbacks that Xt and Motif run inside their own work, such as a change of size, a pop-up or a
/// move of the focus: outside a dispatch, as in an idle step, Xt would destroy at once what the callbacks delete, while
/// its work goes on in those widgets, so destruction waits for the loop. Inside a dispatch Xt waits itself, and none is
/// held.
std::optional<DestructionHold> holdOutsideDispatch();
