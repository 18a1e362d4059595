#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"

// With none or several of the three, the text stands on the left.
inline constexpr unsigned long VYRDlgLabelRight = 0x40000;
inline constexpr unsigned long VYRDlgLabelCenter = 0x80000;
inline constexpr unsigned long VYRDlgLabelLeft = 0x100000;
/// A sunken frame around the text.
inline constexpr unsigned long VYRDlgLabelFramed = 0x200000;

/// Shows its title, or its icon. A label titled with one blank is a spacer of 4 by 4 pixels.
class VYRDlgLabel : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgLabel(VYRDialog* father, const VYRString& name, unsigned long style = 0);
};

#pragma GCC visibility pop
