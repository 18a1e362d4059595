#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"
#include "VYRDlgNotifications.h"
#include "VYRDlgTreeItem.h"

// What InsertItem takes in place of an item.
inline VYRDlgTreeItem* const VYRDlgTreeTopLevel = reinterpret_cast<VYRDlgTreeItem*>(1);
inline VYRDlgTreeItem* const VYRDlgTreeFirst = reinterpret_cast<VYRDlgTreeItem*>(2);
inline VYRDlgTreeItem* const VYRDlgTreeLast = reinterpret_cast<VYRDlgTreeItem*>(3);

/// The data of the notifications that name an item.
class VYRDlgTreeItemNotification : public VYRNotification {
public:
    VYRDlgTreeItem* item = nullptr;
};

VYR_DLG_NOTIFICATION(VYRDlgTreeSelectItemNotification, VYRDlgTreeItemNotification)
VYR_DLG_NOTIFICATION(VYRDlgTreeUnselectItemNotification, VYRDlgTreeItemNotification)
VYR_DLG_NOTIFICATION(VYRDlgTreeUnselectAllNotification, VYRNotification)

/// A hierarchy of texts, 300 by 400 pixels unless it is given a size. The user selects with a click, also with Control
/// or Shift, and folds with "[+]" and "[-]" or a double click.
///
/// Changes show only after Invalidate. Items last as long as the tree, and a null item is accepted everywhere.
class VYRDlgTree : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgTree(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// The new item goes after `position`, or last when that is no child of the parent.
    VYRDlgTreeItem* InsertItem(const VYRUnicodeString& text, VYRDlgTreeItem* parent = VYRDlgTreeTopLevel,
                               VYRDlgTreeItem* position = VYRDlgTreeLast);
    /// Counts the top two levels only.
    int GetCount() const;
    /// A hidden root for a top-level item.
    VYRDlgTreeItem* GetParentItem(VYRDlgTreeItem* item) const;

    void SelectItem(VYRDlgTreeItem* item, unsigned char state = 1);
    /// From the top down, folded ones included.
    VYRRawCollPV GetSelectedItem() const;

    /// Neither adds or releases a reference, but the item releases the data that it holds when it dies.
    void SetItemData(VYRDlgTreeItem* item, VYRBaseUnknown* data);
    VYRBaseUnknown* GetItemData(VYRDlgTreeItem* item) const;

    void Invalidate();

    /// Each tree has instances of its own, and never sends them.
    VYRNotification* GetSelectItemNotification() const;
    VYRNotification* GetUnselectItemNotification() const;
    VYRNotification* GetUnselectAllNotification() const;
};

#pragma GCC visibility pop
