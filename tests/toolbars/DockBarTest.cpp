/*
 * These tests build tool bars in a document window, work them with a simulated user and compare
 * areas, pixels and notifications with what is expected. They cover docking on the edges, hiding,
 * floating, resizable frames, a logo, clicks passed on, and children whose size changes. Most
 * measure once the window shows, change something, settle and measure again, because the layout
 * follows only when the program has caught up. Widths come from one sum: 19 pixels for the bar and
 * 24 for each icon button.
 */
#include "ToolBarTest.h"

#include "VYRDlgCheckButton.h"
#include "VYRDlgContextualMenu.h"
#include "VYRDlgEditor.h"
#include "VYRDlgLabel.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgRadioButton.h"

#include <X11/Xresource.h>

using namespace rig;
using namespace std::chrono_literals;
using DockBars = ToolBarTest;

TEST_F(DockBars, HoldToolBarsOnEveryEdge)
{
    const std::vector<VYRDlgToolBar*> bars{&toolBar("a"),
                                           &toolBar("b"),
                                           &toolBar("c", VYRDlgDockTop),
                                           &toolBar("left", VYRDlgDockLeft),
                                           &toolBar("right", VYRDlgDockRight),
                                           &toolBar("bottom", VYRDlgDockBottom)};
    show(document());
    screenshot("docked");

    // Opposite edges take 33 pixels each, hence 66. The bars at the top share one row, so their
    // number does not matter to the height.
    EXPECT_EQ(workArea(), (Area{133, 133, 500 - 66, 300 - 66}));
    EXPECT_TRUE(workArea().contains(areaOf(view)));
    for (VYRDlgToolBar* bar : bars) {
        const bool vertical = bar->GetDockState() & (VYRDlgDockLeft | VYRDlgDockRight);
        // A horizontal bar with three buttons is 19 + 3 * 24 = 91 wide.
        EXPECT_EQ(areaOf(bar).width, vertical ? 34 : 91);
        // Being laid out and shown must not make a bar send anything.
        EXPECT_EQ(sentBy(*bar), Names{});
        for (VYRDlgToolBar* other : bars)
            EXPECT_TRUE(other == bar || !areaOf(bar).overlaps(areaOf(other)));
        for (int number = 0; number < 3; ++number)
            expectClickable(childOf(*bar, number));
    }
}

TEST_F(DockBars, TruncateTheLastToolBarOfANarrowWindow)
{
    toolBar("first", 0, 8);
    auto& last = toolBar("last", 0, 8);
    show(document());
    // Fixed on the screen, so the comparison at the end holds only because the window returns to
    // its old size.
    const Area face{areaOf(last).x, areaOf(last).y, areaOf(last).width, 30};
    const Picture whole(face);

    user.resizeWindow(view, -170, 0);
    screenshot("truncated");
    // Eight buttons make 19 + 8 * 24 = 211 pixels. A window of 500 less 170 leaves about 330 - 211
    // = 119 for the last bar, enough for the third button but not for the fifth.
    EXPECT_TRUE(isShown(childOf(last, 2)));
    EXPECT_FALSE(isShown(childOf(last, 4)));
    const Area chevrons{windowOf(last).right() - 15, areaOf(last).y + 5, 10, 8};
    EXPECT_EQ(Picture(chevrons).distinctColours(), 3);

    user.resizeWindow(view, 170, 0);
    EXPECT_EQ(Picture(face), whole);
}

TEST_F(DockBars, BringBackWhatWasHiddenOrEmptied)
{
    toolBar("a");
    auto &middle = toolBar("b"), &after = toolBar("c"), &left = toolBar("left", VYRDlgDockLeft, 2);
    show(document());
    const Area place = areaOf(middle);

    middle.SetVisibility(VYRDlgHide);
    delete &childOf(left, 0);
    // The children have moved up after the deletion, so this is the former second button. With one
    // deleted and one hidden, nothing visible is left and the bar itself has to go.
    childOf(left, 0).SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(middle));
    EXPECT_FALSE(isShown(left));
    // The next bar closes the gap, which makes the return of the hidden one to its old place worth
    // checking.
    EXPECT_EQ(areaOf(after), place);

    middle.SetVisibility(VYRDlgShow);
    auto& added = iconButton(left);
    settle();
    EXPECT_EQ(areaOf(middle), place);
    expectClickable(added);
}

TEST_F(DockBars, ShowSixtyChildrenAndFloatThemInRows)
{
    auto& bar = toolBar("many", 0, 62);
    show(document());
    // Of the 62 children only sixty count towards the length of a docked bar.
    EXPECT_EQ(areaOf(bar).width, 19 + 60 * 24);

    bar.Dock(0);
    settle();
    EXPECT_EQ(bar.GetNumIconPerRow(), 60);
    bar.SetNumIconPerRow(10);
    settle();
    // In rows of ten, 62 children need seven rows, the last with two, so the height is 10 + 7 * 24
    // = 178.
    EXPECT_EQ(areaOf(bar).height, 10 + 7 * 24);
    // Afloat, the last child can be reached; docked again, it is beyond the sixty and hidden.
    expectClickable(childOf(bar, 61));

    bar.Dock(1);
    settle();
    EXPECT_FALSE(isShown(childOf(bar, 61)));
}

TEST_F(DockBars, FloatAgainAndAgainWithoutAddingNames)
{
    // Xt keeps every name that it has seen for good, and numbers them in turn: the next new one tells how many came.
    show(document());
    const auto floatAndDelete = [this] {
        auto& bar = toolBar("afloat", VYRDlgDockFloating);
        settle();
        EXPECT_TRUE(isShown(bar));
        delete &bar;
        settle();
    };
    // The first round may bring new names, so it runs before the count starts.
    floatAndDelete();
    const XrmQuark before = XrmStringToQuark("DockBars.before");
    for (int times = 0; times < 10; ++times)
        floatAndDelete();
    // If the ten rounds added no name, the two probes get neighbouring numbers.
    EXPECT_EQ(XrmStringToQuark("DockBars.after"), before + 1);
}

TEST_F(DockBars, ShareTheirLengthAmongFramesThatSeparatorsResize)
{
    const auto frame = [this](const char* name, const char* content) -> VYRDlgToolBar& {
        auto& bar = toolBar(name, VYRDlgDockableFrame | VYRDlgDockBottom, 0);
        boxIn(bar, content);
        return bar;
    };
    auto &small = frame("small", "Small"), &large = frame("large", "A frame that is a good deal larger");
    show(document());
    screenshot("frames");
    const Area before = areaOf(small), otherBefore = areaOf(large);
    // The frames share the whole length of the edge, with a pixel allowed for rounding.
    EXPECT_NEAR(before.width + otherBefore.width, 500, 1);
    EXPECT_LT(2 * before.width, otherBefore.width);

    // Two pixels past the right edge of the small frame, where the separator lies.
    const Point separator = before.at(before.width + 2, 20);
    user.press(separator);
    user.glideTo(separator.movedBy(40, 0));
    // Escape comes while the button is still down, and the release after it must not apply the
    // move.
    user.key("Escape");
    user.release();
    EXPECT_EQ(areaOf(small), before);

    user.drag(separator, separator.movedBy(40, 0));
    // What one frame gains the other loses, so their sum stays the same.
    EXPECT_EQ(areaOf(small).width, before.width + 40);
    EXPECT_EQ(areaOf(large).width, otherBefore.width - 40);
    // The box inside follows its frame and stays 17 pixels narrower.
    EXPECT_EQ(areaOf(childOf(small, 0)).width, before.width + 40 - 17);

    const Area work = workArea();
    // This drags the upper edge of the dock bar by 30 pixels. It starts above the small frame, yet
    // the large one grows as well, at the cost of the work area. The old area still serves as a
    // reference, since the sideways drag left its corner in place.
    user.drag(before.at(50, -2), before.at(50, -32));
    EXPECT_EQ(areaOf(large).height, otherBefore.height + 30);
    EXPECT_EQ(workArea().height, work.height - 30);
}

TEST_F(DockBars, ShowALogoThatIsClickedAndRefusesDrops)
{
    installIcon("logo", blue, 40);
    application().SetApplicationLogo("logo");
    toolBar("bottom", VYRDlgDockBottom);
    auto& floating = toolBar("floating", VYRDlgDockFloating);
    show(document());
    const Area bar = areaOf(find(document(), "DockBarBottom"));
    const Point logo = bar.at(bar.width - 20, 20);
    // An icon made with size 40 shows as 36 by 36 blue pixels.
    EXPECT_EQ(Picture(bar).count(blue), 36 * 36);

    user.click(logo);
    EXPECT_EQ(sentBy(document()), Names{"KWLogo"});

    const Area before = windowOf(floating);
    user.drag(handleOf(floating), logo);
    // Another bar makes the window lay out its bars again, which would show if the refused drop
    // had left a trace.
    toolBar("another");
    settle();
    EXPECT_EQ(windowOf(floating), before);
    EXPECT_EQ(sentBy(floating), Names{});
}

TEST_F(DockBars, PassMiddleAndRightClicksOn)
{
    auto& item = *new VYRDlgPushItem(new VYRDlgContextualMenu(&document(), "menu"), "Customize");
    auto &docked = toolBar("docked"), &floating = toolBar("floating", VYRDlgDockFloating);
    auto& own = *new VYRDlgPushItem(new VYRDlgContextualMenu(&floating, "own"), "Close");
    show(document());

    for (VYRDlgToolBar* bar : {&docked, &floating}) {
        user.click(childOf(*bar, 1), 2);
        user.click(handleOf(*bar), 2);
        user.wheel(handleOf(*bar), 3);
        // Three inputs but two names: the middle clicks on a button and on the handle count, the
        // wheel does not.
        EXPECT_EQ(sentBy(*bar), Names(2, "ToolBarMButton"));

        user.click(handleOf(*bar), 3);
        ASSERT_TRUE(isShown(item));
        // The document's menu item shows for both bars, the floating bar's own item only for that
        // bar.
        EXPECT_TRUE(bar == &docked || isShown(own));
        user.pause(250ms);
        user.click(item);
        // The item is clicked once for each bar, and one name is expected each time, so reading
        // the names also has to clear them.
        EXPECT_EQ(sentBy(item), Names{"MenuIActivate"});
    }
}

TEST_F(DockBars, CarryAnEditorBetweenWindows)
{
    auto& bar = toolBar("bar", 0, 1);
    auto& field = *new VYRDlgEditor(&bar, "field");
    show(document());
    for (const char* typed : {"a", "b", "c"}) {
        user.click(field);
        // The click may put the cursor before letters typed earlier; End makes sure that the next
        // one is appended.
        user.key("End");
        user.type(typed);
        // Each double click on the handle takes the bar, with the field in it, to the other
        // window: the letters are typed docked, afloat and docked again.
        user.doubleClick(handleOf(bar));
    }
    EXPECT_EQ(field.GetText(), "abc");

    // Measured only now, because the bar has moved since it was first shown.
    const Area handle{areaOf(bar).x, areaOf(bar).y, 12, 20};
    const Picture before(handle);
    bar.Highlight();
    settle();
    EXPECT_EQ(Picture(handle), before);
}

TEST_F(DockBars, FollowButtonsThatGainAndLoseTheirIcon)
{
    auto& bar = toolBar("bar", 0, 0);
    auto& check = *new VYRDlgCheckButton(&bar, "Snap");
    auto& radio = iconButton<VYRDlgRadioButton>(bar, "green");
    show(document());
    const int withText = areaOf(bar).width;

    check.SetIconName("blue");
    settle();
    // With an icon the check button takes the same 24 pixels as the radio button, so the bar is 19
    // + 2 * 24 = 67 wide.
    EXPECT_EQ(areaOf(bar).width, 19 + 2 * 24);
    user.click(check);
    user.click(radio);
    EXPECT_EQ(check.GetState(), VYRDlgChecked);
    // Both stay checked: the radio button does not clear a check button beside it.
    EXPECT_EQ(radio.GetState(), VYRDlgChecked);

    check.SetIconName("");
    settle();
    EXPECT_EQ(areaOf(bar).width, withText);
    EXPECT_FALSE(areaOf(check).overlaps(areaOf(radio)));
}

TEST_F(DockBars, MakeRoomForALabelWhoseTitleChanges)
{
    const auto labelled = [this](const char* name, unsigned long edge) {
        auto& bar = toolBar(name, edge, 0);
        auto& label = *new VYRDlgLabel(&bar, "label");
        label.SetTitle("Load");
        // A size given to a label in a bar does not hold it: it follows its text.
        label.SetRectDimensions(0, 0, 10, 10);
        iconButton(bar);
        return &bar;
    };
    const std::vector<VYRDlgToolBar*> bars{labelled("top", VYRDlgDockTop), labelled("left", VYRDlgDockLeft),
                                           labelled("afloat", VYRDlgDockFloating)};
    // The floating bar has to stay last in the list for this to reach it.
    bars.back()->SetFloatingPosition(700, 300);
    show(document());
    std::vector<Area> before, labelsBefore;
    for (VYRDlgToolBar* bar : bars) {
        before.push_back(areaOf(bar));
        labelsBefore.push_back(areaOf(childOf(*bar, 0)));
    }

    for (VYRDlgToolBar* bar : bars)
        childOf(*bar, 0).SetTitle("Trolley load on the girder");
    settle();
    screenshot("label-grown");
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_GT(areaOf(childOf(*bars[i], 0)).width, labelsBefore[i].width + 100);
    for (VYRDlgToolBar* bar : bars) {
        // The button behind the label has to move out of its way, stay inside the bar and still
        // take clicks.
        EXPECT_FALSE(areaOf(childOf(*bar, 0)).overlaps(areaOf(childOf(*bar, 1)))) << bar->GetName().CastToCharPtr();
        EXPECT_TRUE(areaOf(bar).contains(areaOf(childOf(*bar, 1)))) << bar->GetName().CastToCharPtr();
        expectClickable(childOf(*bar, 1));
    }

    for (VYRDlgToolBar* bar : bars)
        childOf(*bar, 0).SetTitle("Load");
    settle();
    // With the short title back, each bar must return to exactly its first place and size, with
    // nothing left of the growth.
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_EQ(areaOf(bars[i]), before[i]) << bars[i]->GetName().CastToCharPtr();
}
