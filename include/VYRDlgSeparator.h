#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"

/// The default.
inline constexpr unsigned long VYRDlgSeparatorHorizontal = 0x40000;
inline constexpr unsigned long VYRDlgSeparatorVertical = 0x80000;

/// A line, one pixel long until the layout stretches it. It also ends a group of radio buttons.
class VYRDlgSeparator : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgSeparator(VYRDialog* father, const VYRString& name, unsigned long style = 0);
};

#pragma GCC visibility pop
