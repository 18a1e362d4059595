#pragma once

#include "VYRUnicodeString.h"

/// One message of a catalog. In its text "{1}" to "{9}" stand for parameters.
class VYRMsg {
public:
    /// No message at all.
    VYRMsg() = default;
    explicit VYRMsg(VYRUnicodeString text) : pattern(std::move(text)), present(true) {}

    /// True when the key was missing. A message whose text is empty is still a message.
    bool IsEmpty() const { return !present; }
    /// The highest parameter number in the text.
    int GetNbParameters() const;
    /// `parameters` holds GetNbParameters() texts, or is null.
    VYRUnicodeString BuildMessage(const VYRUnicodeString* parameters = nullptr) const;
    /// Parameters beyond `count` are left empty.
    VYRUnicodeString BuildMessage(const VYRUnicodeString* parameters, int count) const;

private:
    VYRUnicodeString pattern;
    bool present = false;
};
