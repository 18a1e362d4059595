#pragma once

#include "VYRUnicodeString.h"

#include <vector>

/// A text that knows where its lines start, so that filling or reading it line by line takes linear time.
class LinedText {
public:
    const VYRUnicodeString& whole() const { return text; }
    void assign(VYRUnicodeString newText);

    /// A newline at the very end starts no further line.
    int lineCount() const;
    /// Empty for a line that does not exist.
    VYRUnicodeString line(int number) const;
    /// The end of the text for a line that does not exist.
    int startOf(int number) const { return has(number) ? starts[number] : text.GetLengthInChar(); }

    /// Appends when there is no such line.
    void insertLine(int number, const VYRUnicodeString& content);
    void removeLine(int number);

private:
    bool has(int number) const { return number >= 0 && number < static_cast<int>(starts.size()); }
    /// Finds the lines that start after this one does.
    void indexAfter(int number);

    VYRUnicodeString text;
    std::vector<int> starts{0};
};
