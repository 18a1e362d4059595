/*
 * Turns metres into feet-and-inches text and back. Writing splits the magnitude into whole feet,
 * whole inches and a count of equal parts of an inch, whose size depends on the notation. Reading
 * hands one Reader from step to step; each takes what it knows off the front, and whatever is left
 * at the end makes the whole reading fail. The sign is handled apart in both directions.
 */
#include "controls/values/FeetAndInches.h"

#include <climits>
#include <cmath>
#include <numeric>

namespace feetAndInches {
namespace {

constexpr double metresPerInch = 0.0254;
constexpr int inchesPerFoot = 12;
constexpr int thousandths = 1000;
constexpr std::size_t mostDecimals = 3;

int partsPerInch(VYRDlgUnits::VYRDlgUnit notation)
{
    if (notation == VYRDlgUnits::FeetInchDecimal)
        return thousandths;
    // A unit other than the two tested here is written in sixteenths.
    return notation == VYRDlgUnits::FeetInchFraction64 ? 64 : 16;
}

/// What follows the whole inches, their mark included.
std::string writeRest(int parts, int perInch)
{
    if (parts == 0)
        return "\"";
    if (perInch == thousandths) {
        // Adding 1000 keeps the leading zeros: 50 parts become "1050", then "050", then ".05" once
        // the end zeros go. `parts` is not 0 here, so a digit remains.
        const std::string digits = std::to_string(thousandths + parts).substr(1);
        return "." + digits.substr(0, digits.find_last_not_of('0') + 1) + "\"";
    }
    const int common = std::gcd(parts, perInch);
    return "\" " + std::to_string(parts / common) + "/" + std::to_string(perInch / common);
}

/// Takes marks and runs of digits off the front of a text.
struct Reader {
    struct Digits {
        // A double, so that a long run of digits grows inexact or infinite instead of overflowing
        // an integer.
        double value = 0;
        std::size_t count = 0;
    };

    bool takes(char mark)
    {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found);
        return found;
    }

    Digits digits()
    {
        Digits run;
        for (; !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; rest.remove_prefix(1))
            run = {run.value * 10 + (rest.front() - '0'), run.count + 1};
        return run;
    }

    std::string_view rest;
};

std::optional<double> readDecimals(Reader& reader)
{
    const Reader::Digits decimals = reader.digits();
    const bool closed = reader.takes('"');
    if (decimals.count > mostDecimals || (closed && (decimals.count == 0 || reader.digits().value > 0)))
        return std::nullopt;
    return decimals.value / std::pow(10, decimals.count);
}

/// A fraction that is unfinished, or whose denominator is not on a ruler, counts for nothing.
double readFraction(Reader& reader)
{
    const double numerator = reader.digits().value;
    const double denominator = reader.takes('/') ? reader.digits().value : 0;
    for (const double onRuler : {2, 4, 8, 16, 32, 64})
        if (denominator == onRuler)
            return numerator / denominator;
    return 0;
}

} // namespace

std::optional<std::string> write(double metres, VYRDlgUnits::VYRDlgUnit notation)
{
    const double exactInches = std::abs(metres) / metresPerInch;
    // Put this way round, the test also turns away NaN, and it keeps the conversions below in
    // range.
    if (!(exactInches <= INT_MAX))
        return std::nullopt;
    const int perInch = partsPerInch(notation);
    const int rounded = static_cast<int>(std::floor((exactInches - std::trunc(exactInches)) * perInch + 0.5));
    // Rounding may fill the inch: 11.98 inches in sixteenths give 16 parts, which carry to 12
    // inches and are written 1'. The sum is a long long because the carry may pass INT_MAX.
    const long long whole = static_cast<long long>(exactInches) + rounded / perInch;
    const long long feet = whole / inchesPerFoot, inches = whole % inchesPerFoot;
    const int parts = rounded % perInch;

    std::string text = metres < 0 ? "-" : "";
    if (feet != 0 && inches == 0 && parts == 0)
        return text + std::to_string(feet) + "'";
    if (feet != 0)
        text += std::to_string(feet) + "' ";
    return text + std::to_string(inches) + writeRest(parts, perInch);
}

std::optional<double> read(std::string_view text)
{
    Reader reader{text};
    const bool negative = reader.takes('-');
    if (!negative)
        reader.takes('+');

    double feet = 0, inches = reader.digits().value;
    // Digits alone are feet, but digits before a point or an inch mark are inches: 5 is five feet,
    // 5.5 is five and a half inches. An empty text reads as 0.
    if (reader.rest.empty() || reader.takes('\'')) {
        feet = inches;
        inches = reader.digits().value;
    }
    std::optional<double> part = 0;
    if (reader.takes('.'))
        part = readDecimals(reader);
    else if (reader.takes('"'))
        part = readFraction(reader);

    if (!part || !reader.rest.empty())
        return std::nullopt;
    return (negative ? -metresPerInch : metresPerInch) * (feet * inchesPerFoot + inches + *part);
}

} // namespace feetAndInches
