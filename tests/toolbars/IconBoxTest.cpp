/*
 * Tests an icon box, which shows one of its member buttons and opens a palette with all of them.
 * The fixture fills a box in a tool bar or a dialog; a press on its strip opens the palette, while
 * a click on its body runs the member that it stands for. Reading sentBy uses up what was
 * recorded, so a second reading lists only what came since. Several tests also ask from a second X
 * connection whether the pointer has been released.
 */
#include "ToolBarTest.h"

#include "VYRDlgCheckButton.h"
#include "VYRDlgDocumentProtected.h"
#include "VYRDlgIconBox.h"
#include "VYRDlgRadioButton.h"
#include "VYRDlgSelectorList.h"
#include "core/Probe.h"

using namespace rig;
using namespace std::chrono_literals;

namespace {

// The helpers work on the box that fill stored last, so fill has to run before any of them.
// Members are numbered from 0 in the order they were added, and the numbers shift when one leaves.
class IconBox : public ToolBarTest {
protected:
    /// A red, a green and a blue push button.
    void fill(VYRDlgIconBox& empty)
    {
        box = &empty;
        for (const char* icon : {"red", "green", "blue"})
            iconButton(empty, icon).SetShortHelp(icon);
    }
    void showInToolBar()
    {
        fill(*new VYRDlgIconBox(&toolBar("bar", 0, 1), "shapes"));
        show(document());
    }

    VYRDialog& member(int number) { return childOf(*box, number); }
    // Measured 4 pixels in from the right border, so it follows the width of the box.
    Point strip() { return areaOf(box).at(areaOf(box).width - 4, 12); }
    Point body() { return areaOf(box).at(8, 12); }
    // The realized check comes first, as a member of a palette that was never opened may have no
    // window to look at yet.
    bool isOpen() { return XtIsRealized(Thing(member(0)).widget) && isShown(member(0)); }
    bool shows(Colour colour) { return Picture(box).count(colour) > 100; }

    static bool isPointerFree()
    {
        // A grab from another connection succeeds only when no other client holds the pointer, so
        // success means that the palette has let go. It is given back at once, or it would take
        // the pointer from the test itself.
        const int status = XGrabPointer(observer(), DefaultRootWindow(observer()), False, 0, GrabModeAsync,
                                        GrabModeAsync, None, None, CurrentTime);
        XUngrabPointer(observer(), CurrentTime);
        return status == GrabSuccess;
    }

    VYRDlgIconBox* box = nullptr;
};

} // namespace

TEST_F(IconBox, RunsTheMemberSlidToAndThenStandsForIt)
{
    showInToolBar();
    EXPECT_EQ(box->GetChildCount(), 3);
    EXPECT_TRUE(shows(red));

    user.press(strip());
    screenshot("palette");
    EXPECT_GT(areaOf(member(2)).y, areaOf(member(1)).y);
    user.glideTo(member(2));
    user.release();
    // Sliding from the strip to a member and releasing there runs that member, closes the palette
    // and makes the box take over its icon and short help.
    EXPECT_EQ(sentBy(member(2)), Names{"PushBActivate"});
    EXPECT_EQ(sentBy(*box), Names{"IconBoxSelect"});
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(shows(blue));
    EXPECT_EQ(box->GetShortHelp(), "blue");

    user.click(body());
    // The modify notification for the first choice appears only in this second reading, followed
    // by the select of the new click. The body runs the member last chosen, here number 2, without
    // opening the palette.
    EXPECT_EQ(sentBy(*box), (Names{"IconBoxModify", "IconBoxSelect"}));
    EXPECT_EQ(sentBy(member(2)), Names{"PushBActivate"});

    // An unknown name leaves the selection alone, and the call returns the number that is still
    // selected.
    EXPECT_EQ(box->SetSelect("nobody"), 2);
    EXPECT_EQ(box->SetSelect("button1", 0), 1);
    settle();
    EXPECT_TRUE(shows(green));
    user.drag(body(), body().movedBy(0, 40));
    // Dragging off the body is sent by the member that the box stands for, as a drag and not as an
    // activation.
    EXPECT_EQ(sentBy(member(1)), Names{"DragButton"});
}

TEST_F(IconBox, ClosesAndFreesThePointerHoweverThePressEnds)
{
    showInToolBar();
    auto& radio = iconButton<VYRDlgRadioButton>(*box, "green");
    auto& disabled = iconButton<VYRDlgRadioButton>(*box, "blue");
    disabled.SetSensitivity(VYRDlgDisable);
    // Ways to end the use of an open palette: a click elsewhere, a press on one member released on
    // another, a click on a disabled member and a click on a radio button. Only the last one
    // selects anything, so a single IconBoxSelect is expected after all four.
    const std::function<void()> endings[] = {
        [&] {
            user.click(Point{900, 800});
        },
        [&] { user.drag(member(1), member(2)); },
        [&] { user.click(disabled); },
        [&] { user.click(radio); },
    };
    for (const auto& end : endings) {
        user.click(strip());
        // Turning the wheel over a member must leave the palette open.
        user.wheel(member(1), 1);
        ASSERT_TRUE(isOpen());
        end();
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(isPointerFree());
    }
    EXPECT_EQ(sentBy(*box), Names{"IconBoxSelect"});
    EXPECT_EQ(box->GetSelect(), 3);
    EXPECT_EQ(sentBy(radio), Names{"RadBModify"});
    for (const int number : {0, 1, 2, 4})
        EXPECT_EQ(sentBy(member(number)), Names{}) << number;
}

TEST_F(IconBox, WaitsForACheckButtonsSecondClick)
{
    showInToolBar();
    auto& check = iconButton<VYRDlgCheckButton>(*box, "green");
    settle();

    user.click(strip());
    user.click(check);
    // Waits instead of checking at once, because after one click on a check button the palette
    // stays up for a possible second one.
    ASSERT_TRUE(eventually([&] { return !isOpen(); }));
    EXPECT_EQ(sentBy(check), Names{"ChkBModify"});
    EXPECT_EQ(check.GetState(), VYRDlgChecked);

    user.click(strip());
    user.doubleClick(check);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(sentBy(check), (Names{"ChkBModify", "ChkBDoubleClick"}));

    user.click(strip());
    // The box is deleted from within its own select notification while the palette is closing.
    // From here on the test must not use the box or its members, and only looks at the pointer and
    // the view.
    on(*box, box->GetIBoxSelectNotification(), [this] { delete box; });
    user.click(check);
    user.pause(300ms);
    EXPECT_TRUE(isPointerFree());
    expectClickable(*view);
}

TEST_F(IconBox, TearsOffAToolBarThatIsRememberedAndPutBack)
{
    // Torn off in another process, so the palette that is open at the start of the next part can
    // only come from the stored settings.
    EXPECT_SUCCEEDS(inNewProcess([&] {
        showInToolBar();
        user.click(strip());
        user.click(windowOf(member(0)).at(12, 8));
        screenshot("torn-off");
        expectClickable(member(1));
        EXPECT_TRUE(isOpen());
    }));

    showInToolBar();
    ASSERT_TRUE(isOpen());
    // The window reopens with its top left corner at the strip.
    EXPECT_EQ(windowOf(member(0)).at(0, 0), strip());
    user.click(closeBoxOf(member(0)));
    EXPECT_FALSE(isOpen());

    user.click(strip());
    user.click(windowOf(member(0)).at(12, 8));
    user.doubleClick(windowOf(member(0)).at(5, 12));
    // Having the same shell as the view means that the double click has docked the torn-off bar in
    // the document's window.
    EXPECT_EQ(shellOf(member(0)), shellOf(view));
    expectClickable(member(2));

    // Takes the members back from the docked bar: they vanish from the window, and the strip opens
    // them as a palette again.
    VYRDlgDocumentProtected::ResetIconBoxToolBars(window);
    settle();
    EXPECT_FALSE(isOpen());
    user.click(strip());
    expectClickable(member(0));
}

TEST_F(IconBox, InADialogWalksByArrowKeysAndStaysOnTheScreen)
{
    // Near the bottom right of the screen, so the palette would stick out if it simply opened
    // beside the box.
    dialog().SetRectPosition(1200, 940);
    fill(add<VYRDlgIconBox>(VYRDlgIconBoxHorizontal));
    auto& check = *new VYRDlgCheckButton(box, "Text");
    settle();
    user.click(body());
    EXPECT_EQ(sentBy(member(0)), Names{"PushBActivate"});

    // From member 0, Up wraps round to the last one, number 3, and runs it. Right then wraps to 0
    // and Down goes on to 1.
    user.key("Up");
    EXPECT_EQ(check.GetState(), VYRDlgChecked);
    EXPECT_EQ(textOf(box), "Text");
    user.key("Right");
    user.key("Down");
    EXPECT_EQ(sentBy(member(1)), Names{"PushBActivate"});
    member(2).SetSensitivity(VYRDlgDisable);
    user.key("Down");
    // The next member is disabled, so the selection stays at 1.
    EXPECT_EQ(box->GetSelect(), 1);

    user.pause(300ms);
    user.click(strip());
    screenshot("palette-in-dialog");
    // Pushed back so that it ends exactly at the right border of the screen.
    EXPECT_EQ(windowOf(member(0)).right(), 1280);
    user.click(windowOf(member(0)).at(3, 3));
    EXPECT_FALSE(isOpen());
}

TEST_F(IconBox, OnlyOpensWhileItsMemberIsDisabled)
{
    showInToolBar();
    member(0).SetSensitivity(VYRDlgDisable);
    user.click(body());
    // The body shows the member as disabled and does nothing, but the strip still opens the
    // palette, and choosing an enabled member brings the box back to use.
    EXPECT_FALSE(shows(red));
    EXPECT_EQ(sentBy(*box), Names{});

    user.click(strip());
    expectClickable(member(1));
    EXPECT_TRUE(shows(green));
}

TEST_F(IconBox, StandsForTheHelpAndKeyOfItsSelectedMemberAsTheyChange)
{
    showInToolBar();
    member(0).SetShortHelp("crimson");
    member(0).SetAcceleratorString("Ctrl+R");
    member(1).SetShortHelp("lime");
    settle();
    EXPECT_EQ(box->GetShortHelp(), "crimson");
    EXPECT_EQ(box->GetAccelerator(), member(0).GetAccelerator());

    box->SetSelect("button1", 0);
    settle();
    // A change made after the member was selected must reach the box too, not only what was set at
    // the time of the selection.
    member(1).SetHelp("Paints the part green");
    settle();
    EXPECT_EQ(box->GetShortHelp(), "lime");
    EXPECT_EQ(box->GetHelp(), "Paints the part green");
}

TEST_F(IconBox, MovesToAnotherWindowAndLosesAMember)
{
    showInToolBar();
    dialog().SetRectPosition(700, 100);
    show<VYRDlgPushButton>();
    // Moves the member that the box stands for into another tool bar. The box has to fall back on
    // the green one, which is now number 0, so the click at the end goes to blue.
    member(0).Reparent(&toolBar("other", 0, 0));
    box->Reparent(&dialog());
    box->SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints().justification);
    settle();
    EXPECT_EQ(box->GetChildCount(), 2);
    EXPECT_TRUE(shows(green));
    user.click(strip());
    expectClickable(member(1));
}

TEST_F(IconBox, ReplaysTheChoice)
{
    const auto check = [this] {
        // The modify belongs to the choice in the palette and comes after its select; the last
        // select is from the click on the body, which changes nothing.
        EXPECT_EQ(sentBy(*box), (Names{"IconBoxSelect", "IconBoxModify", "IconBoxSelect"}));
        EXPECT_EQ(sentBy(member(1)), Names(2, "PushBActivate"));
        EXPECT_TRUE(shows(green));
    };
    capture([&] {
        showInToolBar();
        user.click(strip());
        user.click(member(1));
        user.click(body());
        check();
    });
    EXPECT_SUCCEEDS(replay([this] { showInToolBar(); }, check));
}

// Xt frees a widget destroyed during a dispatch only once that dispatch is over, and meanwhile realizes it with its
// parent, binding none of its actions. While the palette was open, a frame deleted as its dialog was being built showed
// in that dialog once it came up, and so did the list with which a selector list measures itself; a click on either
// had Xt call its actions through a null table (soak lives), and Xt crashed as it freed the frame once the palette had
// closed.
TEST_F(IconBox, WhatIsDestroyedWhileThePaletteIsOpenStaysOffADialogShownThen)
{
    showInToolBar();
    auto* later = new VYRDlgDialog(&application(), "later", VYRDlgNoButtons | VYRDlgAutoResize);
    auto* frame = new VYRDlgFrame(later, "Results");
    new VYRDlgPushButton(frame, "Export");
    // Built after the frame, it deletes the frame; the next child's update destroys it.
    auto* next = new Probe(later, "next");
    new VYRDlgPushButton(later, "Kept");
    Widget deleted = nullptr;
    // The hook may be called more than once, so it returns when the frame is gone already. The
    // widget is noted first, since the frame cannot be asked for it after its deletion.
    next->inside()->beforeBaseUpdate = [&] {
        if (deleted)
            return;
        deleted = Thing(frame).widget;
        delete frame;
    };
    // The button stays down until the end of the test. This keeps the palette open, and with it
    // the dispatch that holds back the freeing, so the destroyed widgets can still be looked at
    // below.
    user.press(strip());
    ASSERT_TRUE(isOpen());

    later->SetVisibility(VYRDlgShow);
    settle();
    ASSERT_TRUE(deleted);
    // Shows that the dialog really is on the screen, without which the next check would pass for
    // nothing.
    ASSERT_TRUE(isShown(findLabelled(later, "Kept")));
    EXPECT_FALSE(isShown(deleted));

    // A selector list measures itself with a list of its own, made and destroyed at once.
    auto* lists = new VYRDlgDialog(&application(), "lists", VYRDlgNoButtons | VYRDlgAutoResize);
    new VYRDlgSelectorList(lists, "Load cases");
    lists->SetVisibility(VYRDlgShow);
    settle();
    const Widget measuring = find(lists, "pipopipoSW");
    // The measuring list must still be found, or its being hidden would say nothing.
    ASSERT_TRUE(measuring);
    EXPECT_FALSE(isShown(measuring));
    // Comes last, as closing the palette lets Xt free the widgets that were checked above.
    user.release();
}
