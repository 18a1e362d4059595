#pragma once

#include "Workbench.h"

namespace gallery {

enum class Subject { Elevation, BendingMoment };

/// Fills the first cell of `father` with a picture of the workbench's girder, drawn with Xlib.
VYRDialog& addDrawing(VYRDialog& father, Workbench& bench, Subject subject);

} // namespace gallery
