#pragma once

#include "VYRUnicodeString.h"

#include <variant>
#include <vector>

/// The type codes that MshLastDataType and VYRMarshal::NextType answer.
namespace VYRMarshalType {
constexpr int End = 0;
constexpr int Text = 1;
constexpr int UnsignedChar = 2;
constexpr int Int = 3;
constexpr int UnsignedInt = 4;
constexpr int UnsignedLong = 5;
constexpr int Float = 6;
constexpr int Double = 7;
constexpr int UnsignedShort = 9;
} // namespace VYRMarshalType

template <class T>
concept VYRMarshalNumber = std::is_same_v<T, int> || std::is_same_v<T, unsigned int> ||
    std::is_same_v<T, unsigned long> || std::is_same_v<T, unsigned short> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, float> || std::is_same_v<T, double>;

/// The typed items of one recorded step, read back in the order and with the exact types in which they were written.
///
///     stream.WriteText(title) << width;
///     title = stream.ReadText();
///     width = stream.ReadValue<int>();
///
/// Reading past the end, or as another type, gives 0 or an empty text, takes nothing from the stream and sets
/// Failed(), which fails a replay when the step is over.
class VYRMarshal {
public:
    using Item =
        std::variant<std::string, unsigned char, int, unsigned int, unsigned long, float, double, unsigned short>;

    VYRMarshal() = default;
    explicit VYRMarshal(std::vector<Item> recorded) : items(std::move(recorded)) {}

    template <VYRMarshalNumber T>
    VYRMarshal& operator<<(T value)
    {
        items.emplace_back(std::in_place_type<T>, value);
        return *this;
    }
    template <VYRMarshalNumber T>
    VYRMarshal& operator<<(const T* value)
    {
        return *this << *value;
    }

    template <VYRMarshalNumber T>
    T ReadValue()
    {
        const Item* item = take(Item(std::in_place_type<T>).index());
        return item ? std::get<T>(*item) : T();
    }
    template <VYRMarshalNumber T>
    VYRMarshal& operator>>(T& value)
    {
        value = ReadValue<T>();
        return *this;
    }
    template <VYRMarshalNumber T>
    VYRMarshal& operator>>(T* value)
    {
        return *this >> *value;
    }

    /// Writes one counted text, which may hold any bytes. A VYRUnicodeString goes in its `char` form.
    VYRMarshal& WriteText(const VYRUnicodeString& text) { return Write(text.ConvertToChar(), text.GetLengthInByte()); }
    VYRMarshal& Write(const char* text, int length);
    /// Reads one counted text whole; the answer converts to either string class.
    std::string ReadText();

    /// The VYRMarshalType of the next item. It only looks.
    int NextType() const;
    /// The length of the next item when it is a text, else 0; MshLastDataType() then tells its type. It may be
    /// repeated, except on an empty text: calling Read for that is optional, so the next call looks past it.
    int ReadNextLength();
    /// Copies the next text, without a terminator, into a buffer of at least ReadNextLength() bytes.
    void Read(char* buffer, int* length);

    bool Failed() const { return failed; }
    const std::vector<Item>& Items() const { return items; }

private:
    const Item* take(std::size_t alternative);
    void passAnnouncedEmptyText();

    std::vector<Item> items;
    std::size_t position = 0;
    bool emptyTextAnnounced = false;
    bool failed = false;
};

/// The VYRMarshalType of the item that the last ReadNextLength looked at.
int MshLastDataType();
