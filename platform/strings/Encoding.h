#pragma once

#include <clocale>
#include <string>
#include <string_view>

namespace platform {

// Decoding turns each byte that is not valid into a lone surrogate of its own, and encoding turns that back.
std::u16string decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u16string_view text);
std::u16string decodeLocale(std::string_view bytes);
std::string encodeLocale(std::u16string_view text);

bool isValidUtf8(std::string_view bytes);

/// Knows the case of every letter and writes numbers with a point, whatever locale the program has chosen.
locale_t neutralLocale();

} // namespace platform
