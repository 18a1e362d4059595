#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"

/// The default.
inline constexpr unsigned long VYRDlgScrollBarHorizontal = 0x40000;
inline constexpr unsigned long VYRDlgScrollBarVertical = 0x80000;

/// A scroll bar on its own. The user can reach the positions from the minimum to the maximum less the box's size.
class VYRDlgScrollBar : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgScrollBar(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// A position outside the range is refused, and only a change is notified. Answers the position afterwards.
    int SetScrollPos(int position, int notify = 0);
    int GetScrollPos() const;

    /// At first 0 to 100. The position stays as it is.
    void SetScrollRange(int minimum, int maximum);
    void GetScrollRange(int& minimum, int& maximum) const;

    /// In the units of the range; at first 10.
    void SetScrollBoxSize(int size);
    int GetScrollBoxSize() const;

    /// After each step, and at the end of a drag.
    VYRNotification* GetScrollBarModifyNotification() const;
    VYRNotification* GetScrollBarDragNotification() const;
};

#pragma GCC visibility pop
