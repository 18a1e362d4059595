#pragma once
#pragma GCC visibility push(default)

#include "VYRRawCollPV.h"
#include "VYRUnicodeString.h"

class VYRBaseUnknown;

/// A line of a VYRDlgTree, which makes and owns it. Changes show after the tree's Invalidate.
///
/// An item takes over one reference to its data, and releases it when it dies.
class VYRDlgTreeItem {
public:
    VYRDlgTreeItem(VYRUnicodeString text, VYRBaseUnknown* data) : text(std::move(text)), data(data) {}
    VYRDlgTreeItem(const VYRDlgTreeItem&) = delete;
    VYRDlgTreeItem& operator=(const VYRDlgTreeItem&) = delete;
    virtual ~VYRDlgTreeItem();

    /// Null for a top-level item.
    VYRDlgTreeItem* GetParent() const { return parent && parent->parent ? parent : nullptr; }

    /// The caller releases the answer, unless it is null.
    VYRBaseUnknown* GetData() const;
    /// Releases the previous data.
    void SetData(VYRBaseUnknown* newData);

    VYRUnicodeString GetItemText() const { return text; }
    void SetItemText(VYRUnicodeString newText) { text = std::move(newText); }
    /// For the program's own use: it is not drawn.
    int GetItemColor() const { return colour; }
    void SetItemColor(int newColour) { colour = newColour; }

    unsigned char IsSelected() const { return selected; }
    void SetSelected(unsigned char state) { selected = state; }
    /// Both take in the item itself and all below it.
    int GetSelectedCount() const;
    void UnselectAll();

private:
    friend class l_VYRDlgTree;

    VYRDlgTreeItem* parent = nullptr;
    std::vector<VYRDlgTreeItem*> children;
    VYRUnicodeString text;
    VYRBaseUnknown* data;
    int colour = 0;
    unsigned char selected = 0;
    bool expanded = false;
};

#pragma GCC visibility pop
