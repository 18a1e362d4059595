#pragma once

#include <X11/Intrinsic.h>

class l_VYRDialog;

/// What a filter makes of an event.
enum class Verdict { Continue, Dispatch, Swallow };

/// The last of the event filters. It may change a key event's window and state; other events continue.
Verdict filterKey(XEvent& event);

/// The focused text when it is editable, else the text that has this window, else null.
Widget TheCurrentFocusWidgetIsAText(Window window);

/// Whether a key goes to the focus thief: the printing keys do, and those that the thief, which may be null, asks for.
bool isStealableKeystroke(KeySym keysym, unsigned int state, const l_VYRDialog* thief);
