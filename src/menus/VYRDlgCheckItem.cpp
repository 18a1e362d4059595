/*
 * Creates the letter of a check item and forwards the state calls to it, so the envelope keeps no
 * copy of the state.
 */
#include "VYRDlgCheckItem.h"

#include "core/Envelope.h"
#include "menus/l_VYRDlgCheckItem.h"

VYR_DEFINE_CLASS(VYRDlgCheckItem, VYRDlgMenuItem);

VYRDlgCheckItem::VYRDlgCheckItem(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgMenuItem(father, name, style)
{
    makeLetter<l_VYRDlgCheckItem>(this, father, name, style, "l_VYRDlViCheckItem");
}

unsigned long VYRDlgCheckItem::GetState() const
{
    // Called through the base class's virtual function, so the answer is ToggleItem's own state
    // field.
    return toLetter(&l_VYRDialog::GetState);
}

void VYRDlgCheckItem::SetState(unsigned long state, int notify)
{
    toLetter(&l_VYRDialog::SetState, state, notify);
}

VYRNotification* VYRDlgCheckItem::GetChkIModifyNotification() const
{
    return notificationOfLetter<VYRDlgChkIModifyNotification>();
}
