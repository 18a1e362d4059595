/*
 * Fills the placeholders {1} to {9} of a UTF-16 pattern. Counting and building both rely on
 * parameterAt, so they agree on what a placeholder is; "{0}" and "{12}" are plain text.
 */
#include "VYRMsg.h"

#include <algorithm>

namespace {

constexpr std::size_t placeholderLength = 3;

/// The number of the placeholder at that position, or 0.
int parameterAt(const std::u16string& text, std::size_t position)
{
    if (position + placeholderLength > text.size() || text[position] != u'{' || text[position + 2] != u'}')
        return 0;
    const char16_t digit = text[position + 1];
    return digit >= u'1' && digit <= u'9' ? digit - u'0' : 0;
}

} // namespace

// The highest number, not how many there are: "{3} {1}" gives 3, so the array must hold three
// texts.
int VYRMsg::GetNbParameters() const
{
    int highest = 0;
    for (std::size_t position = 0; position < pattern.u16str().size(); ++position)
        highest = std::max(highest, parameterAt(pattern.u16str(), position));
    return highest;
}

VYRUnicodeString VYRMsg::BuildMessage(const VYRUnicodeString* parameters) const
{
    return BuildMessage(parameters, GetNbParameters());
}

// A placeholder without a parameter vanishes: "a{2}b" with one parameter becomes "ab". Inserted
// text is not searched for placeholders.
VYRUnicodeString VYRMsg::BuildMessage(const VYRUnicodeString* parameters, int count) const
{
    const std::u16string& text = pattern.u16str();
    std::u16string message;
    for (std::size_t position = 0; position < text.size();) {
        const int number = parameterAt(text, position);
        if (number == 0)
            message += text[position];
        else if (parameters && number <= count)
            message += parameters[number - 1].u16str();
        position += number ? placeholderLength : 1;
    }
    return message;
}
