#pragma once
#pragma GCC visibility push(default)

// The magnitudes and the units, each in the order of its enumeration. Records and settings hold these numbers.

// clang-format off
#define VYR_DLG_MAGNITUDES(X) \
    X(AbsoluteViscosity) X(Acceleration) X(Angle) X(Area) X(VolumicMass) \
    X(DissolvedSolidFraction) X(Energy) X(Force) X(HeatCapacity) X(Inertia) \
    X(KinematicViscosity) X(Length) X(LinearMass) X(LineicForce) X(Mass) \
    X(MassicFlow) X(MolecularWeight) X(Moment) X(Pressure) X(AngularStiffness) \
    X(Slope) X(Speed) X(SpecificHeatCapacity) X(Stress) X(SurfacicTension) \
    X(Temperature) X(ThermalConductivity) X(TimeMagnitude) X(LinearStiffness) X(Volume) \
    X(VolumetricFlow) X(SolidAngle) X(Scalar) X(VolumicForce) X(AngularVelocity) \
    X(AngularAcceleration) X(Dilatation) X(Frequency) X(SurfacicMass)

// X(name, symbol, multiplier, addend): what is shown is (SI value + addend) * multiplier. The feet-and-inches notations
// have no symbol at all.
#define VYR_DLG_UNITS(X) \
    X(Decapoise, "dapoise", 1, 0) \
    X(Poise, "poise", 10, 0) \
    X(Centipoise, "cpoise", 1000, 0) \
    X(Millipoise, "mpoise", 10000, 0) \
    X(Micropoise, "micpoise", 10000000, 0) \
    X(LbfSecondPerSqFt, "lbfs/ft2", 0.020885440063448, 0) \
    X(LbfSecondPerSqIn, "lbfs/in2", 0.00014503777821839, 0) \
    X(PoundPerSecondFoot, "lb/s.ft", 0.67196908550262, 0) \
    X(MeterPerSquareSecond, "m/s2", 1, 0) \
    X(FootPerSquareSecond, "ft/s2", 3.2808398950131, 0) \
    X(InchPerSquareSecond, "in/s2", 39.370078740157, 0) \
    X(Radian, "rad", 1, 0) \
    X(Degree, "deg", 57.295779513082, 0) \
    X(ArcMinute, "'", 57.295779513082 * 60, 0) \
    X(ArcSecond, "\"", 57.295779513082 * 3600, 0) \
    X(Grade, "grad", 63.66197723676, 0) \
    X(SquareMeter, "m2", 1, 0) \
    X(SquareMillimeter, "mm2", 1000000, 0) \
    X(SquareCentimeter, "cm2", 10000, 0) \
    X(SquareInch, "in2", 1550.0031000062, 0) \
    X(SquareFoot, "ft2", 10.76391041671, 0) \
    X(KilogramPerM3, "kg/m3", 1, 0) \
    X(PoundPerCubicFoot, "lb/ft3", 0.062427970829214, 0) \
    X(PoundPerCubicInch, "lb/in3", 3.6127297933573e-05, 0) \
    X(Fraction, "", 1, 0) \
    X(Percentage, "%", 100, 0) \
    X(PartPerMillion, "ppm", 1000000, 0) \
    X(Joule, "J", 1, 0) \
    X(WattXHour, "Wxh", 0.00027777777777778, 0) \
    X(BritishThermalUnit, "Btu", 0.0009478134, 0) \
    X(PoundforceXFoot, "ft.lbf", 0.73756235517229, 0) \
    X(Newton, "N", 1, 0) \
    X(Poundforce, "lbf", 0.22480900585651, 0) \
    X(JoulePerKelvin, "J/Kdeg", 1, 0) \
    X(BtuPerFahrenheit, "Btu/Fdeg", 0.00052656301394916, 0) \
    X(Meter4, "m4", 1, 0) \
    X(Millimeter4, "mm4", 1000000000000, 0) \
    X(Centimeter4, "cm4", 100000000, 0) \
    X(Inch4, "in4", 2402509.6100288, 0) \
    X(Foot4, "ft4", 115.86176745895, 0) \
    X(SquareMeterPerSecond, "m2/s", 1, 0) \
    X(Stoke, "stoke", 10000, 0) \
    X(SquareFootPerSecond, "ft2/s", 10.76391041671, 0) \
    X(Meter, "m", 1, 0) \
    X(Millimeter, "mm", 1000, 0) \
    X(Centimeter, "cm", 100, 0) \
    X(Kilometer, "km", 0.001, 0) \
    X(Inch, "in", 39.370078740157, 0) \
    X(Foot, "ft", 3.2808398950131, 0) \
    X(FeetInchFraction64, nullptr, 3.2808398950131, 0) \
    X(FeetInchFraction16, nullptr, 3.2808398950131, 0) \
    X(FeetInchDecimal, nullptr, 3.2808398950131, 0) \
    X(KilogramPerMeter, "kg/m", 1, 0) \
    X(PoundPerFoot, "lb/ft", 0.67196908550262, 0) \
    X(PoundPerInch, "lb/in", 0.055997423791885, 0) \
    X(NewtonPerMeter, "N/m", 1, 0) \
    X(PoundforcePerFoot, "lbf/ft", 0.068521784985065, 0) \
    X(PoundforcePerInch, "lbf/in", 0.0057101487487555, 0) \
    X(Kilogram, "kg", 1, 0) \
    X(Gram, "g", 1000, 0) \
    X(Ton, "T", 0.001, 0) \
    X(Pound, "lb", 2.2046229839325, 0) \
    X(KilogramPerSecond, "kg/s", 1, 0) \
    X(PoundPerHour, "lb/h", 7936.642742157, 0) \
    X(KilogramPerHour, "kg/h", 3600, 0) \
    X(PoundPerMinute, "lb/min", 132.277379036, 0) \
    X(KilogramPerMole, "kg/mol", 1, 0) \
    X(GramPerMole, "g/mol", 1000, 0) \
    X(NewtonXMeter, "Nxm", 1, 0) \
    X(PoundforceXInch, "lbfxin", 8.8507482620675, 0) \
    X(NewtonXMillimeter, "Nxmm", 1000, 0) \
    X(NewtonPerSquareMeter, "N/m2", 1, 0) \
    X(Pascal, "Pa", 1, 0) \
    X(LbforcePerSquareInch, "psi", 0.00014503777821839, 0) \
    X(NewtonMeterPerRadian, "Nxm/rad", 1, 0) \
    X(NewtonMMPerMradian, "Nxmm/mrd", 1, 0) \
    X(PoundforceInchPerRad, "lbfxin/r", 8.8507482620675, 0) \
    X(SlopeRatio, "", 1, 0) \
    X(SlopePercentage, "%", 100, 0) \
    X(SlopeInCmPerM, "cm/m", 100, 0) \
    X(SlopeInMMPerM, "mm/m", 1000, 0) \
    X(SlopeInInchPerFoot, "in/ft", 12, 0) \
    X(MeterPerSecond, "m/s", 1, 0) \
    X(FootPerSecond, "ft/s", 3.2808398950131, 0) \
    X(MilePerHour, "mph", 2.2369362920544, 0) \
    X(KilometerPerHour, "km/h", 3.6, 0) \
    X(FootPerMinute, "fpm", 196.8503937, 0) \
    X(FootPerHour, "ft/h", 11811.0236221, 0) \
    X(JoulePerKgKelvin, "J/kgKdeg", 1, 0) \
    X(BtuPerLbFahren, "Btu/lb.F", 0.00023884492622403, 0) \
    X(NewtonPerSqMeter, "N/m2", 1, 0) \
    X(LbforcePerSqInch, "psi", 0.00014503777821839, 0) \
    X(KilogramPerSqSecond, "kg/s2", 1, 0) \
    X(DynePerCentimeter, "dyn/cm", 1000, 0) \
    X(Kelvindegree, "Kdeg", 1, 0) \
    X(Celsius, "Cdeg", 1, -273.15) \
    X(Fahrenheit, "Fdeg", 1.8, -459.67 / 1.8) \
    X(JoulePerMSecKelvin, "J/msKdeg", 1, 0) \
    X(BtuFtPerHrFt2Fahren, "Bft/hf2F", 0.57778706394613, 0) \
    X(Second, "s", 1, 0) \
    X(Hour, "h", 0.00027777777777778, 0) \
    X(NewtonperMeter, "N/m", 1, 0) \
    X(NewtonperMillimeter, "N/mm", 0.001, 0) \
    X(PoundforceperFoot, "lbf/ft", 0.068521784985065, 0) \
    X(PoundforceperInch, "lbf/in", 0.0057101487487555, 0) \
    X(CubicMeter, "m3", 1, 0) \
    X(CubicMillimeter, "mm3", 1000000000, 0) \
    X(CubicCentimeter, "cm3", 1000000, 0) \
    X(CubicInch, "in3", 61023.744094732, 0) \
    X(CubicFoot, "ft3", 35.314666721489, 0) \
    X(Liter, "L", 1000, 0) \
    X(CubicMeterPerSecond, "m3/s", 1, 0) \
    X(CubicMeterPerHour, "m3/h", 3600, 0) \
    X(CubicFootPerHour, "ft3/h", 127132.80019736, 0) \
    X(USGallonPerMinute, "gal/min", 15850.325317383, 0) \
    X(BarrelPerHour, "brl/h", 22643.280601501, 0) \
    X(BarrelPerDay, "brl/day", 24 * 22643.280601501, 0) \
    X(CubicFootPerMinute, "cfm", 2118.88000329, 0) \
    X(LiterPerSecond, "L/s", 1000, 0) \
    X(Steradian, "sr", 1, 0) \
    X(Number, "", 1, 0) \
    X(NewtonPerCubicMeter, "N/m3", 1, 0) \
    X(LbforcePerCubicInch, "lbf/in3", 3.6839595667471e-06, 0) \
    X(RadianPerSecond, "rad/s", 1, 0) \
    X(DegreePerSecond, "deg/s", 57.295779513082, 0) \
    X(GradePerSecond, "grad/s", 63.66197723676, 0) \
    X(RadianPerSquareSecond, "rad/s2", 1, 0) \
    X(DegreePerSquareSecond, "deg/s2", 57.295779513082, 0) \
    X(GradePerSquareSecond, "grad/s2", 63.66197723676, 0) \
    X(PerFahrenheit, "PerFdeg", 0.555555555555556, 0) \
    X(PerCelsius, "PerCdeg", 1, 0) \
    X(Herz, "Hz", 1, 0) \
    X(KilogramPerSquareMeter, "kg/m2", 1, 0) \
    X(PoundPerSquareInch, "lb/in2", 0.001422334564313926, 0)
// clang-format on

#pragma GCC visibility pop
