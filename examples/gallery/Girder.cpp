/*
 * Works out the mass, moments, stresses and sag of a beam from its dimensions. The constructor of
 * Analysis goes from the section to the mass, whose weight enters the moments, and from these to
 * stresses and deflection, so its steps cannot change places. Nothing is kept between one girder
 * and the next.
 */
#include "Girder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gallery {
namespace {

constexpr double gravity = 9.81;

struct Shape {
    double area, inertia;
};

Shape solid(bool round, double depth, double width)
{
    if (round)
        return {std::numbers::pi * depth * depth / 4, std::numbers::pi * std::pow(depth, 4) / 64};
    return {width * depth, width * std::pow(depth, 3) / 12};
}

Shape shapeOf(const Girder& girder)
{
    const Section& section = sections[girder.section];
    // A wall of half the size or more leaves an inner size of 0, and so a solid section. A depth
    // of 0.4 with a wall of 0.008 leaves 0.384.
    const auto inner = [&](double size) { return section.hollow ? std::max(0.0, size - 2 * girder.wall) : 0; };
    const Shape outside = solid(section.round, girder.depth, girder.width);
    const Shape hole = solid(section.round, inner(girder.depth), inner(girder.width));
    return {outside.area - hole.area, outside.inertia - hole.inertia};
}

/// `at` is a fraction of the span.
double momentAt(const Girder& girder, double weight, double at)
{
    const double left = girder.trolley, right = 1 - left;
    // With the trolley at 0.5, the load gives a quarter of load times span at the middle. Clamping
    // takes off half of that there, and makes the moments at the ends negative.
    double moment = girder.load * std::min(at * right, (1 - at) * left) + weight * at * (1 - at) / 2;
    if (girder.clamped)
        moment -= girder.load * left * right * std::lerp(right, left, at) + weight / 12;
    return moment * girder.span;
}

/// Integrates the curvature twice, and turns the line so that it meets both supports.
Analysis::Curve deflectionOf(const Analysis::Curve& moment, double stiffness, double step)
{
    Analysis::Curve line{};
    // The first two points stay 0, which sets an arbitrary slope; the next loop takes out the
    // resulting tilt. The minus sign makes a sag positive.
    for (int i = 1; i < Analysis::elements; ++i)
        line[i + 1] = 2 * line[i] - line[i - 1] - moment[i] / stiffness * step * step;
    const double gap = line.back();
    for (int i = 0; i <= Analysis::elements; ++i)
        line[i] -= gap * i / Analysis::elements;
    return line;
}

} // namespace

Analysis::Analysis(const Girder& girder)
{
    const Material& material = materials[girder.material];
    const Shape shape = shapeOf(girder);
    mass = shape.area * girder.span * material.density;
    for (int i = 0; i <= elements; ++i) {
        moment[i] = momentAt(girder, mass * gravity, double(i) / elements);
        stress[i] = std::abs(moment[i]) * girder.depth / 2 / shape.inertia;
    }
    deflection = deflectionOf(moment, material.modulus * shape.inertia, girder.span / elements);
    utilisation = peakOf(stress) / material.allowedStress;
}

double peakOf(const Analysis::Curve& curve)
{
    const auto [low, high] = std::minmax_element(curve.begin(), curve.end());
    return std::max(-*low, *high);
}

} // namespace gallery
