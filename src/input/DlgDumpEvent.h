#pragma once

#include <X11/Intrinsic.h>

/// Prints an event on standard output, for use from a debugger. Levels 1 to 4 show one family of events with their
/// widget: buttons; keys, creation and destruction; exposure and mapping; crossings and focus. Level 5 and those above
/// 6 name every event, and level 6 only flushes.
void DlgDumpEvent(XEvent* event, Widget widget, int level);

// These print nothing.
inline void DlgDumpWidgetClass(Widget) {}
inline void DlgDumpWidgetInfos(Widget) {}
inline void DlgDumpWidgetChild(Widget) {}
inline void DlgDumpWidget(Widget) {}
