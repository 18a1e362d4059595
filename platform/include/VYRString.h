#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

/// An 8-bit text. A null pointer stands for the empty text everywhere.
class VYRString {
public:
    VYRString() = default;
    VYRString(const char* text) : characters(text ? text : "") {}
    VYRString(std::string text) : characters(std::move(text)) {}
    explicit VYRString(std::string_view text) : characters(text) {}

    /// The characters, zero-terminated and valid until the text changes.
    const char* CastToCharPtr() const { return characters.c_str(); }
    operator const char*() const { return characters.c_str(); }
    const std::string& str() const { return characters; }

    bool IsNull() const { return characters.empty(); }
    int GetLengthInChar() const { return static_cast<int>(characters.size()); }
    int GetLengthInByte() const { return GetLengthInChar(); }

    VYRString& Append(const VYRString& text);
    VYRString& operator+=(const VYRString& text) { return Append(text); }
    /// Changes the ASCII letters only.
    void ToUpper();

    /// The 0-based position of `text` at or after `start`, or -1.
    int FindPosition(const VYRString& text, int start = 0) const;
    /// Answers like strcmp: 0 when the texts are equal.
    int Compare(const VYRString& other) const { return characters.compare(other.characters); }
    unsigned int ComputeHashKey() const;

    // The overloads for plain pointers keep the compiler from comparing addresses.
    bool operator==(const VYRString& other) const = default;
    bool operator==(const char* other) const { return characters == (other ? other : ""); }
    std::strong_ordering operator<=>(const VYRString& other) const { return Compare(other) <=> 0; }
    std::strong_ordering operator<=>(const char* other) const { return Compare(other) <=> 0; }
    friend VYRString operator+(VYRString left, const VYRString& right) { return left += right; }

private:
    std::string characters;
};

std::ostream& operator<<(std::ostream& stream, const VYRString& text);
