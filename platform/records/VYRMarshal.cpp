/*
 * Holds the state of a command as a list of typed items that are read back in the order of
 * writing. A read has to ask for the type that comes next: take then moves on, and otherwise it
 * stays in place, marks the stream as failed and gives null. ReadNextLength looks ahead without
 * taking the item.
 */
#include "VYRMarshal.h"

namespace {

/// In the order of the alternatives of VYRMarshal::Item.
constexpr int typeCodes[] = {
    VYRMarshalType::Text,         VYRMarshalType::UnsignedChar, VYRMarshalType::Int,    VYRMarshalType::UnsignedInt,
    VYRMarshalType::UnsignedLong, VYRMarshalType::Float,        VYRMarshalType::Double, VYRMarshalType::UnsignedShort,
};
static_assert(std::size(typeCodes) == std::variant_size_v<VYRMarshal::Item>);
constexpr std::size_t textAlternative = 0;

thread_local int lastDataType = VYRMarshalType::End;

} // namespace

VYRMarshal& VYRMarshal::Write(const char* text, int length)
{
    // A null text or a length of 0 or less still adds an empty item, so that later reads stay in
    // step.
    items.emplace_back(text && length > 0 ? std::string(text, length) : std::string());
    return *this;
}

std::string VYRMarshal::ReadText()
{
    const Item* item = take(textAlternative);
    return item ? std::get<std::string>(*item) : std::string();
}

int VYRMarshal::NextType() const
{
    return position < items.size() ? typeCodes[items[position].index()] : VYRMarshalType::End;
}

int VYRMarshal::ReadNextLength()
{
    passAnnouncedEmptyText();
    lastDataType = NextType();
    if (lastDataType != VYRMarshalType::Text)
        return 0;
    const std::string& text = std::get<std::string>(items[position]);
    // A reader told of length 0 may skip the text or read it. With an empty text and then an int,
    // reading the int next first steps over the text.
    emptyTextAnnounced = text.empty();
    return static_cast<int>(text.size());
}

void VYRMarshal::Read(char* buffer, int* length)
{
    const std::string text = ReadText();
    // No terminating zero is added, and the buffer must have room for the whole text.
    const std::size_t copied = buffer ? text.copy(buffer, text.size()) : 0;
    if (length)
        *length = static_cast<int>(copied);
}

const VYRMarshal::Item* VYRMarshal::take(std::size_t alternative)
{
    if (alternative != textAlternative)
        passAnnouncedEmptyText();
    emptyTextAnnounced = false;
    if (position < items.size() && items[position].index() == alternative)
        return &items[position++];
    failed = true;
    return nullptr;
}

void VYRMarshal::passAnnouncedEmptyText()
{
    if (emptyTextAnnounced)
        ++position;
    emptyTextAnnounced = false;
}

int MshLastDataType()
{
    return lastDataType;
}
