/*
 * The public face of the tree control, an envelope that passes calls on to its letter,
 * l_VYRDlgTree. The constructor creates that letter before any other method can be called. Items
 * pass through as plain pointers, which callers use as handles in later calls, and the class
 * definitions of the tree's three notifications stand here too.
 */
#include "VYRDlgTree.h"

#include "controls/lists/l_VYRDlgTree.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgTree, VYRDlgControl);
VYR_DEFINE_CLASS(VYRDlgTreeSelectItemNotification, VYRNotification);
VYR_DEFINE_CLASS(VYRDlgTreeUnselectItemNotification, VYRNotification);
VYR_DEFINE_CLASS(VYRDlgTreeUnselectAllNotification, VYRNotification);

VYRDlgTree::VYRDlgTree(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    // The base part is complete by now, so the letter can be given this object as its envelope.
    makeLetter<l_VYRDlgTree>(this, father, name, style);
}

VYRDlgTreeItem* VYRDlgTree::InsertItem(const VYRUnicodeString& text, VYRDlgTreeItem* parent, VYRDlgTreeItem* position)
{
    // The result is a plain pointer that stays the tree's. An item deletes its children when it is
    // destroyed, so a pointer to a child is of no use once its parent is gone.
    return toLetter(&l_VYRDlgTree::InsertItem, text, parent, position);
}

int VYRDlgTree::GetCount() const
{
    return toLetter(&l_VYRDlgTree::GetCount);
}

VYRDlgTreeItem* VYRDlgTree::GetParentItem(VYRDlgTreeItem* item) const
{
    return toLetter(&l_VYRDlgTree::GetParentItem, item);
}

void VYRDlgTree::SelectItem(VYRDlgTreeItem* item, unsigned char state)
{
    toLetter(&l_VYRDlgTree::SelectItem, item, state);
}

VYRRawCollPV VYRDlgTree::GetSelectedItem() const
{
    return toLetter(&l_VYRDlgTree::GetSelectedItem, nullptr);
}

void VYRDlgTree::SetItemData(VYRDlgTreeItem* item, VYRBaseUnknown* data)
{
    toLetter(&l_VYRDlgTree::SetItemData, item, data);
}

VYRBaseUnknown* VYRDlgTree::GetItemData(VYRDlgTreeItem* item) const
{
    return toLetter(&l_VYRDlgTree::GetItemData, item);
}

void VYRDlgTree::Invalidate()
{
    toLetter(&l_VYRDlgTree::Invalidate);
}

VYRNotification* VYRDlgTree::GetSelectItemNotification() const
{
    return toLetter(&l_VYRDlgTree::GetSelectItemNotification);
}

VYRNotification* VYRDlgTree::GetUnselectItemNotification() const
{
    return toLetter(&l_VYRDlgTree::GetUnselectItemNotification);
}

VYRNotification* VYRDlgTree::GetUnselectAllNotification() const
{
    return toLetter(&l_VYRDlgTree::GetUnselectAllNotification);
}
