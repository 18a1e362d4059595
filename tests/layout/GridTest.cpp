/*
 * Checks the grid layout by comparing the exact places of blocks with sums worked out from their
 * sizes. The tests lay out a grid, then resize the window or frame, or add, move and delete
 * children while it is shown. A place reads row, column, columns spanned, rows spanned,
 * justification. A column is as wide as its blocks need, a row as high, and only those marked
 * resizable take up a change in size.
 */
#include "layout/Blocks.h"

#include "layout/LayoutMatrix.h"
#include "layout/l_VYRDlgLayoutManager.h"

using testing::ElementsAre;

namespace {

class Grid : public Blocks {};

TEST_F(Grid, ResizableColumnFollowsTheWindowDownToItsMinimum)
{
    VYRDlgDialog& dialog = newDialog(VYRDlgGridLayout);
    dialog.SetGridColumnResizable(1, 1);
    dialog.SetGridRowResizable(2, 1);
    for (short row = 0; row < 3; ++row)
        block(dialog, 60 + 10 * row, 20, {row, 0, 1, 1, topLeft});
    VYRDialog* field = block(dialog, 200, 30, {0, 1, 1, 1, fill});
    block(dialog, 120, 24, {1, 1, 1, 1, fill});
    VYRDialog* corner = block(dialog, 70, 40, {2, 1, 1, 1, Place::AttachedToRight | Place::AttachedToBottom});
    open(dialog);
    const std::vector<Area> natural = placesIn(dialog);
    // The columns are 80 and 200 wide and the rows 30, 24 and 40 high, starting at 1. The corner
    // block clings to the right, so its x is 81 + 200 - 70 = 211.
    EXPECT_THAT(natural, ElementsAre(Area{1, 1, 60, 20}, Area{1, 31, 70, 20}, Area{1, 55, 80, 20}, Area{81, 1, 200, 30},
                                     Area{81, 31, 200, 24}, Area{211, 55, 70, 40}));

    user.resizeWindow(dialog, 120, 50);
    EXPECT_THAT(placesIn(dialog), ElementsAre(natural[0], natural[1], natural[2], Area{81, 1, 320, 30},
                                              Area{81, 31, 320, 24}, Area{331, 105, 70, 40}));
    user.resizeWindow(dialog, -120, -50);
    EXPECT_EQ(placesIn(dialog), natural);

    // Asks for more than the grid can give. The filling blocks may shrink, but the corner block
    // stays 70 wide, so the second column stops at 80 instead of losing all 270.
    user.resizeWindow(dialog, -270, -90);
    EXPECT_EQ(placeOf(field).width, 80) << "the corner block, which keeps its size, and the safety margin";
    EXPECT_TRUE(rig::areaOf(rig::shellOf(dialog)).contains(rig::areaOf(corner)));
    expectNoOverlap(dialog);
}

TEST_F(Grid, JustificationPlacesAChildInItsCell)
{
    const unsigned left = Place::AttachedToLeft, right = Place::AttachedToRight;
    const unsigned top = Place::AttachedToTop, bottom = Place::AttachedToBottom;
    // The places are relative to a cell of 101 by 50. Attached to the right, a block 20 wide
    // starts at 101 - 20 = 81. Attached to both sides with constant width it is centred, at 81 /
    // 2, rounded down to 40.
    const std::pair<unsigned, Area> cases[] = {
        {0, {0, 0, 20, 10}},
        {right, {81, 0, 20, 10}},
        {left | right | bottom, {0, 40, 101, 10}},
        {left | right | Place::ConstantWidth | top | bottom, {40, 0, 20, 50}},
        {top | bottom | Place::ConstantHeight, {0, 20, 20, 10}},
    };
    VYRDlgFrame& frame = newFrame(VYRDlgGridLayout | VYRDlgFrameNoMargin);
    std::vector<VYRDialog*> children;
    short row = 0;
    for (const auto& [justification, place] : cases) {
        children.push_back(block(frame, 20, 10, {row, 0, 1, 1, justification}));
        // This block makes the row 50 high. The row number is counted up only here, after both
        // blocks of the row have used it.
        block(frame, 5, 50, {row++, 1, 1, 1, topLeft});
    }
    // Sets the width of the first column. It is odd, so that centring has to round.
    block(frame, 101, 5, {row, 0, 1, 1, topLeft});
    open(frame);

    for (int index = 0; auto [justification, place] : cases) {
        // Each earlier row is 50 high, so the fourth case, for one, lies 150 further down.
        place.y += 50 * index;
        EXPECT_EQ(placeOf(children[index++]), place) << "justification " << justification;
    }
}

TEST_F(Grid, SpanningChildrenFollowTheResizableTracksThatTheyCross)
{
    VYRDlgFrame& frame = newFrame(VYRDlgGridLayout | VYRDlgFrameNoMargin);
    frame.SetGridColumnResizable(0, 1);
    frame.SetGridRowResizable(0, 1);
    block(frame, 100, 100, {0, 0, 1, 1, fill});
    block(frame, 40, 20, {0, 1, 1, 1, fill});
    // Needs 170 across two columns. The first gives 100, so the second widens from 40 to 70.
    block(frame, 170, 30, {1, 0, 2, 1, fill});
    block(frame, 25, 60, {0, 2, 1, 2, fill});
    open(frame);
    const std::vector<Area> natural = placesIn(frame);
    EXPECT_THAT(natural,
                ElementsAre(Area{0, 0, 100, 100}, Area{100, 0, 70, 100}, Area{0, 100, 170, 30}, Area{170, 0, 25, 130}));

    grow(frame, 120, 60);
    EXPECT_THAT(placesIn(frame),
                ElementsAre(Area{0, 0, 220, 160}, Area{220, 0, 70, 160}, Area{0, 160, 290, 30}, Area{290, 0, 25, 190}));
    grow(frame, -170, -110);
    EXPECT_THAT(placesIn(frame),
                ElementsAre(Area{0, 0, 50, 50}, Area{50, 0, 70, 50}, Area{0, 50, 120, 30}, Area{120, 0, 25, 80}));
    // The frame is 145 wide by now, and 45 would not even hold the fixed columns of 70 and 25.
    // Growing by 150 then asks for 195, the natural width, and the layout must come back unharmed
    // from the squeeze.
    grow(frame, -100, 0);
    grow(frame, 150, 50);
    EXPECT_EQ(placesIn(frame), natural);
}

TEST_F(Grid, ASpanningChildBoundsTheShrinkingOfAllTheTracksThatItCrosses)
{
    // The spanning block needs 150 from the first two columns together. In the second round only
    // the first column can shrink, as the other stays at 100, yet the dialog must stop at the same
    // width.
    for (const bool secondResizable : {true, false}) {
        VYRDlgDialog& dialog = newDialog(VYRDlgGridLayout);
        dialog.SetGridColumnResizable(0, 1);
        dialog.SetGridColumnResizable(1, secondResizable);
        block(dialog, 150, 30, {0, 0, 2, 1, topLeft});
        block(dialog, 40, 30, {0, 2, 1, 1, topLeft});
        block(dialog, 100, 30, {1, 0, 1, 1, fill});
        block(dialog, 100, 30, {1, 1, 1, 1, fill});
        open(dialog);
        user.resizeWindow(dialog, -200, 0);
        EXPECT_EQ(rig::areaOf(dialog).width, 201) << "the spanning block, its neighbour and the safety margin";
        expectNoOverlap(dialog);
    }
}

TEST_F(Grid, SparseCellsKeepToTheirRowsAndColumns)
{
    VYRDlgFrame& frame = newFrame(VYRDlgGridLayout | VYRDlgFrameNoMargin);
    block(frame, 30, 20, {0, 0, 1, 1, topLeft});
    block(frame, 30, 20, {4, 0, 1, 1, topLeft});
    block(frame, 50, 35, {2, 3, 1, 1, topLeft});
    block(frame, 10, 45, {0, 5, 1, 1, topLeft});
    open(frame);
    // Rows and columns without blocks take no space. The block in row 4 starts at 45 + 35 = 80,
    // below rows 0 and 2, and the one in column 5 at 30 + 50 = 80.
    EXPECT_THAT(placesIn(frame),
                ElementsAre(Area{0, 0, 30, 20}, Area{0, 80, 30, 20}, Area{30, 45, 50, 35}, Area{80, 0, 10, 45}));

    VYRDlgFrame& ragged = newFrame(VYRDlgGridLayout | VYRDlgFrameNoMargin);
    block(ragged, 40, 15, {0, 0, 1, 1, fill});
    block(ragged, 30, 60, {0, 1, 1, 1, fill});
    block(ragged, 40, 50, {1, 0, 1, 1, fill});
    // Spans two rows, and its 70 exceeds the 50 of the first. The remaining 20 go to the row
    // below, so the neighbour on the left stays 50 high.
    block(ragged, 30, 70, {1, 1, 1, 2, fill});
    open(ragged);
    EXPECT_THAT(placesIn(ragged),
                ElementsAre(Area{0, 0, 40, 60}, Area{40, 0, 30, 60}, Area{0, 60, 40, 50}, Area{40, 60, 30, 70}));
}

TEST_F(Grid, ChildrenAreAddedMovedAndDeletedWhileShown)
{
    VYRDlgDialog& dialog = newDialog(VYRDlgGridLayout);
    dialog.SetGridColumnResizable(0, 1);
    VYRDialog* first = block(dialog, 200, 30, {0, 0, 1, 1, fill});
    VYRDialog* second = block(dialog, 200, 40, {1, 0, 1, 1, fill});
    open(dialog);
    user.resizeWindow(dialog, 50, 0);
    const Area window = rig::areaOf(rig::shellOf(dialog));

    VYRDialog* added = block(dialog, 80, 25, {2, 0, 1, 1, fill});
    rig::settle();
    // Below rows of 30 and 40 it starts at 1 + 70 = 71, and it is stretched from 80 to the 250
    // that the column has after the resize.
    EXPECT_EQ(placeOf(added), (Area{1, 71, 250, 25}));
    EXPECT_EQ(rig::areaOf(rig::shellOf(dialog)), (Area{window.x, window.y, window.width, window.height + 25}));

    first->SetGridConstraints(3, 0, 1, 1, fill);
    rig::settle();
    // Row 0 is empty now and collapses: the second block moves up to 1, the added one to 41, and
    // the moved one comes last at 66, though it is still the first child.
    EXPECT_THAT(placesIn(dialog), ElementsAre(Area{1, 66, 250, 30}, Area{1, 1, 250, 40}, Area{1, 41, 250, 25}));

    delete second;
    block(dialog, 10, 10, {0, 0, 1, 1, topLeft});
    rig::settle();
    user.resizeWindow(dialog, 20, 0);
    // Row 1 lost its block and takes no space. The new block is 10 high, so the added one starts
    // at 11 and the first at 11 + 25 = 36.
    EXPECT_THAT(placesIn(dialog), ElementsAre(Area{1, 36, 270, 30}, Area{1, 11, 270, 25}, Area{1, 1, 10, 10}));
}

TEST_F(Grid, OnlyFreeCellsInsideTheGridAreClaimed)
{
    VYRDlgFrame& frame = newFrame(VYRDlgGridLayout);
    // A reference to the manager's own matrix, so it shows the blocks added below.
    const LayoutMatrix& matrix = *letterOf(&frame)->GetLayoutManager()->getMatrix();
    VYRDialog* earlier = block(frame, 10, 10, {0, 1, 1, 1, topLeft}, "Earlier");

    testing::internal::CaptureStderr();
    // Asks for columns 0 to 2, of which 1 is taken. The refusal is reported for the whole block,
    // but the free cell in column 2 is still claimed and the earlier block keeps its own.
    VYRDialog* later = block(frame, 10, 10, {0, 0, 3, 1, topLeft}, "Later");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Later can't be attached in (0,0)\nEarlier lies at this location\n");
    EXPECT_EQ(matrix.GetCell(0, 1)->GetObj(), letterOf(earlier));
    EXPECT_EQ(matrix.GetCell(0, 2)->GetObj(), letterOf(later));

    // A negative row, a negative column, no width and no height: none of these gets a cell. The
    // frame is opened at the end to show that the layout copes with such children.
    for (const Place& nowhere :
         {Place(-1, 0, 1, 1, 0), Place(1, -2, 1, 1, 0), Place(1, 0, 0, 1, 0), Place(1, 0, 1, 0, 0)})
        EXPECT_EQ(matrix.GetCell(letterOf(block(frame, 10, 10, nowhere))), nullptr);
    EXPECT_EQ(matrix.GetCell(-1, 0), nullptr);
    open(frame);
}

} // namespace
