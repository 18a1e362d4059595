/*
 * Keeps the client's items apart from the widgets that show them. Insertions and clicks change the
 * items below the root; an update then flattens the unfolded ones into rows, measures them, and
 * gives buttons to those in view. Scrolling repeats that last step alone. A change to the items
 * therefore shows after Invalidate, which the click handlers call themselves.
 */
#pragma once

#include "VYRDlgTree.h"
#include "controls/l_VYRDlgControl.h"
#include "x11/WidgetRef.h"

#include <map>

/// Dirty::Size takes a new picture of the items, as rows. Only the rows in view have buttons.
class l_VYRDlgTree : public l_VYRDlgControl {
public:
    using Item = VYRDlgTreeItem;
    using l_VYRDlgControl::l_VYRDlgControl;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Tree || l_VYRDlgControl::IsAKindOf(code); }
    void Build() override;
    void update(unsigned long flags) override;

    Item* InsertItem(const VYRUnicodeString& text, Item* parent, Item* after);
    int GetCount() const;
    int GetChildrenCount(const Item* item) const { return item ? static_cast<int>(item->children.size()) : 0; }
    Item* GetParentItem(const Item* item) const { return item ? item->parent : nullptr; }
    void SelectItem(Item* item, unsigned char state);
    /// Null stands for the root.
    VYRRawCollPV GetSelectedItem(Item* start);
    void SetItemData(Item* item, VYRBaseUnknown* data);
    VYRBaseUnknown* GetItemData(const Item* item) const { return item ? item->data : nullptr; }
    void Invalidate();

    // The notification is a member, so the pointer is good for as long as the tree.
    VYRNotification* GetSelectItemNotification() { return &selectItemNotification; }
    VYRNotification* GetUnselectItemNotification() { return &unselectItemNotification; }
    VYRNotification* GetUnselectAllNotification() { return &unselectAllNotification; }

private:
    enum class Fold { Leaf, Folded, Unfolded };

    /// What a row's buttons are made from.
    struct Label {
        Item* item;
        VYRUnicodeString text;
        int indentation;
        Fold fold;
        // Equal labels let a row keep its measured width and its buttons, so whatever changes how
        // the buttons are made belongs in Label. Selection is left out, as it only changes
        // colours.
        bool operator==(const Label&) const = default;
    };
    struct Row {
        Label label;
        bool selected;
        // The text's width in pixels, without indentation; rebuildRows fills it in.
        int width = 0;
    };
    struct Buttons {
        Label label;
        // The fold button stays empty for a leaf.
        x11::WidgetRef item, fold;
    };
    struct FirstClick {
        Item* item;
        std::uint32_t time;
        // The item's state before the first click, which a double click on an item with children
        // puts back.
        unsigned char wasSelected;
    };

    static void collectSelected(Item& item, VYRRawCollPV& found);
    void itemButtonActivate(Item& item, const XButtonEvent& click);
    void plusMinusButtonActivate(Item& item);
    void selectFromAnchorUpTo(const Item& clicked);

    void createScrolledWindow();
    void rebuildRows();
    static void iterateChildren(const Item& parent, int indentation, std::vector<Row>& found);
    void fitDrawingArea();
    void showRowsInView();
    Buttons createButtons(const Label& label);

    // Has no row of its own. Top-level items have it as their parent, so they point into this
    // object.
    Item root{"ROOT", nullptr};
    std::vector<Row> rows;
    /// By the index of their row.
    std::map<int, Buttons> buttons;
    /// Set while the next click may complete a double click.
    std::optional<FirstClick> firstClick;
    x11::WidgetRef drawingArea;

    VYRDlgTreeSelectItemNotification selectItemNotification;
    VYRDlgTreeUnselectItemNotification unselectItemNotification;
    VYRDlgTreeUnselectAllNotification unselectAllNotification;
};
