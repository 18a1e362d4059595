#pragma once

#include "VYRDlgGeometry.h"

#include <X11/Intrinsic.h>

/// Blinks a blue rectangle four times over an area of the screen. It ends early when `parent` is destroyed.
void flash(Widget parent, const DRECT& area);
