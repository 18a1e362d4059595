#include "application/l_VYRInteractiveApplication.h"

#include <array>

namespace {

using Unit = VYRDlgUnits::VYRDlgUnit;

/// The SI unit of each magnitude, which is the first of its group.
constexpr std::array<int, VYRDlgUnits::MagnitudeCount> siUnits = {
    0,  8,  11, 16, 21, 24, 27, 31, 33,  35,  40,  43,  52,  55,  58,  62,  66,  68,  71, 74,
    77, 82, 88, 90, 92, 94, 97, 99, 101, 105, 111, 119, 120, 121, 123, 126, 130, 131, 132};

auto currentUnits = siUnits;

bool isKnown(VYRDlgUnits::VYRDlgMagnitude magnitude)
{
    return magnitude >= 0 && magnitude < VYRDlgUnits::MagnitudeCount;
}

} // namespace

void l_VYRInteractiveApplication::InitUnit()
{
    currentUnits = siUnits;
}

void l_VYRInteractiveApplication::SetMagnitudeCurrentUnit(VYRDlgUnits::VYRDlgMagnitude magnitude, Unit unit)
{
    if (!isKnown(magnitude) || unit < 0 || unit >= VYRDlgUnits::UnitCount)
        return;
    currentUnits[magnitude] = unit;
    updateWindows(UnitsChanged);
}

Unit l_VYRInteractiveApplication::GetMagnitudeCurrentUnit(VYRDlgUnits::VYRDlgMagnitude magnitude)
{
    // Outside the table, the unit of a control that has no magnitude, whatever the scalar one has become.
    return isKnown(magnitude) ? static_cast<Unit>(currentUnits[magnitude]) : VYRDlgUnits::Number;
}
