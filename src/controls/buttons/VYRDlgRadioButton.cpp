/*
 * Public side of the radio button: its constructor makes an l_VYRDlgRadioButton letter, and
 * setting the state, reading it and fetching the modify notification are all forwarded there, so
 * these methods store no state themselves.
 */
#include "VYRDlgRadioButton.h"

#include "controls/buttons/l_VYRDlgRadioButton.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgRadioButton, VYRDlgControl);

VYRDlgRadioButton::VYRDlgRadioButton(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgRadioButton>(this, father, name, style);
}

void VYRDlgRadioButton::SetState(unsigned long state, int notify)
{
    toLetter(&l_VYRDlgRadioButton::SetState, state, notify);
}

unsigned long VYRDlgRadioButton::GetState() const
{
    return toLetter(&l_VYRDlgRadioButton::GetState);
}

VYRNotification* VYRDlgRadioButton::GetRadBModifyNotification() const
{
    return notificationOfLetter<VYRDlgRadBModifyNotification>();
}
