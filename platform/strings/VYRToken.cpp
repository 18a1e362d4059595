/*
 * Cuts the source into tokens by skipping runs of separators, so an empty result means that none
 * are left.
 */
#include "VYRToken.h"

VYRUnicodeString VYRToken::GetNextToken(const VYRUnicodeString& separators)
{
    const std::u16string& text = source.u16str();
    const std::size_t start = text.find_first_not_of(separators.u16str(), position);
    position = text.find_first_of(separators.u16str(), start);
    return start == std::u16string::npos ? std::u16string() : text.substr(start, position - start);
}
