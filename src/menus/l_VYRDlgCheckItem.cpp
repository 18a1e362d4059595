/*
 * Changes a check item by click or by accelerator. A click takes over the state that Motif has
 * already given the indicator, whereas the accelerator flips the stored state itself, and only
 * while the item is sensitive.
 */
#include "menus/l_VYRDlgCheckItem.h"

#include "VYRDlgNotifications.h"

#include <Xm/ToggleB.h>

l_VYRDlgCheckItem::l_VYRDlgCheckItem(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                     unsigned long style)
    : ToggleItem(father, name, envelope, style,
                 {XmN_OF_MANY, "VYRDlgCheckItem", VYRDlgChkIModifyNotification::ClassName(), "state"})
{
}

void l_VYRDlgCheckItem::menuCheckSelected()
{
    takeState(XmToggleButtonGetState(widget) ? VYRDlgChecked : VYRDlgUnchecked, 1);
}

void l_VYRDlgCheckItem::ExecuteAccelerator(const char*)
{
    if (IsGloballySensitive())
        SetState(GetState() == VYRDlgChecked ? VYRDlgUnchecked : VYRDlgChecked, 1);
}
