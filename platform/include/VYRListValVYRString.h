#pragma once

#include "VYRListVal.h"
#include "VYRString.h"

/// A 1-based list of texts.
class VYRListValVYRString : public VYRListVal<VYRString> {
public:
    using VYRListVal::VYRListVal;
};
