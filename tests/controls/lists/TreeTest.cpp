/*
 * Exercises a VYRDlgTree: the order of its items, folding, selection, the lifetime of item data,
 * and deletion while the dialog lives on. The fixture adds the tree to the dialog before each test
 * body runs, and rows are looked up by the label they show. A test that deletes the tree must not
 * touch the reference or its helpers afterwards.
 */
#include "ListsTest.h"

#include "VYRDlgPushButton.h"
#include "VYRDlgTree.h"

using namespace rig;

namespace {

class Tree : public DialogTest {
protected:
    // Yields null when no row shows the text, which is how tests notice a folded branch. The fold
    // marks [+] and [-] are found the same way.
    Widget row(const std::string& text) { return findLabelled(tree, text); }

    void click(const char* text, const char* modifier)
    {
        user.hold(modifier);
        user.click(row(text));
        user.letGo(modifier);
    }

    Names selected()
    {
        Names texts;
        for (void* item : tree.GetSelectedItem())
            texts.push_back(static_cast<VYRDlgTreeItem*>(item)->GetItemText().str());
        return texts;
    }

    VYRDlgTree& tree = add<VYRDlgTree>();
};

} // namespace

TEST_F(Tree, OrdersItsItemsAndReleasesTheirData)
{
    VYRDlgTreeItem* a = tree.InsertItem("a");
    VYRDlgTreeItem* child = tree.InsertItem("child", a);
    // The braces are evaluated from left to right, so child exists before b names it as
    // predecessor. As child is no top item, b goes to the end; "after a" then slips in between the
    // branch of a and b.
    for (VYRDlgTreeItem* item :
         {a, child, tree.InsertItem("grandchild", child), tree.InsertItem("b", nullptr, child),
          tree.InsertItem("after a", nullptr, a), tree.InsertItem("first", nullptr, VYRDlgTreeFirst)})
        tree.SelectItem(item);
    EXPECT_EQ(selected(), (Names{"first", "a", "child", "grandchild", "after a", "b"}));
    EXPECT_EQ(tree.GetCount(), 5);
    EXPECT_EQ(child->GetParent(), a);
    EXPECT_EQ(a->GetParent(), nullptr);
    // GetParent answers nullptr for a top item, while GetParentItem gives an object whose count
    // covers the six selected items at every depth.
    EXPECT_EQ(tree.GetParentItem(a)->GetSelectedCount(), 6);

    auto* data = new VYRBaseUnknown;
    EXPECT_EQ(a->GetData(), nullptr);
    a->SetData(data);
    tree.SetItemData(child, a->GetData());
    a->SetData(nullptr);
    // By now child alone keeps the data, so the test's own reference makes two. Deleting the tree
    // must give up child's, and the last Release then reaches 0.
    EXPECT_EQ(data->AddRef(), 2u);
    delete &tree;
    settle();
    EXPECT_EQ(data->Release(), 0u);
}

TEST_F(Tree, FoldsAndSelects)
{
    VYRDlgTreeItem* top = tree.InsertItem("top");
    for (const char* text : {"a", "b", "c", "d"})
        tree.InsertItem(text, top);
    settle();
    EXPECT_EQ(std::pair(areaOf(tree).width, areaOf(tree).height), std::pair(300, 400));
    // A branch starts folded, so its items have no row until [+] is clicked.
    EXPECT_FALSE(row("a"));
    user.click(row("[+]"));
    EXPECT_EQ(areaOf(row("a")).x, areaOf(row("top")).x + 35);

    user.click(row("a"));
    click("c", "Shift");
    screenshot("tree");
    EXPECT_EQ(selected(), (Names{"a", "b", "c"}));
    click("b", "Ctrl");
    EXPECT_EQ(selected(), (Names{"a", "c"}));
    EXPECT_TRUE(isInverted(areaOf(row("a"))));
    EXPECT_FALSE(isInverted(areaOf(row("b"))));

    // However quickly the second follows, clicks on two items are no double click.
    XtSetMultiClickTime(display(), 60000);
    // The long limit makes both clicks fall into one multi-click period; only the change of row
    // keeps top from folding.
    user.click(row("d"));
    user.click(row("top"));
    EXPECT_EQ(selected(), Names{"top"});
    EXPECT_TRUE(row("[-]"));

    user.click(row("d"));
    // A double click on the same row does fold the branch, and the selection ends up empty.
    user.doubleClick(row("top"));
    EXPECT_EQ(selected(), Names{});
    EXPECT_FALSE(row("a"));
    EXPECT_EQ(sentBy(tree), Names{});
}

TEST_F(Tree, LeavesItsFatherAndSiblingsAlone)
{
    auto& button = show<VYRDlgPushButton>();
    tree.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(tree));
    user.click(button);
    delete &tree;
    settle();
    user.click(button);
    // One notification for each click: neither hiding nor deleting the tree cut the button off.
    EXPECT_EQ(sentBy(button).size(), 2u);
}

TEST_F(Tree, ReachesTheLastOfThousandsOfRows)
{
    settle();
    // The rows arrive after the tree is on screen. At 20 pixels each, 5000 rows would need 100000
    // pixels, more than a 16-bit X coordinate can express.
    for (const std::string& text : numbered(5000))
        tree.InsertItem(text);
    tree.Invalidate();
    settle();
    const Area bar = areaOf(find(tree, "VertScrollBar"));
    user.hold("Ctrl");
    // Ctrl with a click on the arrow takes a Motif scroll bar straight to its end.
    user.click(bar.at(bar.width / 2, bar.height - 6));
    user.letGo("Ctrl");
    ASSERT_TRUE(row("line 4999"));
    user.click(row("line 4999"));
    EXPECT_EQ(selected(), Names{"line 4999"});
}
