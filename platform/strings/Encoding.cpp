/*
 * Converts between UTF-16 and byte strings in UTF-8 or the locale's encoding. The public functions
 * choose a reader or writer and hand it to decode or encode, which run the loop over the text and
 * handle surrogate pairs; readers and writers deal with one character at a time. A reader that
 * fails answers length 0, and decode then keeps that single byte as an escape, so any bytes
 * survive a trip through decodeUtf8 and encodeUtf8.
 */
#include "strings/Encoding.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <langinfo.h>

namespace platform {
namespace {

constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t surrogatesEnd = 0xE000;
constexpr char32_t firstPairedCode = 0x10000;
constexpr char32_t lastCode = 0x10FFFF;
// Added to an invalid byte: 0xFF becomes 0xDCFF. No valid character decodes to a lone low
// surrogate, so the escape cannot be mistaken for text.
constexpr char32_t escapedBytes = lowSurrogates;

bool isHighSurrogate(char32_t code)
{
    return code >= highSurrogates && code < lowSurrogates;
}

bool isLowSurrogate(char32_t code)
{
    return code >= lowSurrogates && code < surrogatesEnd;
}

bool isCharacter(char32_t code)
{
    return code <= lastCode && !isHighSurrogate(code) && !isLowSurrogate(code);
}

/// The character that begins some bytes; a length of 0 when they begin with none.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

// Needs at least one byte. Truncated, overlong and surrogate sequences all fail: C0 80 gives 0,
// less than the 0x80 that a two-byte form must reach.
Decoded readUtf8(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > bytes.size())
        return {};

    // Strips the length mark from the lead byte, then each continuation adds six bits: E2 82 AC
    // gives 2, 0x82 and at last 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return {};
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, firstPairedCode};
    return code >= smallestOfLength[length] && isCharacter(code) ? Decoded{code, length} : Decoded{};
}

void writeUtf8(std::string& bytes, char32_t code)
{
    constexpr unsigned char leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    const int continuations = code < 0x80 ? 0 : code < 0x800 ? 1 : code < firstPairedCode ? 2 : 3;
    bytes += static_cast<char>(leadMarks[continuations] | code >> 6 * continuations);
    for (int left = continuations - 1; left >= 0; --left)
        bytes += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
}

Decoded readMultibyte(std::string_view bytes)
{
    std::mbstate_t state{};
    wchar_t code = 0;
    const std::size_t length = std::mbrtowc(&code, bytes.data(), bytes.size(), &state);
    // Both error results of mbrtowc, (size_t)-1 and (size_t)-2, are larger than any size.
    if (length > bytes.size() || !isCharacter(code))
        return {};
    // For a null character mbrtowc answers 0, though it takes up one byte.
    return {static_cast<char32_t>(code), std::max<std::size_t>(length, 1)};
}

void writeMultibyte(std::string& bytes, char32_t code)
{
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    const std::size_t length = std::wcrtomb(buffer, static_cast<wchar_t>(code), &state);
    bytes += length > sizeof buffer ? std::string_view("?") : std::string_view(buffer, length);
}

/// How many bytes at the front are ASCII, which UTF-8 keeps as it is.
std::size_t asciiPrefix(std::string_view bytes)
{
    return std::ranges::find_if(bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }) -
           bytes.begin();
}

std::u16string decode(std::string_view bytes, Decoded (*read)(std::string_view))
{
    // Most texts are plain ASCII: copy it as a whole.
    const std::size_t ascii = read == readUtf8 ? asciiPrefix(bytes) : 0;
    std::u16string text(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(ascii));
    bytes.remove_prefix(ascii);
    text.reserve(text.size() + bytes.size());
    while (!bytes.empty()) {
        const auto [code, length] = read(bytes);
        if (length == 0) {
            text += static_cast<char16_t>(escapedBytes + static_cast<unsigned char>(bytes.front()));
        } else if (code < firstPairedCode) {
            text += static_cast<char16_t>(code);
        } else {
            // U+1F600 becomes 0xD83D 0xDE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200
            // with or without subtracting 0x10000.
            text += static_cast<char16_t>(highSurrogates + ((code - firstPairedCode) >> 10));
            text += static_cast<char16_t>(lowSurrogates + (code & 0x3FF));
        }
        // After a failure only one byte is dropped, so a valid character right behind it is still
        // found.
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

std::string encode(std::u16string_view text, void (*write)(std::string&, char32_t))
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // A surrogate that is neither half of a pair nor an escaped byte ends up as a question
        // mark.
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            write(bytes, firstPairedCode + ((unit - highSurrogates) << 10) + (text[++i] - lowSurrogates));
        else if (unit >= escapedBytes + 0x80 && unit <= escapedBytes + 0xFF)
            bytes += static_cast<char>(unit - escapedBytes);
        else
            write(bytes, isCharacter(unit) ? unit : U'?');
    }
    return bytes;
}

// Asks anew at each conversion, so a change of locale takes effect. The second name is what glibc
// calls the C locale's codeset; UTF-8 there keeps characters that wcrtomb would refuse.
bool localeUsesUtf8()
{
    const std::string_view codeset = nl_langinfo(CODESET);
    const std::string_view codesetOfC = "ANSI_X3.4-1968";
    return codeset == "UTF-8" || codeset == codesetOfC;
}

} // namespace

std::u16string decodeUtf8(std::string_view bytes)
{
    return decode(bytes, readUtf8);
}

std::string encodeUtf8(std::u16string_view text)
{
    return encode(text, writeUtf8);
}

std::u16string decodeLocale(std::string_view bytes)
{
    return decode(bytes, localeUsesUtf8() ? readUtf8 : readMultibyte);
}

std::string encodeLocale(std::u16string_view text)
{
    return encode(text, localeUsesUtf8() ? writeUtf8 : writeMultibyte);
}

bool isValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = readUtf8(bytes).length;
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

// Created on the first call and kept for good, so callers must not free it. Only the character
// types come from C.UTF-8; numbers follow C. The fallback knows the case of ASCII letters alone.
locale_t neutralLocale()
{
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_ALL_MASK, "C", nullptr);
    }();
    return locale;
}

} // namespace platform
