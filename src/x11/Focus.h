#pragma once

#include "x11/WidgetRef.h"

#include <X11/Intrinsic.h>

#include <vector>

namespace x11 {

/// The widget whose window has the server's input focus, usually a shell. Null when the focus follows the pointer, is
/// nowhere or is in another program. Takes a round trip.
Widget inputFocus(Display* display);

/// The widget to which Motif gives the keys of the shell around `widget`, when that is a live widget of the shell;
/// otherwise null. Motif's record may still name a widget that has moved to another shell or has been freed, so the
/// answer is read only once it is known to be unfreed: by a reference to it, or found among the shell's widgets.
Widget focusWidget(Widget widget);

/// Sends a shell's keys to the widget that Motif counts as its focus again, as Motif does whenever it moves the focus.
/// Without that, a key goes to the widget under the pointer, and a manager there takes its last focused child for a
/// gadget. Leaves the keys alone when Motif's focus is in no live widget of that shell.
void resumeKeyboardFocus(Widget shell);

/// Xt names a widget that sends its keys to a descendant in the destroy callbacks of that descendant, and reads the
/// name when the descendant goes. For widgets that leave their place: every such name of a widget that is no longer in
/// the program is dropped unread. When they move, the ancestors that name them also stop sending them their keys; the
/// shells among those are given back, to resume once the move is done.
std::vector<WidgetRef> forgetFocusSenders(Widget leaving, bool moving);

/// The keysym on the key itself, never one of Motif's virtual ones.
KeySym translateKey(Display* display, KeyCode keycode, Modifiers modifiers);
/// The modifier that Num Lock sets; 0 when there is none.
unsigned int numLockMask(Display* display);

/// A live Motif text or text field.
bool isText(Widget widget);
bool isEditableText(Widget widget);

} // namespace x11
