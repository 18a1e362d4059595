/*
 * Edits and searches a string of bytes; upper-casing changes ASCII letters alone and leaves other
 * bytes as they are.
 */
#include "VYRString.h"

#include <ostream>

VYRString& VYRString::Append(const VYRString& text)
{
    characters += text.characters;
    return *this;
}

void VYRString::ToUpper()
{
    for (char& character : characters)
        if (character >= 'a' && character <= 'z')
            character -= 'a' - 'A';
}

// A negative start counts as 0. The answer is a byte index, or -1 when there is no match.
int VYRString::FindPosition(const VYRString& text, int start) const
{
    const auto position = characters.find(text.characters, start < 0 ? 0 : start);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

unsigned int VYRString::ComputeHashKey() const
{
    return static_cast<unsigned int>(std::hash<std::string>()(characters));
}

std::ostream& operator<<(std::ostream& stream, const VYRString& text)
{
    return stream << text.str();
}
