#pragma once

#include "VYRString.h"

/// A named trace on standard output, switched on by listing its name in VYR_TRACE (names joined by ":").
class VYRTrace {
public:
    explicit VYRTrace(const char* name);

    bool IsActive() const { return active; }
    /// Prints the name and the text as one line, and flushes.
    void Print(const VYRString& text) const;

private:
    VYRString traceName;
    bool active;
};
