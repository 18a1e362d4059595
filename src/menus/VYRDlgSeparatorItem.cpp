/*
 * Creates the letter of a separator, an item without state or notification here, which isChoice
 * does not count as a choice.
 */
#include "VYRDlgSeparatorItem.h"

#include "core/Envelope.h"
#include "menus/l_VYRDlgSeparatorItem.h"

VYR_DEFINE_CLASS(VYRDlgSeparatorItem, VYRDlgMenuItem);

VYRDlgSeparatorItem::VYRDlgSeparatorItem(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgMenuItem(father, name, style)
{
    makeLetter<l_VYRDlgSeparatorItem>(this, father, name, style, "l_VYRDlViSeparatorItem");
}
