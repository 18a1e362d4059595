#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// The widget whose window has the server's input focus, usually a shell. Null when the focus follows the pointer, is
/// nowhere or is in another program. Takes a round trip.
Widget inputFocus(Display* display);

/// The keysym on the key itself, never one of Motif's virtual ones.
KeySym translateKey(Display* display, KeyCode keycode, Modifiers modifiers);
/// The modifier that Num Lock sets; 0 when there is none.
unsigned int numLockMask(Display* display);

/// A live Motif text or text field.
bool isText(Widget widget);
bool isEditableText(Widget widget);

} // namespace x11
