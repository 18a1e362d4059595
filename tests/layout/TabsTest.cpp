#include "layout/Blocks.h"

#include "VYRDlgPushButton.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Tabs : public Blocks {
protected:
    static constexpr auto nearEdge = VYRDlgAttachTopOrLeft;
    static constexpr auto farEdge = VYRDlgAttachRightOrBottom;
};

TEST_F(Tabs, UnattachedChildrenRunInTheDefaultOrientation)
{
    VYRDlgFrame& row = newFrame();
    VYRDlgFrame& column = newFrame();
    column.SetDefaultOrientation(Orientation::Vertical);
    for (VYRDlgFrame* frame : {&row, &column}) {
        block(*frame, 40, 20);
        block(*frame, 50, 30);
        open(*frame);
    }
    EXPECT_THAT(placesIn(row), ElementsAre(Area{1, 1, 40, 20}, Area{41, 1, 50, 30}));
    EXPECT_THAT(placesIn(column), ElementsAre(Area{1, 1, 40, 20}, Area{1, 21, 50, 30}));
    EXPECT_EQ(placeOf(&column), (Area{1, 1, 51, 51}));
}

TEST_F(Tabs, LinesAlignEdgesAndCentres)
{
    VYRDlgFrame& frame = newFrame(VYRDlgFrameNoMargin);
    VYRDialog* narrow = block(frame, 60, 20);
    VYRDialog* wide = block(frame, 120, 20);
    VYRDialog* odd = block(frame, 41, 10);
    VYRDialog* small = block(frame, 10, 10);
    frame.SetVerticalAttachment(7, VYRDlgAttachCenter, odd, small, NULL, narrow);
    frame.SetVerticalAttachment(0, nearEdge, narrow, wide, 0);
    frame.SetVerticalAttachment(3, farEdge, narrow, wide);
    frame.SetHorizontalAttachment(0, VYRDlgAttachCenter, narrow, odd);
    open(frame);

    EXPECT_THAT(placesIn(frame),
                ElementsAre(Area{0, 0, 120, 20}, Area{0, 20, 120, 20}, Area{120, 5, 41, 10}, Area{136, 10, 10, 10}));
    EXPECT_EQ(frame.GetVerticalTabIndex(wide, farEdge), 3);
    EXPECT_EQ(frame.GetVerticalTabIndex(odd, VYRDlgAttachCenter), 7);
    EXPECT_EQ(frame.GetHorizontalTabIndex(wide, nearEdge), -1);
}

TEST_F(Tabs, ChildOnARelativeFarEdgeFillsWhatItsPredecessorsLeave)
{
    VYRDlgFrame& frame = newFrame(VYRDlgFrameNoMargin);
    VYRDialog* first = block(frame, 30, 20);
    VYRDialog* second = block(frame, 40, 20);
    VYRDialog* last = block(frame, 50, 20);
    frame.SetHorizontalAttachment(0, nearEdge, first, second, last);
    frame.SetVerticalAttachment(0, nearEdge, first);
    frame.SetVerticalAttachment(1, VYRDlgAttachRightOrBottomRelative, last);
    open(frame);
    EXPECT_EQ(placeOf(last), (Area{70, 0, 50, 20}));
    grow(frame, 25, 25);
    EXPECT_THAT(placesIn(frame), ElementsAre(Area{0, 0, 30, 20}, Area{30, 0, 40, 20}, Area{70, 0, 75, 20}));
}

TEST_F(Tabs, FourSidedChildrenShareGrowthEqually)
{
    VYRDlgDialog& dialog = newDialog();
    for (const int width : {50, 100, 150})
        dialog.Attach4Sides(block(dialog, width, 60));
    open(dialog);
    user.resizeWindow(dialog, 90, 20);
    EXPECT_THAT(placesIn(dialog), ElementsAre(Area{1, 1, 80, 80}, Area{81, 1, 130, 80}, Area{211, 1, 180, 80}));
}

TEST_F(Tabs, RemainingChildrenShareGrowthAfterADeletion)
{
    VYRDlgFrame& frame = newFrame(VYRDlgFrameNoMargin);
    frame.SetDefaultOrientation(Orientation::Vertical);
    for (int count = 0; count < 3; ++count)
        frame.Attach4Sides(block(frame, 60, 50));
    open(frame);
    delete frame.GetChildFromChildNumber(0);
    rig::settle();
    grow(frame, 0, 40);
    EXPECT_THAT(placesIn(frame), ElementsAre(Area{0, 0, 60, 120}, Area{0, 120, 60, 70}));
}

TEST_F(Tabs, ButtonsInsertReplaceAndDeleteWhileShown)
{
    VYRDlgDialog& dialog = newDialog();
    VYRDialog* first = block(dialog, 200, 20);
    VYRDialog* second = block(dialog, 200, 30);
    VYRDialog* third = block(dialog, 200, 40);
    auto* next = new VYRDlgPushButton(&dialog, "Next");
    dialog.SetVerticalAttachment(0, nearEdge, next, first, second, third);
    dialog.SetHorizontalAttachment(0, nearEdge, next);

    VYRDialog* inserted = nullptr;
    VYRDialog* substitute = nullptr;
    const std::function<void()> steps[] = {
        [&] { dialog.InsertAlongVerticalTab(0, inserted = block(dialog, 90, 15), second, InsertionMode::Before); },
        [&] {
            dialog.ReplaceKeepAttachments(substitute = block(dialog, 90, 55), second);
            delete second;
        },
        [&] { delete first; },
    };
    int step = 0;
    on(*next, next->GetPushBActivateNotification(), [&] { steps[step++](); });
    open(dialog);
    const int top = placeOf(first).y;

    for (const int expected : {65, 90, 70}) {
        user.click(next);
        EXPECT_EQ(placeOf(third).y - top, expected) << "step " << step;
        EXPECT_TRUE(rig::areaOf(rig::shellOf(dialog)).contains(rig::areaOf(third)));
        expectNoOverlap(dialog);
    }
    EXPECT_EQ(placeOf(inserted).y, top);
    EXPECT_EQ(placeOf(substitute).y, top + 15);
}

TEST_F(Tabs, LongLineKeepsItsOrderThroughChanges)
{
    VYRDlgFrame& frame = newFrame(VYRDlgFrameNoMargin);
    std::vector<VYRDialog*> row;
    for (int count = 0; count < 12; ++count)
        row.push_back(block(frame, 10, 10));
    open(frame);

    VYRDialog* substitute = block(frame, 5, 10);
    frame.InsertAlongHorizontalTab(0, row[11], row[1], InsertionMode::After);
    frame.ReplaceKeepAttachments(substitute, row[3]);
    frame.InsertAlongHorizontalTab(0, row[10], substitute, InsertionMode::Before);
    frame.RemoveAlongHorizontalTab(0, row[2]);
    delete row[3];
    rig::settle();
    EXPECT_THAT((std::vector{placeOf(row[11]).x, placeOf(row[10]).x, placeOf(substitute).x, placeOf(row[9]).x}),
                ElementsAre(20, 30, 40, 95));
}

TEST_F(Tabs, AutoResizingDialogGrowsAroundANewFarEdge)
{
    VYRDlgDialog& dialog = newDialog(VYRDlgAutoResize);
    VYRDialog* first = block(dialog, 200, 60);
    dialog.SetVerticalAttachment(0, nearEdge, first);
    dialog.SetHorizontalAttachment(0, nearEdge, first);
    open(dialog);

    VYRDialog* added = block(dialog, 100, 60);
    dialog.SetHorizontalAttachment(0, nearEdge, added);
    dialog.SetVerticalAttachment(1, VYRDlgAttachRightOrBottomRelative, added);
    rig::settle();
    EXPECT_EQ(placeOf(added), (Area{201, 1, 100, 60}));
    EXPECT_TRUE(rig::areaOf(rig::shellOf(dialog)).contains(rig::areaOf(added)));
    user.resizeWindow(dialog, 50, 0);
    EXPECT_NEAR(placeOf(added).width, 150, 1);
}

TEST_F(Tabs, ConflictsAreReportedAndLeaveNothingBehindADeletedChild)
{
    VYRDlgFrame& frame = newFrame();
    VYRDialog* torn = block(frame, 10, 10, "Torn");
    VYRDialog* other = block(frame, 20, 20, "Other");
    VYRDialog* stranger = block(newFrame(), 10, 10);

    testing::internal::CaptureStdout();
    frame.SetVerticalAttachment(0, nearEdge, torn, torn, other);
    frame.SetVerticalAttachment(1, nearEdge, torn);
    frame.SetVerticalAttachment(2, VYRDlgAttachCenter, torn);
    frame.SetVerticalAttachment(2, farEdge, other);
    frame.InsertAlongVerticalTab(0, stranger, other, InsertionMode::After);
    const std::string report = testing::internal::GetCapturedStdout();
    EXPECT_THAT(report, HasSubstr("Can't set 2 Tabs on the same component with the same alignment : TopOrLeft\n"
                                  "Component name = Torn\nFirst tab name = vert_1\nSecnd tab name = vert_0\n"));
    EXPECT_THAT(report, HasSubstr("with the alignment : Center & anyone else\n"));
    EXPECT_THAT(report, HasSubstr("Can't use the same Tab with TopOrLeft && RightOrBottom attachment\n"
                                  "Current component name = Other\ntab name               = vert_2\n"));
    open(frame);

    delete torn;
    delete stranger;
    rig::settle();
    frame.ResetAttachment(nullptr);
    frame.SetHorizontalAttachment(0, nearEdge, other);
    rig::settle();
    EXPECT_EQ(placeOf(other).y, 1);
}

} // namespace
