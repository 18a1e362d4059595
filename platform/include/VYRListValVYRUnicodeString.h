#pragma once

#include "VYRListVal.h"
#include "VYRUnicodeString.h"

/// A 1-based list of texts.
class VYRListValVYRUnicodeString : public VYRListVal<VYRUnicodeString> {
public:
    using VYRListVal::VYRListVal;
};
