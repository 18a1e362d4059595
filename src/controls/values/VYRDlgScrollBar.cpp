/*
 * Forwards the calls made on a scroll bar to its letter, the l_VYRDlgScrollBar that the
 * constructor makes. Position, range and box size go through `toLetter`, while the two
 * notifications are looked up by their class with `notificationOfLetter`.
 */
#include "VYRDlgScrollBar.h"

#include "controls/values/l_VYRDlgScrollBar.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgScrollBar, VYRDlgControl);

VYRDlgScrollBar::VYRDlgScrollBar(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgScrollBar>(this, father, name, style);
}

int VYRDlgScrollBar::SetScrollPos(int position, int notify)
{
    // The answer is the letter's and not an echo of `position`, so a caller that needs the
    // resulting position should use it.
    return toLetter(&l_VYRDlgScrollBar::SetScrollPos, position, notify);
}

int VYRDlgScrollBar::GetScrollPos() const
{
    return toLetter(&l_VYRDlgScrollBar::GetScrollPos);
}

void VYRDlgScrollBar::SetScrollRange(int minimum, int maximum)
{
    toLetter(&l_VYRDlgScrollBar::SetScrollRange, minimum, maximum);
}

void VYRDlgScrollBar::GetScrollRange(int& minimum, int& maximum) const
{
    toLetter(&l_VYRDlgScrollBar::GetScrollRange, minimum, maximum);
}

void VYRDlgScrollBar::SetScrollBoxSize(int size)
{
    toLetter(&l_VYRDlgScrollBar::SetScrollBoxSize, size);
}

int VYRDlgScrollBar::GetScrollBoxSize() const
{
    return toLetter(&l_VYRDlgScrollBar::GetScrollBoxSize);
}

VYRNotification* VYRDlgScrollBar::GetScrollBarModifyNotification() const
{
    return notificationOfLetter<VYRDlgScrollBarModifyNotification>();
}

VYRNotification* VYRDlgScrollBar::GetScrollBarDragNotification() const
{
    // Dragging has a notification class of its own, apart from the one for modification.
    return notificationOfLetter<VYRDlgScrollBarDragNotification>();
}
