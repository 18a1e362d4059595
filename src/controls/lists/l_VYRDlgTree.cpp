// The items, and what clicks do to them.

#include "controls/lists/l_VYRDlgTree.h"

// A null parent means the top level. Without a known sibling in after, the item goes last. With
// children A, B, C and after B the result is A, B, new, C, for base() of a reverse iterator points
// just behind the item found.
VYRDlgTreeItem* l_VYRDlgTree::InsertItem(const VYRUnicodeString& text, Item* parent, Item* after)
{
    auto* item = new Item(text, nullptr);
    item->parent = parent && parent != VYRDlgTreeTopLevel ? parent : &root;
    std::vector<Item*>& siblings = item->parent->children;

    auto place = siblings.end();
    if (after == VYRDlgTreeFirst) {
        place = siblings.begin();
    } else if (after && after != VYRDlgTreeLast) {
        // From the end, where the item that was inserted last usually is.
        if (const auto found = std::find(siblings.rbegin(), siblings.rend(), after); found != siblings.rend())
            place = found.base();
    }
    siblings.insert(place, item);
    return item;
}

int l_VYRDlgTree::GetCount() const
{
    int count = 0;
    for (const Item* item : root.children)
        count += 1 + GetChildrenCount(item);
    return count;
}

// Changes the flag alone; the buttons take the new colours when Invalidate is called.
void l_VYRDlgTree::SelectItem(Item* item, unsigned char state)
{
    if (item)
        item->selected = state;
}

void l_VYRDlgTree::SetItemData(Item* item, VYRBaseUnknown* data)
{
    if (item)
        item->data = data;
}

VYRRawCollPV l_VYRDlgTree::GetSelectedItem(Item* start)
{
    VYRRawCollPV found;
    collectSelected(start ? *start : root, found);
    return found;
}

// Lists an item before its children, and goes into folded items too.
void l_VYRDlgTree::collectSelected(Item& item, VYRRawCollPV& found)
{
    if (item.selected)
        found.Append(&item);
    for (Item* child : item.children)
        collectSelected(*child, found);
}

void l_VYRDlgTree::Invalidate()
{
    markDirty(Dirty::Size);
    update(0);
}

void l_VYRDlgTree::itemButtonActivate(Item& item, const XButtonEvent& click)
{
    // Server times have 32 bits and wrap. Unsigned subtraction survives that: from 0xFFFFFFF0 to
    // 0x10 is 32 milliseconds.
    const auto time = static_cast<std::uint32_t>(click.time);
    const auto limit = static_cast<std::uint32_t>(XtGetMultiClickTime(click.display));
    // Taking the pending click out makes a third quick click start a new pair.
    const std::optional<FirstClick> first = std::exchange(firstClick, std::nullopt);

    if (!first || first->item != &item || time - first->time > limit) {
        firstClick = FirstClick{&item, time, item.selected};
        // A plain click clears the tree, Shift sets the run above the item, and Control leaves the
        // others alone. The toggle below then deals with the clicked item itself.
        if (!(click.state & (ControlMask | ShiftMask)))
            root.UnselectAll();
        else if (!(click.state & ControlMask))
            selectFromAnchorUpTo(item);
        item.selected = !item.selected;
    } else if (time - first->time < limit && !item.children.empty()) {
        item.expanded = !item.expanded;
        // Undoes what the first click did to this item.
        item.selected = first->wasSelected;
    }
    Invalidate();
}

/// The anchor is the only selected item. The run goes down its siblings, and stops before the clicked item.
void l_VYRDlgTree::selectFromAnchorUpTo(const Item& clicked)
{
    const VYRRawCollPV selected = GetSelectedItem(nullptr);
    const auto* anchor = selected.Size() == 1 ? static_cast<Item*>(selected[1]) : nullptr;
    if (!anchor || !anchor->parent)
        return;
    bool inRun = false;
    for (Item* sibling : anchor->parent->children) {
        // With siblings A, B, C, D, anchor B and a click on D, A is cleared and B and C are
        // selected. If the clicked item comes before the anchor, the loop ends with no run.
        if (sibling == &clicked)
            break;
        inRun |= sibling == anchor;
        sibling->selected = inRun;
    }
}

void l_VYRDlgTree::plusMinusButtonActivate(Item& item)
{
    item.expanded = !item.expanded;
    Invalidate();
}
