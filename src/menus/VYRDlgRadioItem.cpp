/*
 * Creates the letter of a radio item, and reads and changes the state through it, so envelope and
 * letter cannot disagree.
 */
#include "VYRDlgRadioItem.h"

#include "core/Envelope.h"
#include "menus/l_VYRDlgRadioItem.h"

VYR_DEFINE_CLASS(VYRDlgRadioItem, VYRDlgMenuItem);

VYRDlgRadioItem::VYRDlgRadioItem(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgMenuItem(father, name, style)
{
    makeLetter<l_VYRDlgRadioItem>(this, father, name, style, "l_VYRDlViRadioItem");
}

unsigned long VYRDlgRadioItem::GetState() const
{
    return toLetter(&l_VYRDialog::GetState);
}

// The state and the notify flag go to the letter unchanged, through the virtual function of
// l_VYRDialog.
void VYRDlgRadioItem::SetState(unsigned long state, int notify)
{
    toLetter(&l_VYRDialog::SetState, state, notify);
}

VYRNotification* VYRDlgRadioItem::GetRadIModifyNotification() const
{
    return notificationOfLetter<VYRDlgRadIModifyNotification>();
}
