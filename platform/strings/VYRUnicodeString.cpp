/*
 * Keeps text as UTF-16 and makes its byte form in the locale's encoding only when str() asks for
 * it. An empty charForm means that this form has yet to be made, so methods that change the
 * characters in place go through edit(), which clears it. Positions and lengths count UTF-16
 * units, so a character above U+FFFF takes two. Numbers are written and read in the neutral
 * locale.
 */
#include "VYRUnicodeString.h"

#include "strings/Encoding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

constexpr auto notFound = std::u16string::npos;

// snprintf follows the thread's locale, so the neutral one is in force for both calls and the
// previous one is restored after them. The first call only measures; if it fails, its negative
// answer becomes an empty text.
template <class Number>
std::string formatNumber(const char* format, Number value)
{
    const locale_t previous = uselocale(platform::neutralLocale());
    std::string text(std::max(std::snprintf(nullptr, 0, format, value), 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, value);
    uselocale(previous);
    return text;
}

/// The base in which a scanf conversion reads; 0 lets the text's prefix decide.
int baseOf(std::string_view format)
{
    if (format.ends_with('x') || format.ends_with('X'))
        return 16;
    return format.ends_with('o') ? 8 : format.ends_with('i') ? 0 : 10;
}

void changeEach(std::u16string& text, void (VYRUnicodeChar::*change)())
{
    for (char16_t& unit : text) {
        VYRUnicodeChar character(unit);
        (character.*change)();
        unit = character.ConvertToUC2Bytes();
    }
}

} // namespace

VYRUnicodeString::VYRUnicodeString(const char* text) : characters(platform::decodeLocale(text ? text : "")) {}

VYRUnicodeString::VYRUnicodeString(const std::string& text) : characters(platform::decodeLocale(text)) {}

VYRUnicodeString VYRUnicodeString::FromUtf8(std::string_view text)
{
    return platform::decodeUtf8(text);
}

std::string VYRUnicodeString::ToUtf8() const
{
    return platform::encodeUtf8(characters);
}

const std::string& VYRUnicodeString::str() const
{
    if (charForm.empty() && !characters.empty())
        charForm = platform::encodeLocale(characters);
    return charForm;
}

// Call it afresh for each change: a str() in between fills charForm, and writing through an older
// reference would leave that form stale.
std::u16string& VYRUnicodeString::edit()
{
    charForm.clear();
    return characters;
}

VYRUnicodeChar VYRUnicodeString::operator[](int position) const
{
    return position >= 0 && position < GetLengthInChar() ? VYRUnicodeChar(characters[position]) : VYRUnicodeChar();
}

// A start equal to the length is allowed and gives an empty text; a length that runs past the end
// is cut there.
VYRUnicodeString VYRUnicodeString::SubString(int start, int length) const
{
    if (start < 0 || length < 0 || start > GetLengthInChar())
        return {};
    return characters.substr(start, length);
}

// Searching backwards finds the last match in the whole text, then drops it if it begins before
// start: in "abcab", "ab" is found at 3 from start 1, and not at all from start 4.
int VYRUnicodeString::SearchSubString(const VYRUnicodeString& text, int start, SearchMode mode) const
{
    const std::size_t first = std::max(start, 0);
    const auto position =
        mode == SearchForward ? characters.find(text.characters, first) : characters.rfind(text.characters);
    return position == notFound || position < first ? -1 : static_cast<int>(position);
}

VYRUnicodeString& VYRUnicodeString::Append(const VYRUnicodeString& text)
{
    edit() += text.characters;
    return *this;
}

void VYRUnicodeString::ReplaceSubString(int start, int length, const VYRUnicodeString& replacement)
{
    edit().replace(std::clamp(start, 0, GetLengthInChar()), std::max(length, 0), replacement.characters);
}

int VYRUnicodeString::ReplaceSubString(const VYRUnicodeString& text, const VYRUnicodeString& replacement)
{
    const int position = text.IsNull() ? -1 : SearchSubString(text);
    if (position >= 0)
        ReplaceSubString(position, text.GetLengthInChar(), replacement);
    return position;
}

void VYRUnicodeString::ReplaceAll(const VYRUnicodeString& text, const VYRUnicodeString& replacement)
{
    // An empty text would match at the same place each time, and the loop below would never end.
    if (text.IsNull())
        return;
    std::u16string result;
    std::size_t done = 0;
    // The search goes on behind each match in the unchanged characters, so replacements are not
    // searched again: replacing "aa" by "a" turns "aaaa" into "aa".
    for (std::size_t match; (match = characters.find(text.characters, done)) != notFound;
         done = match + text.characters.size())
        result.append(characters, done, match - done).append(replacement.characters);
    edit() = result.append(characters, done);
}

VYRUnicodeString VYRUnicodeString::Strip(StripMode mode, VYRUnicodeChar character) const
{
    const char16_t unwanted = character.ConvertToUC2Bytes();
    std::u16string result = characters;
    if (mode == StripAll)
        std::erase(result, unwanted);
    // If every unit is unwanted, npos + 1 wraps to 0 and the whole text is erased.
    if (mode != StripLeading)
        result.erase(result.find_last_not_of(unwanted) + 1);
    if (mode != StripTrailing)
        result.erase(0, result.find_first_not_of(unwanted));
    return result;
}

void VYRUnicodeString::ToUpper()
{
    changeEach(edit(), &VYRUnicodeChar::ToUpper);
}

void VYRUnicodeString::ToLower()
{
    changeEach(edit(), &VYRUnicodeChar::ToLower);
}

void VYRUnicodeString::BuildFromNum(int value, const char* format)
{
    *this = formatNumber(format ? format : "%d", value);
}

void VYRUnicodeString::BuildFromNum(double value, const char* format)
{
    *this = formatNumber(format ? format : "%g", value);
}

void VYRUnicodeString::BuildFromUCChar(const char16_t* text, int count)
{
    edit() = text && count > 0 ? std::u16string(text, count) : std::u16string();
}

int VYRUnicodeString::ConvertToNum(int* value, const char* format) const
{
    const int base = baseOf(format ? format : "");
    const char* text = ConvertToChar();
    char* end = nullptr;
    const long long number = strtoll_l(text, &end, base, platform::neutralLocale());
    // Hexadecimal and octal texts are bit patterns, which may use the sign bit.
    const long long largest = base == 16 || base == 8 ? UINT_MAX : INT_MAX;
    // A number too large for long long comes back as that type's limit and fails here too. With
    // "%x", "FFFFFFFF" reads as 4294967295 and is stored as -1; with "%d", "4294967295" exceeds
    // INT_MAX and is refused. Text behind the number is ignored, and a failure leaves the value
    // untouched.
    if (!value || end == text || number < INT_MIN || number > largest)
        return 0;
    *value = static_cast<int>(number);
    return 1;
}

// The format plays no part. "3.5 kg" gives 3.5, while "1e999" overflows to infinity and is
// refused.
int VYRUnicodeString::ConvertToNum(double* value, const char*) const
{
    const char* text = ConvertToChar();
    char* end = nullptr;
    const double number = strtod_l(text, &end, platform::neutralLocale());
    // Without the test for finiteness, "information" and "nanometre" would be numbers.
    if (!value || end == text || !std::isfinite(number))
        return 0;
    *value = number;
    return 1;
}

std::ostream& operator<<(std::ostream& stream, const VYRUnicodeString& text)
{
    return stream << text.str();
}
