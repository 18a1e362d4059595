/*
 * A tree node that owns its children and releases its data when it goes; counting and unselecting
 * walk the whole subtree.
 */
#include "VYRDlgTreeItem.h"

#include "VYRBaseUnknown.h"

#include <utility>

VYRDlgTreeItem::~VYRDlgTreeItem()
{
    // Drops the reference to the data through the same path as a replacement.
    SetData(nullptr);
    for (VYRDlgTreeItem* child : children)
        delete child;
}

VYRBaseUnknown* VYRDlgTreeItem::GetData() const
{
    // The added reference belongs to the caller, who has to release it.
    if (data)
        data->AddRef();
    return data;
}

void VYRDlgTreeItem::SetData(VYRBaseUnknown* newData)
{
    if (VYRBaseUnknown* previous = std::exchange(data, newData))
        previous->Release();
}

int VYRDlgTreeItem::GetSelectedCount() const
{
    // Any state other than 0 counts as one.
    int count = selected != 0;
    for (const VYRDlgTreeItem* child : children)
        count += child->GetSelectedCount();
    return count;
}

void VYRDlgTreeItem::UnselectAll()
{
    selected = 0;
    for (VYRDlgTreeItem* child : children)
        child->UnselectAll();
}
