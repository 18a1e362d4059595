#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgUnitTable.h"

/// Values inside the toolkit are always in SI units; a unit only says how one is shown and typed. The enumerations are
/// usually named through VYRDlgControl, as in VYRDlgControl::Millimeter.
struct VYRDlgUnits {
#define VYR_DLG_ENUMERATOR(Name, ...) Name,
    enum VYRDlgMagnitude : int { NoMagnitude = -1, VYR_DLG_MAGNITUDES(VYR_DLG_ENUMERATOR) MagnitudeCount };
    enum VYRDlgUnit : int { VYR_DLG_UNITS(VYR_DLG_ENUMERATOR) UnitCount };
#undef VYR_DLG_ENUMERATOR
};

#pragma GCC visibility pop
