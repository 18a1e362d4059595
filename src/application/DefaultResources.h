#pragma once

#include <X11/Intrinsic.h>

/// What the toolkit adds to the X resource database. None of it replaces a resource that the user has given.
namespace defaultResources {

/// Describes the font that the shipped catalog names.
void addFont(Widget shell, bool smooth);

/// Makes Ctrl+X, Ctrl+C and Ctrl+V cut, copy and paste in every text, and the other letters do nothing with Ctrl. Motif
/// by itself would insert control characters, for accelerators too. Ctrl+Down and Ctrl+Up in a multi-line text go to
/// the next paragraph and back, or to the end and the start of the text where there is none, by the toolkit's own
/// steps: Motif's can die on a last or first line of blanks.
void addTextKeys(Widget shell);

/// Makes a shell wait half a second at most for the window manager to answer a new size, in place of Xt's five. The
/// program stands still meanwhile. mwm answers in a few milliseconds, even on a busy machine, but not at all while the
/// user moves or resizes a window by its frame; after the time Xt takes the size as granted.
void limitWaitForWindowManager(Widget shell);

/// Gives the colours and fonts of GlobalXResources to the widgets below `shell` that are made without any: the inner
/// parts of Motif's own boxes, and what a client builds in a Motif holder.
void spreadLook(Widget shell, Colormap colormap);

} // namespace defaultResources
