#pragma once

#include "x11/WidgetRef.h"

/// The arrow of the combo whose drop-down is open; null when none is.
///
/// A click on it brings the focus back to the combo's window before the arrow fires. If that closed the drop-down, as
/// any other return of the focus does, the arrow would open it again at once.
inline x11::WidgetRef openDropDownArrow;
