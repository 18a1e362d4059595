#pragma once

#include "VYRListVal.h"

/// A 1-based list of pointers that it does not own.
class VYRRawCollPV : public VYRListVal<void*> {
public:
    using VYRListVal::VYRListVal;

    /// `compare` receives two of the stored pointers and answers like strcmp. Equal elements keep their order.
    void QuickSort(int (*compare)(const void*, const void*));
};
