#pragma once

#include <X11/Intrinsic.h>

/// What the toolkit adds to the X resource database. None of it replaces a resource that the user has given.
namespace defaultResources {

/// Describes the font that the shipped catalog names.
void addFont(Widget shell, bool smooth);

/// Makes Ctrl+X, Ctrl+C and Ctrl+V cut, copy and paste in every text, and the other letters do nothing with Ctrl. Motif
/// by itself would insert control characters, for accelerators too.
void addTextKeys(Widget shell);

/// Gives the colours and fonts of GlobalXResources to the widgets below `shell` that are made without any: the inner
/// parts of Motif's own boxes, and what a client builds in a Motif holder.
void spreadLook(Widget shell, Colormap colormap);

} // namespace defaultResources
