/*
 * Makes a toggle one of a group, in which checking an item has the father deselect its brothers.
 */
#include "menus/l_VYRDlgRadioItem.h"

#include "VYRDlgNotifications.h"

l_VYRDlgRadioItem::l_VYRDlgRadioItem(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                     unsigned long style)
    : ToggleItem(father, name, envelope, style,
                 {XmONE_OF_MANY, "VYRDlgRadioItem", VYRDlgRadIModifyNotification::ClassName(), "_state"})
{
}

void l_VYRDlgRadioItem::becameChecked(int notify)
{
    if (father && !destroyed)
        father->DeselectAllBrothers(GetNumChild(), notify);
}

void l_VYRDlgRadioItem::motifActivate()
{
    // Motif flips the toggle by itself on a click, so an item that is already checked has its
    // state shown again.
    if (GetState() == VYRDlgChecked)
        showState();
    else
        SetState(VYRDlgChecked, 1);
}

void l_VYRDlgRadioItem::select()
{
    // Notifications to the brothers may run code that destroys this item before SetState is
    // reached.
    const KeepAlive acrossCallbacks(*this);
    becameChecked(1);
    SetState(VYRDlgChecked, 1);
}

void l_VYRDlgRadioItem::ExecuteAccelerator(const char*)
{
    if (IsGloballySensitive())
        SetState(VYRDlgChecked, 1);
}
