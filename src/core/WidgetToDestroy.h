#pragma once

#include "core/l_VYRDlgList.h"

#include <X11/Intrinsic.h>

/// The widgets that wait for the next global update to destroy them, in order. An entry becomes null when Xt destroys
/// its widget first. Change the list only through the functions below.
extern l_VYRDlgList WidgetToDestroy;

/// Queues a widget once; null and a widget that is being destroyed are ignored.
void destroyWidgetLater(Widget widget);

/// Whether the widget or one of its ancestors is queued.
bool awaitsDestruction(Widget widget);

void destroyQueuedWidgets();

/// While one lives, queued widgets stay queued; the last to end destroys them. For work outside Xt's dispatch that runs
/// Motif's actions, such as moving the focus: Xt would destroy at once what their callbacks delete, and the action
/// would go on in freed memory.
class DestructionHold {
public:
    DestructionHold();
    DestructionHold(const DestructionHold&) = delete;
    DestructionHold& operator=(const DestructionHold&) = delete;
    ~DestructionHold();
};
