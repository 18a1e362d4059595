/*
 * Checks how l_VYRDlgControl turns stored numbers into text with a unit and reads typed text back.
 * Tables of cases cover writing and reading separately, then a loop sends one value through both
 * for each unit. Stored lengths are in metres and temperatures in kelvin, whatever unit is shown.
 * Reading reports success by its return value and stores 0 when it refuses. The tests also touch
 * the static IsFrench flag, which has to be put back after use.
 */
#include <gtest/gtest.h>

#include "application/l_VYRInteractiveApplication.h"
#include "controls/l_VYRDlgControl.h"

#include <climits>

namespace {

using Control = l_VYRDlgControl;
using enum VYRDlgUnits::VYRDlgUnit;
constexpr std::nullopt_t refused = std::nullopt;
constexpr double inch = 0.0254;

} // namespace

TEST(Numbers, AreWrittenInTheirUnit)
{
    // Each value is converted before it is formatted: 300 K less 273.15 is 26.85 Cdeg, and 1.6002
    // m is 63 inches, so 5' 3". Fractions are rounded first and carried afterwards: 0.0253999 m is
    // just under 64/64 of an inch and must come out as 1".
    const std::tuple<double, Control::Unit, const char*> cases[] = {
        {0.0254, Millimeter, "25.4 mm"},          {300, Celsius, "26.85 Cdeg"},
        {300, Fahrenheit, "80.33 Fdeg"},          {42, Number, "42 "},
        {1.6002, FeetInchFraction64, "5' 3\""},   {1.524, FeetInchFraction64, "5'"},
        {0.03175, FeetInchFraction64, "1\" 1/4"}, {(12 + 3 / 16.0) * inch, FeetInchFraction16, "1' 0\" 3/16"},
        {0, FeetInchFraction64, "0\""},           {0.0253999, FeetInchFraction64, "1\""},
        {-inch, FeetInchFraction16, "-1\""},      {0.03175, FeetInchDecimal, "1.25\""},
        {1.6637, FeetInchDecimal, "5' 5.5\""},    {1.005 * inch, FeetInchDecimal, "1.005\""},
        {-3.048e9, FeetInchDecimal, "-1e+10 ft"},
    };
    for (const auto& [value, unit, text] : cases)
        EXPECT_STREQ(Control::WriteStringValue(value, unit, "%.5g %s", 0), text);
    // An integer format cuts towards zero, so -7.9 becomes -7. The space stays because it belongs
    // to the format, even where the unit adds no symbol.
    EXPECT_STREQ(Control::WriteStringValue(-7.9, Number, "%d %s", 1), "-7 ");
    // 301 digits, the point, 15 decimals, the space and "m" make 319 characters, so long results
    // must not be cut off.
    EXPECT_EQ(std::string(Control::WriteStringValue(1e300, Meter, "%.15f %s", 0)).size(), 319u);
}

TEST(Numbers, AreReadOrRefused)
{
    // A bare number takes the control's unit, and an unfinished exponent is dropped: "1.5e" in
    // millimetres is 0.0015. In feet and inches a bare number means feet, so "12" is 144 inches,
    // but after a feet part it means inches. Overflow counts after conversion too: 1e308 fits a
    // double, yet not once kilometres become metres.
    const std::tuple<Control::Unit, const char*, std::optional<double>> cases[] = {
        {Millimeter, "5 mm", 0.005},
        {Millimeter, "5m", 0.005},
        {Millimeter, "-5mm", -0.005},
        {Millimeter, "1.5e", 0.0015},
        {Millimeter, "1e-", 0.001},
        {Millimeter, "2.5E3 mm", 2.5},
        {Millimeter, "-.", 0},
        {Millimeter, " - ", 0},
        {Millimeter, "5k", refused},
        {Millimeter, "5 cm", refused},
        {Meter, "5 mm", refused},
        {Meter, "nan", refused},
        {Meter, "inf", refused},
        {Meter, "0x10", refused},
        {Meter, "1e999", refused},
        {Kilometer, "1e308", refused},
        {SquareMeter, "5m2", 5},
        {Celsius, "20", 293.15},
        {FeetInchFraction64, "5' 3\" 1/4", 1.60655},
        {FeetInchFraction64, "5'3.25\"", 1.60655},
        {FeetInchFraction64, "5'3.25", 1.60655},
        {FeetInchFraction64, "5'3", 63 * inch},
        {FeetInchFraction64, "12", 144 * inch},
        {FeetInchFraction64, "3\"1/3", 3 * inch},
        {FeetInchFraction64, ".5\"", inch / 2},
        {FeetInchFraction64, "-5'", -1.524},
        {FeetInchFraction64, "1/4", refused},
        {FeetInchFraction64, "3.5\"1/2", refused},
        {FeetInchFraction64, "3.5\"1", refused},
        {FeetInchFraction64, "3.\"", refused},
        {FeetInchFraction64, "3.1234", refused},
        {FeetInchFraction64, "3\"5'", refused},
    };
    for (const auto& [unit, text, expected] : cases) {
        // Starting from 99 proves that a refusal overwrites the value with 0 instead of leaving
        // it.
        double value = 99;
        EXPECT_EQ(Control::IsDouble(text, &value, unit), expected.has_value()) << text;
        EXPECT_NEAR(value, expected.value_or(0), 1e-12) << text;
    }
}

TEST(Numbers, EveryUnitReadsWhatItWrites)
{
    // Relies on the units being numbered from 0 without gaps up to UnitCount.
    for (int index = 0; index < UnitCount; ++index) {
        const auto unit = static_cast<Control::Unit>(index);
        const std::string text = Control::WriteStringValue(-12.3456, unit, "%.12g %s", 0);
        double value = 0;
        EXPECT_TRUE(Control::IsDouble(text.c_str(), &value, unit)) << text;
        // Units without a symbol get a wide tolerance, since writing in sixteenths of an inch can
        // move a value by up to 1/32 inch, about 0.8 mm.
        EXPECT_NEAR(value, -12.3456, Control::_unitSymb[unit] ? 1e-8 : inch / 32) << text;
    }
}

TEST(Numbers, IntegersAndFloatsKeepToTheirTypes)
{
    // Empty text and a lone sign are accepted as 0. Spaces may stand around the number and after
    // its sign, but not between digits. 2147483648 is one above INT_MAX and is refused rather than
    // wrapped.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"  -2147483648 ", INT_MIN}, {"2147483647", INT_MAX}, {"", 0},          {"-", 0},         {"+ 7", 7},
        {"2147483648", refused},     {"+-1", refused},        {"1 2", refused}, {"12a", refused},
    };
    for (const auto& [text, expected] : cases) {
        int value = 99;
        EXPECT_EQ(Control::IsInteger(text, &value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(0)) << text;
    }
    float value = 99;
    // 1e39 is above the largest float, about 3.4e38, and is refused. 1e-39 is below the smallest
    // normal float and is accepted as 0.
    EXPECT_FALSE(Control::IsFloat("1e39", &value));
    EXPECT_TRUE(Control::IsFloat("1e-39", &value));
    EXPECT_EQ(value, 0);
}

TEST(Numbers, AFrenchUserMayWriteACommaAndStillAPoint)
{
    double value = 0;
    EXPECT_FALSE(Control::IsDouble("1,5", &value, Meter));
    l_VYRInteractiveApplication::IsFrench = true;
    for (const char* text : {"1,5", "1.5", "1,5e0 m"}) {
        EXPECT_TRUE(Control::IsDouble(text, &value, Meter)) << text;
        EXPECT_EQ(value, 1.5) << text;
    }
    float single = 0;
    EXPECT_TRUE(Control::IsFloat("-2,25", &single));
    EXPECT_EQ(single, -2.25f);
    EXPECT_FALSE(Control::IsDouble("1,5,", &value, Meter));
    // The flag is static, so leaving it set would let later tests in the same process read commas.
    l_VYRInteractiveApplication::IsFrench = false;
}
