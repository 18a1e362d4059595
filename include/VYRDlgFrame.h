#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBox.h"
#include "VYRDlgLayoutOwner.h"

inline constexpr unsigned long VYRDlgFrameHideTitle = 0x40000;
/// Hides the title too. Inside a container, only the children in view are then kept on screen.
inline constexpr unsigned long VYRDlgFrameHideFrame = 0x80000;
/// Hides title and border, and drops the pixel of margin at the left and the top.
inline constexpr unsigned long VYRDlgFrameNoMargin = 0x100000;

/// A box with an etched border and a title, which lays its children out.
///
/// It takes the size of its children at its first display, whatever size was set before; an empty one takes 200 by 200.
/// Children added later make it grow only inside a container.
class VYRDlgFrame : public VYRDlgBox, public VYRDlgLayoutOwner {
    VYR_DECLARE_CLASS;

    VYRDlgFrame(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// Has no effect.
    void OpenContextualMenu(float, float) {}
};

#pragma GCC visibility pop
