#pragma once

#include "VYRUnicodeString.h"

/// Cuts a text into tokens. Runs of separators count as one, so no token is empty.
class VYRToken {
public:
    explicit VYRToken(VYRUnicodeString text) : source(std::move(text)) {}

    /// Each character of `separators` separates. After the last token the answer `IsNull()`.
    VYRUnicodeString GetNextToken(const VYRUnicodeString& separators = " ");
    void Reset() { position = 0; }

private:
    VYRUnicodeString source;
    std::size_t position = 0;
};
