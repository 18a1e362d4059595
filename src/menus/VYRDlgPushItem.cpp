/*
 * Creates the letter of a push item, and looks up the item's activation notification through that
 * letter by its type, so the envelope stores none.
 */
#include "VYRDlgPushItem.h"

#include "core/Envelope.h"
#include "menus/l_VYRDlgPushItem.h"

VYR_DEFINE_CLASS(VYRDlgPushItem, VYRDlgMenuItem);

VYRDlgPushItem::VYRDlgPushItem(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgMenuItem(father, name, style)
{
    makeLetter<l_VYRDlgPushItem>(this, father, name, style, "l_VYRDlViPushItem");
}

VYRNotification* VYRDlgPushItem::GetMenuIActivateNotification() const
{
    return notificationOfLetter<VYRDlgMenuIActivateNotification>();
}
