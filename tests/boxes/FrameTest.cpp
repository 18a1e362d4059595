/*
 * Checks where a frame puts its children and how large it becomes, comparing pixels with sums made
 * from the sizes of the children, the margin, the border and the title. Some tests measure a
 * dialog as it opens; others resize it, fill a frame that was opened empty, or delete a frame
 * while a child of it is being built.
 */
#include "layout/Blocks.h"

#include "VYRDlgPushButton.h"
#include "core/Probe.h"

namespace {

class Frame : public Blocks {
protected:
    static Area insideOf(VYRDialog* frame) { return rig::areaOf(letterOf(frame)->GetBaseWidget(0)); }
};

TEST_F(Frame, EveryFormHoldsItsChildrenWholeAndKeepsToItsRectangle)
{
    VYRDlgDialog& dialog = newDialog();
    const unsigned long styles[] = {0, VYRDlgFrameHideTitle, VYRDlgFrameHideFrame, VYRDlgFrameNoMargin};
    for (const unsigned long style : styles)
        block(*new VYRDlgFrame(&dialog, "Form", style), 100, 50);
    auto* empty = new VYRDlgFrame(&dialog, "Empty");
    open(dialog);
    rig::screenshot("frames");

    // The forms were created in the order of styles, so the child number runs along with the
    // style.
    for (int number = 0; const unsigned long style : styles) {
        SCOPED_TRACE(style);
        VYRDialog* frame = dialog.GetChildFromChildNumber(number++);
        const int margin = style == VYRDlgFrameNoMargin ? 0 : 1;
        // Compares by value: style 0 and VYRDlgFrameHideTitle have a border of 2 on either side, a
        // greater value has none. For style 0 the frame is 100 + 1 + 2 * 2 = 105 wide.
        const int border = style <= VYRDlgFrameHideTitle ? 2 : 0;
        EXPECT_EQ(rig::findLabelled(frame, "Form") != nullptr, style == 0);
        EXPECT_EQ(placeOf(frame->GetChildFromChildNumber(0)), (Area{margin, margin, 100, 50}));
        // The margin counts once, above the child and not below it: 50 + 1 = 51.
        EXPECT_EQ(insideOf(frame).height, 50 + margin);
        EXPECT_EQ(placeOf(frame).width, 100 + margin + 2 * border);
        DRECT rect;
        frame->GetRectDimensions(&rect);
        EXPECT_EQ(placeOf(frame), (Area{rect.x, rect.y, rect.width, rect.height}));
    }
    EXPECT_EQ(insideOf(empty).width, 200);
    EXPECT_EQ(insideOf(empty).height, 200);
    expectNoOverlap(dialog);
}

TEST_F(Frame, NestedFramesFollowAResizeAndKeepTheFocus)
{
    VYRDlgDialog& dialog = newDialog();
    auto* outer = new VYRDlgFrame(&dialog, "Outer", VYRDlgGridLayout);
    dialog.Attach4Sides(outer);
    // Column 1 and row 0 are the cell of Inner, so a resize of the window goes to it in full and
    // Other keeps its size.
    outer->SetGridColumnResizable(1, 1);
    outer->SetGridRowResizable(0, 1);
    auto* other = new VYRDlgPushButton(outer, "Other");
    other->SetGridConstraints(0, 0, 1, 1, topLeft);
    auto* inner = new VYRDlgFrame(outer, "Inner");
    inner->SetGridConstraints(0, 1, 1, 1, fill);
    // Wider than Leaf, so the title decides the width of Inner, and Leaf, attached on four sides,
    // is stretched to it.
    inner->SetTitle("A title that is much longer than the contents");
    auto* leaf = new VYRDlgPushButton(inner, "Leaf");
    inner->Attach4Sides(leaf);
    open(dialog);

    Widget title = rig::findLabelled(inner, "A title that is much longer than the contents");
    ASSERT_TRUE(title);
    EXPECT_EQ(insideOf(inner).width, rig::areaOf(title).width + 20);
    const Area natural = placeOf(leaf);
    EXPECT_EQ(natural.right(), insideOf(inner).width);

    user.click(leaf);
    user.resizeWindow(dialog, 70, 40);
    EXPECT_EQ(placeOf(leaf), (Area{1, 1, natural.width + 70, natural.height + 40}));
    EXPECT_EQ(insideOf(inner).right(), rig::areaOf(leaf).right());
    EXPECT_EQ(insideOf(outer).bottom(), rig::areaOf(inner).bottom());
    EXPECT_EQ(XmGetFocusWidget(rig::shellOf(dialog)), rig::Thing(leaf).widget);

    // The widget found above must show the new text. The window shrinks by just what it grew, so
    // Leaf gets its first place back although the title now needs less room.
    inner->SetTitle("Short");
    user.resizeWindow(dialog, -70, -40);
    EXPECT_EQ(rig::textOf(title), "Short");
    EXPECT_EQ(placeOf(leaf), natural);
}

TEST_F(Frame, EmptyFrameLaysOutChildrenThatComeLater)
{
    VYRDlgFrame& frame = newFrame();
    open(frame);
    block(frame, 40, 20);
    VYRDialog* second = block(frame, 50, 30);
    rig::settle();
    // The margin of 1 and the 40 of the first block give x = 41.
    EXPECT_EQ(placeOf(second), (Area{41, 1, 50, 30}));
}

// A child's build may run the application's callbacks, and one of them may delete the frame being built, then bring the
// display up to date: the frame's widgets are gone before the frame looks at its own again (a soak's life).
TEST_F(Frame, SurvivesItsDeletionByAChildBeingBuilt)
{
    VYRDlgDialog& dialog = newDialog();
    VYRDialog* before = block(dialog, 40, 20, "Before");
    open(dialog);
    // Nothing of the panel is built before settle(), which leaves time to set the hook.
    auto* panel = new VYRDlgFrame(&dialog, "Panel", VYRDlgGridLayout);
    auto* results = new VYRDlgFrame(panel, "Results");
    auto* probe = new Probe(results, "Deflection");
    new VYRDlgPushButton(results, "Export");
    bool deleted = false;
    probe->inside()->beforeBaseUpdate = [&] {
        if (std::exchange(deleted, true))
            return;
        delete panel;
        probe->Refresh();
    };
    rig::settle();
    ASSERT_TRUE(deleted);
    EXPECT_EQ(rig::findLabelled(&dialog, "Export"), nullptr);
    EXPECT_TRUE(rig::isShown(before));
    // The dialog goes on laying out what comes next.
    VYRDialog* after = block(dialog, 50, 30, "After");
    rig::settle();
    EXPECT_TRUE(rig::isShown(after));
}

} // namespace
