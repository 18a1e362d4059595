#pragma once

/// One 16-bit character; the null character by default.
class VYRUnicodeChar {
public:
    constexpr VYRUnicodeChar() = default;
    /// A byte beyond ASCII is taken as Latin-1, as X keysyms have it.
    constexpr VYRUnicodeChar(char character) : code(static_cast<unsigned char>(character)) {}
    constexpr explicit VYRUnicodeChar(char16_t character) : code(character) {}

    void BuildFromChar(char character) { *this = character; }
    void BuildFromUC2Bytes(unsigned short value) { code = value; }
    unsigned short ConvertToUC2Bytes() const { return code; }

    void ToUpper();
    void ToLower();

    /// The Latin-1 byte, or '?' for a character that has none.
    operator char() const { return code <= 0xFF ? static_cast<char>(code) : '?'; }

    bool operator==(const VYRUnicodeChar& other) const = default;
    bool operator==(char other) const { return *this == VYRUnicodeChar(other); }

private:
    char16_t code = 0;
};
