/*
 * Public side of the check button: the constructor makes an l_VYRDlgCheckButton letter, and the
 * state and notification calls are forwarded to it.
 */
#include "VYRDlgCheckButton.h"

#include "controls/buttons/l_VYRDlgCheckButton.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgCheckButton, VYRDlgControl);

VYRDlgCheckButton::VYRDlgCheckButton(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgCheckButton>(this, father, name, style, "l_VYRDlViCheckButton");
}

// A non-zero notify asks the letter to send the modify notification as well; setting the state it
// already has does nothing.
void VYRDlgCheckButton::SetState(unsigned long state, int notify)
{
    toLetter(&l_VYRDlgCheckButton::SetState, state, notify);
}

unsigned long VYRDlgCheckButton::GetState() const
{
    return toLetter(&l_VYRDlgCheckButton::GetState);
}

VYRNotification* VYRDlgCheckButton::GetChkBModifyNotification() const
{
    return notificationOfLetter<VYRDlgChkBModifyNotification>();
}

VYRNotification* VYRDlgCheckButton::GetChkBDoubleClickNotification() const
{
    return notificationOfLetter<VYRDlgChkBDoubleClickNotification>();
}
