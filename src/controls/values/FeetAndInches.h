#pragma once

#include "VYRDlgUnits.h"

#include <optional>
#include <string>
#include <string_view>

/// Lengths as architects write them: 5' 3" 1/4, or 5' 3.25". Values are in metres.
namespace feetAndInches {

/// `notation` is one of the three FeetInch units. Nothing for a length whose inches do not fit an int.
std::optional<std::string> write(double metres, VYRDlgUnits::VYRDlgUnit notation);

/// Reads any of the three notations, from a text without blanks. A bare number counts feet.
std::optional<double> read(std::string_view text);

} // namespace feetAndInches
