#pragma once

#include "VYRString.h"
#include "VYRUnicodeChar.h"

/// A text of 16-bit characters. Positions are 0-based and searches answer -1 for no match.
///
/// Its `char` form is the locale's multibyte form, UTF-8 in the C locale. Bytes that are not valid there are
/// kept, so any file name survives the round trip.
class VYRUnicodeString {
public:
    enum SearchMode { SearchForward, SearchBackward };
    enum StripMode { StripLeading, StripTrailing, StripBoth, StripAll };

    VYRUnicodeString() = default;
    /// A null pointer gives the empty text.
    VYRUnicodeString(const char* text);
    VYRUnicodeString(const std::string& text);
    VYRUnicodeString(const VYRString& text) : VYRUnicodeString(text.str()) {}
    VYRUnicodeString(std::u16string text) : characters(std::move(text)) {}
    explicit VYRUnicodeString(VYRUnicodeChar character) : characters(1, character.ConvertToUC2Bytes()) {}

    /// UTF-8 whatever the locale is, for files.
    static VYRUnicodeString FromUtf8(std::string_view text);
    std::string ToUtf8() const;

    /// The `char` form, zero-terminated and valid until the text changes.
    const char* ConvertToChar() const { return str().c_str(); }
    const char* CastToCharPtr() const { return ConvertToChar(); }
    const std::string& str() const;
    /// The 16-bit characters, zero-terminated and valid until the text changes.
    const char16_t* ConvertToUCChar() const { return characters.c_str(); }
    const std::u16string& u16str() const { return characters; }

    /// True for the empty text.
    bool IsNull() const { return characters.empty(); }
    int GetLengthInChar() const { return static_cast<int>(characters.size()); }
    /// The length of the `char` form.
    int GetLengthInByte() const { return static_cast<int>(str().size()); }

    /// The null character outside the text.
    VYRUnicodeChar operator[](int position) const;
    /// Cut to what the text holds; empty for a negative start or length.
    VYRUnicodeString SubString(int start, int length) const;
    /// The first match at or after `start`; with SearchBackward the last such match.
    int SearchSubString(const VYRUnicodeString& text, int start = 0, SearchMode mode = SearchForward) const;

    VYRUnicodeString& Append(const VYRUnicodeString& text);
    VYRUnicodeString& operator+=(const VYRUnicodeString& text) { return Append(text); }
    VYRUnicodeString& operator+=(VYRUnicodeChar character) { return Append(VYRUnicodeString(character)); }
    /// A position outside the text means its nearer end.
    void Insert(int position, const VYRUnicodeString& text) { ReplaceSubString(position, 0, text); }
    void ReplaceSubString(int start, int length, const VYRUnicodeString& replacement);
    /// Replaces the first match and answers its position.
    int ReplaceSubString(const VYRUnicodeString& text, const VYRUnicodeString& replacement);
    /// What was inserted is not searched again.
    void ReplaceAll(const VYRUnicodeString& text, const VYRUnicodeString& replacement);
    /// Answers a stripped copy; the text itself stays as it is.
    [[nodiscard]] VYRUnicodeString Strip(StripMode mode = StripBoth, VYRUnicodeChar character = ' ') const;
    /// Both work beyond ASCII and keep the length.
    void ToUpper();
    void ToLower();

    /// `format` is a printf format for that one value. The decimal sign is a point in every locale.
    void BuildFromNum(int value, const char* format = "%d");
    void BuildFromNum(double value, const char* format = "%g");
    void BuildFromUCChar(const char16_t* text, int count);
    /// Reads the number that begins the text. `format` is a scanf conversion such as "%d", "%x", "%i" or "%le".
    /// Answers 0, leaving `value` alone, when there is no number or it is out of range.
    int ConvertToNum(int* value, const char* format = "%d") const;
    int ConvertToNum(double* value, const char* format = "%le") const;

    /// Unlike VYRString::Compare, answers 0 when the texts DIFFER. Prefer ==.
    int Compare(const VYRUnicodeString& other) const { return characters == other.characters; }

    friend bool operator==(const VYRUnicodeString& left, const VYRUnicodeString& right) { return left.Compare(right); }
    friend std::strong_ordering operator<=>(const VYRUnicodeString& left, const VYRUnicodeString& right)
    {
        return left.characters.compare(right.characters) <=> 0;
    }
    friend VYRUnicodeString operator+(VYRUnicodeString left, const VYRUnicodeString& right) { return left += right; }

private:
    std::u16string& edit();

    std::u16string characters;
    mutable std::string charForm; // made on demand; empty while it is out of date
};

std::ostream& operator<<(std::ostream& stream, const VYRUnicodeString& text);
