// Numbers as texts, and texts as numbers.

#include "controls/l_VYRDlgControl.h"

#include "application/l_VYRInteractiveApplication.h"
#include "controls/values/FeetAndInches.h"
#include "controls/values/Printed.h"
#include "core/Envelope.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>

namespace {

// Evaluate compares this with the text as given, so blanks count towards it.
constexpr std::size_t longestNumber = 255;

// Compares with plain ranges, so the locale has no influence and characters with negative codes
// are simply refused.
bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool isLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isSign(char character)
{
    return character == '+' || character == '-';
}

/// Numbers are written with the locale's mark. A point is read as well, and so is a French user's comma.
bool isDecimalMark(char character)
{
    return character == '.' || character == *std::localeconv()->decimal_point ||
           (character == ',' && l_VYRInteractiveApplication::IsFrench);
}

// A null text fails, but an empty one passes, since no character fails the test. IsAlphabetical,
// IsNumerical and IsAlphanumerical inherit both answers.
template <class Test>
bool consistsOf(const char* text, Test test)
{
    return text && std::ranges::all_of(std::string_view(text), test);
}

// Works on its own copy and drops blanks anywhere, so "1 000" becomes "1000". Tabs stay.
std::string withoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

/// Takes a sign off the front, if there is one.
int takeSign(std::string_view& text)
{
    const int sign = text.starts_with('-') ? -1 : 1;
    text.remove_prefix(!text.empty() && isSign(text.front()));
    return sign;
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    // When there are only blanks the search answers npos, which the minimum turns into the size,
    // giving an empty text instead of an exception.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// Takes the longest decimal number off the front. strtod alone would also read "nan", "inf" and "0x10".
std::optional<double> takeNumber(std::string_view& text)
{
    const auto skip = [text](std::size_t& position, bool (*test)(char), std::size_t most = std::string_view::npos) {
        std::size_t count = 0;
        for (; count < most && position < text.size() && test(text[position]); ++position)
            ++count;
        return count;
    };
    std::size_t end = 0;
    skip(end, isSign, 1);
    const std::size_t wholeDigits = skip(end, isDigit);
    const std::size_t mark = end;
    const bool hasMark = skip(end, isDecimalMark, 1);
    // One digit on either side of the mark is enough: ".5" and "5." are numbers, "." is not. On
    // failure `text` is left untouched.
    if (wholeDigits + skip(end, isDigit) == 0)
        return std::nullopt;

    // The exponent is tried with a position of its own, and `end` moves only if digits follow.
    // "5e" thus gives 5 and leaves "e" in the text.
    if (std::size_t exponent = end + 1; end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        skip(exponent, isSign, 1);
        if (skip(exponent, isDigit))
            end = exponent;
    }
    std::string number(text.substr(0, end));
    text.remove_prefix(end);
    // strtod knows only the locale's mark, so one that was typed differently is exchanged first;
    // otherwise "2,5" could stop at 2.
    if (hasMark)
        number.replace(mark, 1, std::localeconv()->decimal_point);
    return std::strtod(number.c_str(), nullptr);
}

// Recognises an exponent still without digits, such as "e" or "E-", which takeNumber leaves
// behind.
bool beginsExponent(std::string_view text)
{
    return (text.starts_with('e') || text.starts_with('E')) &&
           (text.size() == 1 || (text.size() == 2 && isSign(text[1])));
}

int truncated(double value)
{
    // Casting NaN or a double outside int is undefined, hence the 0 and the clamp. The cast cuts
    // towards zero: -3.9 gives -3.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

/// Answers whether there is a place for the result.
template <class Number>
bool reset(Number* result)
{
    if (result)
        *result = 0;
    return result;
}

} // namespace

// The answer points into one static string that the next call overwrites, so callers must use or
// copy it before then. `format` must take a number and then a text: an int conversion if `integer`
// is set, a double one if not.
char* l_VYRDlgControl::WriteStringValue(double value, Unit shownIn, const char* format, unsigned char integer)
{
    static std::string result;
    // Must come before the unit tables are indexed.
    if (!isUnit(shownIn))
        shownIn = VYRDlgUnits::Number;
    const auto withSymbol = [&](double shown, const char* symbol) {
        return integer ? printed(format, truncated(shown), symbol) : printed(format, shown, symbol);
    };

    // A unit without a symbol is written in feet and inches, ignoring `format`. If the length is
    // too great for that, it is written as a plain number of feet.
    if (const char* symbol = _unitSymb[shownIn])
        result = withSymbol((value + _unitPlusFactor[shownIn]) * _unitMultFactor[shownIn], symbol);
    else if (const auto text = feetAndInches::write(value, shownIn))
        result = *text;
    else
        result = withSymbol(value * _unitMultFactor[VYRDlgUnits::Foot], "ft");
    return result.data();
}

// Blanks may stand before and after the sign and at the end, but not between digits: "- 12 " gives
// -12, "1 2" is refused. A text without digits, or only a sign, counts as 0.
int l_VYRDlgControl::IsInteger(const char* text, int* result)
{
    if (!reset(result) || !text)
        return 0;
    std::string_view rest = withoutLeadingBlanks(text);
    const int sign = takeSign(rest);
    long long value = 0;
    for (rest = withoutLeadingBlanks(rest); !rest.empty() && isDigit(rest.front()); rest.remove_prefix(1)) {
        // The sign goes into each digit so that -2147483648 is reached without passing through its
        // positive twin, which does not fit. Testing after each digit also keeps the long long
        // from overflowing.
        value = value * 10 + sign * (rest.front() - '0');
        if (!std::in_range<int>(value))
            return 0;
    }
    if (!withoutLeadingBlanks(rest).empty())
        return 0;
    *result = static_cast<int>(value);
    return 1;
}

int l_VYRDlgControl::IsFloat(const char* text, float* result)
{
    double value = 0;
    // Too large a number is refused, while one too small for a normal float becomes 0: "1e39"
    // fails, "1e-40" gives 0.
    if (!reset(result) || !IsReal(text, &value, "") || std::abs(value) > FLT_MAX)
        return 0;
    *result = std::abs(value) < FLT_MIN ? 0 : static_cast<float>(value);
    return 1;
}

int l_VYRDlgControl::IsReal(const char* text, double* result, const char* symbol)
{
    if (!reset(result) || !text)
        return 0;
    const std::string bare = withoutBlanks(text);
    return bare.empty() || (bare.size() == 1 && isSign(bare[0])) || Evaluate(text, result, symbol);
}

// Accepts a number followed by the unit's symbol, by the beginning of it, or by an unfinished
// exponent. With the symbol "mm", "5", "5m", "5mm" and "5e-" all give 5. A refusal leaves 0 in
// `result`.
int l_VYRDlgControl::Evaluate(const char* text, double* result, const char* symbol)
{
    if (!reset(result) || !text || std::string_view(text).size() > longestNumber)
        return 0;
    const std::string bare = withoutBlanks(text);
    std::string_view rest = bare;
    const int sign = takeSign(rest);
    if (rest.size() == 1 && isDecimalMark(rest[0]))
        return 1;

    // The symbol comes once: "5 mm" is no length in metres.
    std::string_view awaited = symbol ? symbol : "";
    // Once the full symbol is cut off, nothing more is awaited. With the symbol "m", "5mm" loses
    // one m and the other is refused.
    if (rest.ends_with(awaited))
        rest.remove_suffix(std::exchange(awaited, "").size());

    // Without a number the value is 0 and `rest` is unchanged, so "abc" fails on its letters. A
    // number beyond double, such as "1e999", comes back infinite and fails too.
    const double number = takeNumber(rest).value_or(0);
    if (!std::isfinite(number) || !(awaited.starts_with(rest) || beginsExponent(rest)))
        return 0;
    *result = sign * number;
    return 1;
}

int l_VYRDlgControl::IsDouble(const char* text, double* result, Unit typedIn)
{
    if (!reset(result) || !text || !isUnit(typedIn))
        return 0;
    std::optional<double> value;
    if (!_unitSymb[typedIn])
        value = feetAndInches::read(withoutBlanks(text));
    else if (double shown = 0; IsReal(text, &shown, _unitSymb[typedIn]))
        value = shown / _unitMultFactor[typedIn] - _unitPlusFactor[typedIn];

    // Feet and inches can come back infinite from a very long run of digits, so finiteness is
    // tested for both branches.
    if (!value || !std::isfinite(*value))
        return 0;
    *result = *value;
    return 1;
}

// What follows the number is ignored: "12abc" gives 12, while "abc" gives nothing. `text` must not
// be null.
std::optional<double> l_VYRDlgControl::leadingNumber(const char* text)
{
    std::string_view rest = withoutLeadingBlanks(text);
    return takeNumber(rest);
}

int l_VYRDlgControl::IsAlphabetical(const char* text)
{
    return consistsOf(text, isLetter);
}

int l_VYRDlgControl::IsNumerical(const char* text)
{
    // Digits only, so a sign or a decimal mark makes it fail.
    return consistsOf(text, isDigit);
}

int l_VYRDlgControl::IsAlphanumerical(const char* text)
{
    return consistsOf(text, [](char character) { return isLetter(character) || isDigit(character); });
}

VYRUnicodeString& l_VYRInteractiveApplication::GetDoubleValueString(double value,
                                                                    VYRDlgUnits::VYRDlgMagnitude magnitude)
{
    if (!Static)
        return letterlessAnswer<VYRUnicodeString&>();
    // "%.5g" keeps five significant digits, 1234.567 becoming 1234.6, and needs the double that an
    // `integer` of 0 passes. The answer refers to the one `valueText`, so the next call changes
    // it.
    return Static->valueText =
               l_VYRDlgControl::WriteStringValue(value, GetMagnitudeCurrentUnit(magnitude), "%.5g %s", 0);
}

const VYRUnicodeString& VYRInteractiveApplication::GetDoubleValueString(double value,
                                                                        VYRDlgUnits::VYRDlgMagnitude magnitude)
{
    // `letter` is used only once activeLetter has agreed; otherwise the stand-by answer is
    // returned.
    return activeLetter() ? letter->GetDoubleValueString(value, magnitude)
                          : letterlessAnswer<const VYRUnicodeString&>();
}
