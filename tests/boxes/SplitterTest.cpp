#include "layout/Blocks.h"

#include "VYRDlgContainer.h"
#include "VYRDlgContextualMenu.h"
#include "VYRDlgEditor.h"
#include "VYRDlgSplitter.h"
#include "VYRDlgTabContainer.h"
#include "VYRDlgTabPage.h"

#include <functional>
#include <string>
#include <utility>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Runs in both orientations, with either pane taking the changes of size.
class Splitter : public Blocks, public testing::WithParamInterface<unsigned long> {
protected:
    bool stacked() const { return GetParam() & VYRDlgSplitterStacked; }
    bool firstResizes() const { return GetParam() & VYRDlgSplitterResizeFirstPane; }

    Area pane(int start, int size) const { return stacked() ? Area{0, start, 200, size} : Area{start, 0, size, 200}; }
    rig::Point moved(rig::Point point, int by, int along = 0) const
    {
        return stacked() ? point.movedBy(along, by) : point.movedBy(by, along);
    }

    void make()
    {
        VYRDlgDialog& window = newDialog();
        splitter = new VYRDlgSplitter(&window, "Split", GetParam());
        window.Attach4Sides(splitter);
    }
    /// A container is at least 30 by 30.
    VYRDialog* container()
    {
        auto* made = new VYRDlgContainer(splitter, "View");
        made->SetRectDimensions(1, 1, 200, 200);
        return made;
    }
    void openWithTwoPanes()
    {
        make();
        first = block(*splitter, 200, 200);
        second = container();
        open(*splitter);
    }

    Widget sash() const { return XtNameToWidget(rig::Thing(splitter).widget, "sash"); }
    rig::Point grip() const { return rig::areaOf(sash()).centre(); }
    void widen(int by) { user.resizeWindow(splitter, stacked() ? 0 : by, stacked() ? by : 0); }

    void expectPanes(int firstSize, int secondSize)
    {
        rig::settle();
        EXPECT_THAT(placesIn(*splitter), ElementsAre(pane(0, firstSize), pane(firstSize + 7, secondSize)));
        const rig::Point wanted = moved(rig::areaOf(splitter).at(0, 0), firstSize + 4, 12);
        EXPECT_EQ(grip(), wanted);
    }
    /// Whatever has happened before, a change of size goes to the right pane.
    void expectPanesToFollowTheWindow(int firstSize, int secondSize)
    {
        expectPanes(firstSize, secondSize);
        widen(50);
        expectPanes(firstSize + (firstResizes() ? 50 : 0), secondSize + (firstResizes() ? 0 : 50));
        widen(-50);
        expectPanes(firstSize, secondSize);
    }

    VYRDlgSplitter* splitter = nullptr;
    VYRDialog *first = nullptr, *second = nullptr;
};

TEST_P(Splitter, DragResizesThePanesAtTheReleaseAndStopsAtTheirMinimum)
{
    openWithTwoPanes();
    expectPanesToFollowTheWindow(200, 200);

    const rig::Point start = grip();
    const rig::Picture before(splitter);
    user.press(start);
    user.glideTo(moved(start, 60));
    rig::screenshot("splitter-drag-" + std::to_string(GetParam()));
    EXPECT_NE(rig::Picture(splitter), before);
    user.glideTo(start);
    user.release();
    EXPECT_EQ(rig::Picture(splitter), before);

    user.press(start);
    user.glideTo(moved(start, 60));
    expectPanes(200, 200);
    user.release();
    expectPanesToFollowTheWindow(260, 140);

    user.drag(sash(), moved(start, 180));
    expectPanes(360, 40);
    user.drag(sash(), moved(start, -100));
    expectPanesToFollowTheWindow(100, 300);
}

TEST_P(Splitter, RatioMovesTheSashBothWaysAndThePanesSwap)
{
    openWithTwoPanes();
    double ratio = 0;
    splitter->GetSashPosition(ratio);
    EXPECT_DOUBLE_EQ(ratio, 200.0 / 407);

    splitter->SetSashPosition(0.7);
    splitter->GetSashPosition(ratio);
    EXPECT_EQ(ratio, 0.7);
    expectPanes(284, 116);
    for (const double asked : {0.3, 0.0, 1.5})
        splitter->SetSashPosition(asked);
    expectPanes(121, 279);

    splitter->SwitchChildren();
    expectPanesToFollowTheWindow(279, 121);
    EXPECT_EQ(placeOf(second), pane(0, 279));
}

TEST_P(Splitter, PanesComeAndGo)
{
    openWithTwoPanes();
    delete second;
    splitter->SwitchChildren();
    rig::settle();
    EXPECT_FALSE(sash());
    EXPECT_EQ(placeOf(first), pane(0, 407));
    widen(33);
    EXPECT_EQ(placeOf(first), pane(0, 440));

    second = container();
    expectPanesToFollowTheWindow(216, 217);

    // A pane that replaces the first takes its place.
    first->RequestDelayedDestruction();
    first = block(*splitter, 20, 20);
    expectPanesToFollowTheWindow(216, 217);
    EXPECT_EQ(placeOf(first), pane(0, 216));

    delete first;
    delete second;
    rig::settle();
    block(*splitter, 20, 20);
    container();
    expectPanesToFollowTheWindow(216, 217);
}

TEST_P(Splitter, NeverBuildsAThirdPaneAndTakesNoMenuForOne)
{
    make();
    new VYRDlgContextualMenu(splitter, "Menu");
    first = block(*splitter, 200, 200);
    container();
    open(*splitter);
    testing::internal::CaptureStderr();
    VYRDialog* third = block(*splitter, 50, 50, "Third");
    rig::settle();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Split can't have more than 2 children\nSplit's child : Third will never be built\n");
    EXPECT_FALSE(letterOf(third)->built);

    user.drag(sash(), moved(grip(), 30));
    expectPanesToFollowTheWindow(230, 170);
    EXPECT_EQ(placeOf(first), pane(0, 230));
}

TEST_P(Splitter, NestsInOneOfTheOtherOrientation)
{
    make();
    auto& inner = *new VYRDlgSplitter(splitter, "Inner", GetParam() ^ VYRDlgSplitterStacked);
    VYRDialog* corner = stacked() ? block(inner, 100, 200) : block(inner, 200, 100);
    stacked() ? block(inner, 93, 200) : block(inner, 200, 93);
    container();
    open(*splitter);

    const rig::Point innerGrip = rig::areaOf(rig::find(inner, "sash")).centre();
    user.drag(innerGrip, moved(innerGrip, 0, 40));
    user.drag(sash(), moved(grip(), -50));
    rig::screenshot("splitter-nested-" + std::to_string(GetParam()));
    expectPanes(150, 250);
    EXPECT_EQ(placeOf(corner), (stacked() ? Area{0, 0, 140, 150} : Area{0, 0, 150, 140}));
}

TEST_P(Splitter, TakesPanesFromElsewhereAndGivesThemBack)
{
    VYRDlgFrame& frame = newFrame();
    VYRDialog* wanderer = block(frame, 60, 60);
    open(frame);
    make();
    open(*splitter);
    EXPECT_EQ(placeOf(splitter).width, 200);

    block(*splitter, 10, 10);
    ASSERT_EQ(wanderer->Reparent(splitter), 1);
    rig::settle();
    expectPanes(firstResizes() ? 97 : 96, firstResizes() ? 96 : 97);

    ASSERT_EQ(wanderer->Reparent(&frame), 1);
    rig::settle();
    EXPECT_FALSE(sash());
    EXPECT_THAT(placesIn(*splitter), ElementsAre(pane(0, 200)));
    EXPECT_EQ(rig::shellOf(wanderer), rig::shellOf(frame));
}

TEST_P(Splitter, IgnoresDragsDuringACapture)
{
    capture([this] {
        openWithTwoPanes();
        user.drag(sash(), moved(grip(), 60));
        expectPanes(200, 200);
    });
}

INSTANTIATE_TEST_SUITE_P(, Splitter,
                         testing::Values(0, VYRDlgSplitterStacked, VYRDlgSplitterResizeFirstPane,
                                         VYRDlgSplitterStacked | VYRDlgSplitterResizeFirstPane));

/// A window that the user makes smaller shrinks the first pane, which hides the field that has the keys, and then lays
/// out the inner splitter, whose sash Motif's traversal follows: the keys go to the other field while the outer
/// splitter, and the window's own lines, are still placing their children.
class PaneMischief : public Blocks {
protected:
    /// Its first column and row take the changes of size.
    VYRDlgDialog& gridWindow()
    {
        auto& window = *new VYRDlgDialog(&application(), "Splitters", VYRDlgGridLayout | VYRDlgCloseButtonOnly);
        window.SetGridColumnResizable(0, 1);
        window.SetGridRowResizable(0, 1);
        return window;
    }

    /// Columns holds a tab container, with the field that has the keys, and Rows, with the field that takes them.
    VYRDlgEditor& splitPanes(VYRDlgDialog& window)
    {
        columns = new VYRDlgSplitter(&window, "Columns", VYRDlgSplitterResizeFirstPane);
        auto* tabs = new VYRDlgTabContainer(columns, "Settings");
        auto* page = new VYRDlgTabPage(tabs, "Solver", VYRDlgGridLayout);
        block(*page, 300, 20, {0, 0, 1, 1, topLeft});
        field = new VYRDlgEditor(page, "Method");
        field->SetGridConstraints(0, 1, 1, 1, topLeft);
        for (const char* name : {"Material", "Mesh", "Results", "Loads", "Supports"})
            new VYRDlgTabPage(tabs, name);
        auto* rows = new VYRDlgSplitter(columns, "Rows", VYRDlgSplitterStacked);
        auto* parts = new VYRDlgFrame(rows, "Parts");
        auto* text = new VYRDlgEditor(parts, "Text", VYRDlgEditorMultiLine);
        parts->Attach4Sides(text);
        new VYRDlgFrame(rows, "Log");
        return *text;
    }

    /// The first time that the keys move during the shrink, while the window's lines are placing Columns, the
    /// mischief runs. Answers what the layout printed.
    std::string shrinkWhileTheKeysMove(VYRDlgDialog& window, VYRDlgEditor& text, const std::function<void()>& mischief)
    {
        open(window);
        user.click(field);
        bool done = false;
        on(text, text.GetEditFocusInNotification(), [&] {
            if (!std::exchange(done, true))
                mischief();
        });

        testing::internal::CaptureStdout();
        user.resizeWindow(&window, -250, -40);
        rig::settle();
        EXPECT_TRUE(done);
        return testing::internal::GetCapturedStdout();
    }

    void moveAwayAndBack(VYRDialog& child, VYRDlgDialog& window)
    {
        EXPECT_EQ(child.Reparent(&newDialog()), 1);
        EXPECT_EQ(child.Reparent(&window), 1);
    }

    /// Columns fills the window, but for a row below it where the child lies.
    void attachBelowColumns(VYRDlgDialog& window, VYRDialog* child)
    {
        window.SetVerticalAttachment(0, VYRDlgAttachTopOrLeft, columns, child);
        window.SetVerticalAttachment(1, VYRDlgAttachRightOrBottomRelative, columns);
        window.SetHorizontalAttachment(0, VYRDlgAttachTopOrLeft, columns);
        window.SetHorizontalAttachment(1, VYRDlgAttachRightOrBottomRelative, columns);
        window.SetHorizontalAttachment(2, VYRDlgAttachTopOrLeft, child);
    }

    /// Its attachments in the corner after Columns.
    static void attachAfterColumns(VYRDlgDialog& window, VYRDialog* child)
    {
        window.SetVerticalAttachment(2, VYRDlgAttachTopOrLeft, child);
        window.SetHorizontalAttachment(2, VYRDlgAttachTopOrLeft, child);
    }

    /// Right of Columns and below it.
    void expectInTheCornerAfterColumns(VYRDialog& child)
    {
        const Area pane = placeOf(columns);
        EXPECT_EQ(placeOf(&child), (Area{pane.right(), pane.bottom(), 40, 20}));
    }

    VYRDlgSplitter* columns = nullptr;
    VYRDlgEditor* field = nullptr;
};

// The client deletes the window while the outer splitter is still placing its panes. The records that the outer lines
// were walking went back to their pool beneath them.
TEST_F(PaneMischief, AWindowDeletedAsAResizeMovesTheKeysLetsItsSplitterFinish)
{
    VYRDlgDialog& window = gridWindow();
    VYRDlgEditor& text = splitPanes(window);
    columns->SetGridConstraints(0, 0, 1, 1, fill);
    open(window);
    user.click(field);
    int deletions = 0;
    on(text, text.GetEditFocusInNotification(), [&] {
        ++deletions;
        delete &window;
    });

    user.resizeWindow(&window, -250, -40);
    rig::settle();
    EXPECT_EQ(deletions, 1);
}

// A child that left while the window's lines were placing Columns kept its records until they were done, and then lost
// those that it had been given on coming back: it lay nowhere. Meanwhile its former lines still counted as its own.
TEST_F(PaneMischief, AChildThatLeavesAndComesBackDuringALayoutKeepsItsNewLines)
{
    auto& window = *new VYRDlgDialog(&application(), "Splitters", VYRDlgCloseButtonOnly);
    VYRDlgEditor& text = splitPanes(window);
    VYRDialog* note = block(window, 40, 20, "Note");
    attachBelowColumns(window, note);

    const std::string printed = shrinkWhileTheKeysMove(window, text, [&] {
        moveAwayAndBack(*note, window);
        attachAfterColumns(window, note);
    });
    EXPECT_EQ(window.GetVerticalTabIndex(note, VYRDlgAttachTopOrLeft), 2);
    EXPECT_EQ(window.GetHorizontalTabIndex(note, VYRDlgAttachTopOrLeft), 2);
    expectInTheCornerAfterColumns(*note);
    EXPECT_THAT(printed, Not(HasSubstr("Can't")));
}

// The same in a grid: the cell that the child was given on coming back went with the one that it had left.
TEST_F(PaneMischief, AGridChildThatLeavesAndComesBackDuringALayoutKeepsItsNewCell)
{
    VYRDlgDialog& window = gridWindow();
    VYRDlgEditor& text = splitPanes(window);
    columns->SetGridConstraints(0, 0, 1, 1, fill);
    VYRDialog* note = block(window, 40, 20, {1, 0, 1, 1, topLeft}, "Note");

    shrinkWhileTheKeysMove(window, text, [&] {
        moveAwayAndBack(*note, window);
        note->SetGridConstraints(1, 1, 1, 1, topLeft);
    });
    expectInTheCornerAfterColumns(*note);
}

// Taking Columns off its lines freed the record that the lines were placing.
TEST_F(PaneMischief, ChildrenAttachedAgainDuringALayoutLetTheLinesFinish)
{
    auto& window = *new VYRDlgDialog(&application(), "Splitters", VYRDlgCloseButtonOnly);
    VYRDlgEditor& text = splitPanes(window);
    VYRDialog* note = block(window, 40, 20, "Note");
    attachBelowColumns(window, note);

    shrinkWhileTheKeysMove(window, text, [&] {
        window.ResetAttachment(columns);
        window.ResetAttachment(note);
        attachBelowColumns(window, nullptr);
        attachAfterColumns(window, note);
    });
    EXPECT_EQ(window.GetVerticalTabIndex(note, VYRDlgAttachTopOrLeft), 2);
    expectInTheCornerAfterColumns(*note);
}

} // namespace
