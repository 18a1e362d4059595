#pragma once

#include <array>

namespace gallery {

struct Material {
    const char* name;
    double modulus, density, allowedStress;
};

inline constexpr Material materials[] = {
    {"Steel S355", 210e9, 7850, 235e6}, {"Steel S235", 210e9, 7850, 155e6}, {"Aluminium 6082", 70e9, 2700, 165e6}};

struct Section {
    const char *name, *icon;
    bool round, hollow;
};

inline constexpr Section sections[] = {{"Box section", "Rectangle", false, true},
                                       {"Tube", "Circle", true, true},
                                       {"Flat bar", "Block", false, false},
                                       {"Round bar", "Cylinder", true, false}};

/// A beam on two supports under its own weight and the load of a trolley. All values are in SI units.
struct Girder {
    double span = 8, depth = 0.4, width = 0.2, wall = 0.008;
    double load = 80e3;
    double trolley = 0.5; ///< As a fraction of the span.
    int material = 0, section = 0;
    bool clamped = false;

    bool operator==(const Girder&) const = default;
};

/// What a girder has to bear at evenly spaced stations, the first and the last at its ends.
struct Analysis {
    static constexpr int elements = 40;
    using Curve = std::array<double, elements + 1>;

    explicit Analysis(const Girder& girder);

    Curve moment{}, stress{}, deflection{};
    double mass = 0;
    double utilisation = 0; ///< The highest stress as a fraction of the allowed one.
};

/// The largest absolute value.
double peakOf(const Analysis::Curve& curve);

} // namespace gallery
