#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBox.h"

// How the palette lies; vertical by default. In a tool bar it always lies across the bar.
inline constexpr unsigned long VYRDlgIconBoxHorizontal = 0x40000;
inline constexpr unsigned long VYRDlgIconBoxVertical = 0x80000;
/// The palette cannot be torn off. Always so in a dialog box that is not an MDI child.
inline constexpr unsigned long VYRDlgIconBoxFixedPalette = 0x800000;
/// The whole button opens the palette, not only the strip at its right.
inline constexpr unsigned long VYRDlgIconBoxAlwaysOpens = 0x1000000;

/// One button that stands for the push, check and radio buttons made under it, its members.
///
/// It shows the selected member with that member's help, and runs it when clicked. Its right edge opens a palette of
/// all members, which the user can tear off as a tool bar; that one's place is remembered under the box's name.
class VYRDlgIconBox : public VYRDlgBox {
    VYR_DECLARE_CLASS;

    VYRDlgIconBox(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// Members count from 0.
    int GetSelect() const;
    /// Does not run the member. A negative index and an unknown name change nothing. Both answer the selection.
    int SetSelect(int index, int notify = 1);
    int SetSelect(const VYRString& name, int notify = 1);

    /// The columns of the palette; below 2 it is a single line.
    void SetNumIconPerRow(int count);
    int GetNumIconPerRow() const;

    /// A member was selected, even the same one again.
    VYRNotification* GetIBoxSelectNotification() const;
    /// The box itself was clicked; the selected member runs next.
    VYRNotification* GetIBoxModifyNotification() const;
};

#pragma GCC visibility pop
