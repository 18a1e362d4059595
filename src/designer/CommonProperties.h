#pragma once

#include "designer/Design.h"

class VYRDialog;
class VYRDlgControl;

/// Texts, icons, sensitivity, visibility and the place in the grid.
void applyCommonProperties(VYRDialog& object, Design design);
/// Magnitude, precision and unit.
void applyControlProperties(VYRDlgControl& control, Design design);
