/*
 * Checks the windows that pop up to help the user: tooltips, long help, the pick of an object for
 * help, and easy warnings. Tests act through the simulated user and read the popup's text and
 * area, while sentBy tells whether a click also reached the object beneath. Calls that run an
 * event loop of their own go through startBlocking, so that the test can go on clicking while they
 * wait. Delays matter throughout: eventually waits for something to appear, and fixed pauses give
 * something unwanted the time to show itself.
 */
#include "help/HelpTest.h"

#include "rig/LoopThread.h"

#include "VYRDlgContextualMenu.h"
#include "VYRDlgFile.h"
#include "VYRDlgLabel.h"
#include "VYRDlgNotify.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgStatusBar.h"
#include "windows/l_VYRDlgDialog.h"
#include "windows/l_VYRDlgFile.h"

#include <Xm/DrawingA.h>

namespace {

using Clock = std::chrono::steady_clock;
using HelpPopups = HelpTest;

TEST_F(HelpPopups, TooltipWaitsOnceAndFollowsThePointerWithTheStatusBar)
{
    auto& document = newDocument();
    auto& save = place<VYRDlgPushButton>(document, "Save", 0, 0);
    auto& print = place<VYRDlgPushButton>(document, "Print", 0, 1, VYRDlgDisable);
    save.SetShortHelp("Save the part");
    save.SetAcceleratorString("Ctrl+S");
    save.SetHelp("Writes the part to its file");
    save.SetPowerInputHelp("c:save");
    print.SetShortHelp("Print");
    auto& bar = *new VYRDlgStatusBar(&document, "status");
    bar.SetTitle("Ready");
    bar.SetPowerInputMode(1);
    bar.SetDefaultPowerInputLabel("Command");
    show(document);
    const Widget message = letterOf(&bar)->GetBaseWidget(PowerInputBar::messageLabel);
    const Widget prompt = letterOf(&bar)->GetBaseWidget(PowerInputBar::powerInputLabelWidget);

    // Read before the move, so the measured time includes the whole wait. Only a lower bound is
    // checked, because a slow machine can lengthen the delay but not shorten it.
    const auto entered = Clock::now();
    user.moveTo(save);
    // The status bar changes at once, before the tooltip's delay has passed.
    EXPECT_EQ(textOf(message), "Writes the part to its file");
    EXPECT_EQ(textOf(prompt), "c:save");
    ASSERT_TRUE(eventually([&] { return popup(); }));
    EXPECT_GE(Clock::now() - entered, 600ms);
    settle();
    screenshot("help-tooltip");
    EXPECT_EQ(popupText(), "Save the part (Ctrl+S)");
    // The pointer rests on the button's centre, and the tooltip's top edge lies 15 pixels below
    // it.
    EXPECT_EQ(popupArea().y, areaOf(save).centre().y + 15);

    // Moving straight from one object to the next shows the new tooltip with no second wait, even
    // on a disabled button. Print has no help for the status bar, so both texts there fall back to
    // their defaults.
    user.moveTo(print);
    EXPECT_EQ(popupText(), "Print");
    EXPECT_EQ(textOf(message), "Ready");
    EXPECT_EQ(textOf(prompt), "Command");

    user.moveTo(Point{900, 900});
    EXPECT_FALSE(popup());
    // After 520 ms away from any tooltip the next object has to wait again, so nothing may show
    // right after the move.
    user.pause(520ms);
    user.moveTo(print);
    EXPECT_FALSE(popup());
}

TEST_F(HelpPopups, TooltipEndsWithAPressOrWithItsObject)
{
    auto& pressed = add<VYRDlgPushButton>();
    auto& deleted = add<VYRDlgLabel>();
    pressed.SetShortHelp("One");
    deleted.SetShortHelp("Two");
    settle();

    user.moveTo(pressed);
    ASSERT_TRUE(eventually([&] { return popup(); }));
    user.click(pressed);
    EXPECT_FALSE(popup());
    EXPECT_EQ(sentBy(pressed), activated);

    user.moveTo(deleted);
    // Deleted while its tooltip is still waiting to appear. The 700 ms that follow outlast the 600
    // ms delay, so a timer left behind would have fired by then.
    delete &deleted;
    user.pause(700ms);
    EXPECT_FALSE(popup());
}

TEST_F(HelpPopups, StayOnTheScreen)
{
    auto& button = show<VYRDlgPushButton>();
    const Area screen = areaOf(observer(), DefaultRootWindow(observer()));
    // Skips the delay by calling the letter directly: BulleDestroy takes down the tooltip of the
    // previous call, then BulleTimeOut acts as if the wait were over.
    const auto showAt = [&](Point pointer, const std::string& text) {
        user.moveTo(pointer);
        button.SetShortHelp(text);
        letterOf(&button)->BulleDestroy();
        letterOf(&button)->BulleTimeOut();
        settle();
        return popupArea();
    };

    // Three pixels from both edges there is no room below or to the right. The tooltip is pushed
    // left until it touches the screen's edge and goes above the pointer, its bottom 5 pixels
    // higher: with the pointer at y 997, it ends at 992.
    const Point corner = screen.at(screen.width - 3, screen.height - 3);
    const Area inCorner = showAt(corner, "A tooltip in the corner");
    EXPECT_EQ(inCorner.right(), screen.right());
    EXPECT_EQ(inCorner.bottom(), corner.y - 5);
    EXPECT_EQ(showAt({2, 2}, "A tooltip in the other corner").x, 0);

    // A hundred lines of 200 wide letters exceed the screen both ways, so the popup must be cut to
    // exactly the screen's area.
    std::string huge;
    for (int line = 0; line < 100; ++line)
        huge += std::string(200, 'W') + "\n";
    EXPECT_EQ(showAt(screen.centre(), huge), screen);
}

TEST_F(HelpPopups, HelpKeyShowsTheNearestLongHelpOrNotifies)
{
    auto& frame = add<VYRDlgFrame>(VYRDlgGridLayout);
    auto& button = place<VYRDlgPushButton>(frame, "Mesh", 0, 0);
    settle();
    user.click(button);
    sentBy(button);

    // Neither the button nor its frame has a long help yet, so the key turns into a Help
    // notification.
    user.key("F1");
    EXPECT_EQ(sentBy(button), Names{"Help"});
    EXPECT_FALSE(popup());

    // Set on the frame and not on the button: the search goes up from the focused object. The
    // popup is still centred on the button.
    frame.SetLongHelp("Cuts the part\ninto elements");
    pressAfresh("F1");
    EXPECT_EQ(popupText(), "Cuts the part\ninto elements");
    EXPECT_EQ(popupArea().centre(), areaOf(button).centre());
    user.click(popup());
    EXPECT_FALSE(popup());
    // The popup covers the button, so this shows that the closing click was not passed on to it.
    EXPECT_EQ(sentBy(button), Names{});
}

TEST_F(HelpPopups, MoreInformationRunsF1WithTheIdentifierInMDI)
{
    auto& button = add<VYRDlgPushButton>();
    auto& manual = show<VYRDlgPushButton>();
    button.SetLongHelp("Cuts the part into elements.\nFiner meshes take longer to solve.");
    button.SetLongHelpId("mesh.size");
    user.click(button);
    user.key("F1");
    screenshot("help-long");
    const Widget line = find(popup(), "MoreInfo");
    EXPECT_EQ(textOf(line), "More info...");
    EXPECT_TRUE(popupArea().contains(areaOf(line)));

    // Set after the first F1, so that key could not activate manual. Now, with a client widget in
    // place, a click on the line runs the F1 accelerator, and the application holds the identifier
    // for whoever handles it.
    manual.SetAcceleratorString("F1");
    VYRDlgClientMDIWidget = x11::create(xmDrawingAreaWidgetClass, letterOf(&dialog())->GetBaseWidget(0), "client");
    user.click(line);
    EXPECT_EQ(sentBy(manual), activated);
    EXPECT_EQ(application().GetCurrentLongHelpId(), "mesh.size");
    EXPECT_FALSE(popup());
}

TEST_F(HelpPopups, ABlockingDisplayEndsTheTooltipAndLetsALongHelpBeClosed)
{
    auto& box = *new VYRDlgDialog(&application(), "box", VYRDlgOKCancelButtons | VYRDlgGridLayout | VYRDlgAutoResize);
    auto& button = place<VYRDlgPushButton>(box, "Mesh", 0, 0);
    button.SetLongHelp("Cuts the part");
    auto& hovered = show<VYRDlgLabel>();
    hovered.SetShortHelp("Tip");
    user.moveTo(hovered);
    ASSERT_TRUE(eventually([&] { return popup(); }));
    // The tooltip is on the screen when this starts, and the blocking dialog has to take it down.
    startBlocking([&] { static_cast<l_VYRDlgDialog*>(letterOf(&box))->DisplayBlocked(); });
    user.click(button);
    EXPECT_FALSE(popup());

    user.key("F1");
    // The popup has to accept this click although box is blocking the rest of the program.
    user.click(popup());
    EXPECT_FALSE(popup());
    // Ends the blocked call started above.
    user.click(findLabelled(box, "OK"));
}

TEST_F(HelpPopups, AutomaticContextHelpRunsTheHelpOfWhatIsPicked)
{
    auto& box = *new VYRDlgDialog(&application(), "box",
                                  VYRDlgOKButton | VYRDlgHelpButton | VYRDlgGridLayout | VYRDlgAutoResize);
    auto& button = place<VYRDlgPushButton>(box, "Mesh", 0, 0);
    button.SetLongHelp("Cuts the part");
    application().SetAutomaticContextualHelp();
    show(box);

    // The pointer is on the button before the usual cursor is noted, so a later difference means
    // that the pick has begun and not that the pointer has changed windows.
    user.moveTo(findLabelled(box, "Help"));
    const ShownCursor usual;
    user.click(findLabelled(box, "Help"));
    // A second request on top of the one made by the Help button. The two must lead to a single
    // pick.
    box.QueryHelpOnContext();
    ASSERT_TRUE(eventually([&] { return ShownCursor().pixels != usual.pixels; }));
    user.click(button);
    EXPECT_EQ(popupText(), "Cuts the part");
    EXPECT_EQ(sentBy(box), Names{});
    EXPECT_EQ(sentBy(button), Names{});

    // Leaves a second pick time to start. It would take the next click and the popup would stay.
    user.pause(100ms);
    user.click(popup());
    EXPECT_FALSE(popup()) << "a second pick has taken the click";
}

TEST_F(HelpPopups, AutomaticContextHelpLeavesABlockingDialogWaiting)
{
    application().SetAutomaticContextualHelp();
    auto& box = *new VYRDlgDialog(&application(), "box", VYRDlgOKButton | VYRDlgHelpButton | VYRDlgGridLayout);
    auto& file = *new VYRDlgFile(&application(), "file", VYRDlgHelpButton | VYRDlgApplyButton);
    const std::pair<VYRDlgWindow*, std::function<int()>> dialogs[] = {
        {&box, [&] { return static_cast<l_VYRDlgDialog*>(letterOf(&box))->DisplayBlocked(); }},
        {&file, [&] { return file.DisplayBlocked(); }},
    };
    for (const auto& [dialog, displayBlocked] : dialogs) {
        SCOPED_TRACE(dialog->GetName().CastToCharPtr());
        auto& button = place<VYRDlgPushButton>(*dialog, "Mesh", 0, 0);
        button.SetLongHelp("Cuts the part");
        // Stays at -1 as long as the blocked call has not returned. The OK click at the end of the
        // round makes it 1, before this variable goes out of scope.
        int answer = -1;
        startBlocking([&, displayBlocked] { answer = displayBlocked(); });

        user.moveTo(findLabelled(*dialog, "Help"));
        const ShownCursor usual;
        user.click(findLabelled(*dialog, "Help"));
        ASSERT_TRUE(eventually([&] { return ShownCursor().pixels != usual.pixels; }));
        user.click(button);
        EXPECT_EQ(popupText(), "Cuts the part");
        EXPECT_TRUE(isShown(*dialog));
        EXPECT_EQ(answer, -1);
        EXPECT_EQ(sentBy(*dialog), Names{});

        user.pause(100ms);
        user.click(popup());
        user.click(findLabelled(*dialog, "OK"));
        EXPECT_EQ(answer, 1);
    }
}

// The pick starts a moment after the request, on the window under the pointer. A request whose window has gone by then
// is dropped, or the first click on the window that took its place would be taken for the pick.
TEST_F(HelpPopups, ContextHelpIsDroppedWhenTheWindowThatAskedIsGone)
{
    auto* box = new VYRDlgDialog(&application(), "box", VYRDlgNoButtons | VYRDlgGridLayout);
    auto& explain = place<VYRDlgPushButton>(*box, "Explain", 0, 0);
    auto& successor = *new VYRDlgDialog(&application(), "successor", VYRDlgNoButtons | VYRDlgGridLayout);
    auto& button = place<VYRDlgPushButton>(successor, "Still there?", 0, 0);
    button.SetLongHelp("Answers");
    // Asks for help, destroys the asking window and shows its successor, all within one click. The
    // button that is being handled goes with box.
    on(explain, explain.GetPushBActivateNotification(), [&] {
        box->QueryHelpOnContext();
        delete std::exchange(box, nullptr);
        successor.SetVisibility(VYRDlgShow);
    });
    show(*box);
    user.click(explain);
    ASSERT_TRUE(eventually([&] { return isShown(button); }));
    user.moveTo(button);
    // Long enough for a pick that was not dropped to start and take the click below.
    user.pause(100ms);
    user.click(button);
    EXPECT_EQ(sentBy(button), activated);
    EXPECT_FALSE(popup());
}

// The window manager may take the pick's window off the screen, and the server its hold on the pointer with it. A right
// press on a window with contextual menus then meets the program's own grab, which holds every later event of the
// screen until the program lets it through: the pick must still see the release.
TEST_F(HelpPopups, APickWhoseWindowWasIconifiedEndsWithARightClickOnAnotherWindow)
{
    // While it waits for the user, the pick sits in a blocking Xlib call, so a loop thread found
    // there is the sign that it is running.
    const auto picking = [] { return LoopThread::current()->waitsInXlib(); };
    // Tries to grab pointer and keyboard from the observer's own connection, which the server
    // refuses while another client holds them. Both are released at once, and XSync makes sure the
    // server has done so before the answer is used.
    const auto devicesAreFree = [] {
        Display* display = observer();
        const Window root = DefaultRootWindow(display);
        const bool free = XGrabPointer(display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                                       CurrentTime) == GrabSuccess &&
                          XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
        XUngrabPointer(display, CurrentTime);
        XUngrabKeyboard(display, CurrentTime);
        XSync(display, False);
        return free;
    };
    auto& document = newDocument();
    auto& save = place<VYRDlgPushButton>(document, "Save", 0, 0);
    save.SetLongHelp("Writes the part");
    new VYRDlgPushItem(new VYRDlgContextualMenu(&document, "menu"), "Fit");
    show(document);
    auto& box = *new VYRDlgDialog(&application(), "box", VYRDlgNoButtons | VYRDlgGridLayout);
    place<VYRDlgPushButton>(box, "Mesh", 0, 0);
    box.SetRectDimensions(600, 200, 100, 200);
    show(box);

    user.moveTo(box);
    box.QueryHelpOnContext();
    ASSERT_TRUE(eventually(picking));
    user.iconify(box);
    // Button 3 is the press that meets the grab for contextual menus. It must end the pick and
    // show the help of save.
    user.click(save, 3);
    EXPECT_TRUE(eventually([&] { return !picking(); })) << "the pick has not seen the release";
    EXPECT_EQ(popupText(), "Writes the part");
    EXPECT_TRUE(eventually(devicesAreFree));
    // After the pick a plain click activates again, and a right click opens the menu, so normal
    // handling is fully restored.
    user.click(save);
    EXPECT_EQ(sentBy(save), activated);
    user.click(save, 3);
    EXPECT_TRUE(l_VYRInteractiveApplication::sAContextualMenuIsDisplayed) << "the grabs have not come back";
    user.key("Escape");
}

TEST_F(HelpPopups, ContextHelpIsRefusedDuringACapture)
{
    // The variable has to be in the environment from the start of a process, and a separate one
    // keeps the recording out of the other tests. With the request refused, the click is an
    // ordinary one.
    const Outcome outcome = inNewProcess(
        [&] {
            auto& button = show<VYRDlgPushButton>();
            user.moveTo(button);
            dialog().QueryHelpOnContext();
            user.pause(100ms);
            user.click(button);
            EXPECT_EQ(sentBy(button), activated);
        },
        {{"VYR_CAPTURE", recordFile()}});
    EXPECT_SUCCEEDS(outcome);
    EXPECT_THAT(outcome.output, testing::HasSubstr("Help On Context is not available for Record\n"));
}

TEST_F(HelpPopups, EasyWarningsKeepTheLastSixDifferentTexts)
{
    auto& document = newDocument();
    show(document);
    VYRDlgClientMDIWidget = letterOf(&document)->GetBaseWidget(0);
    auto& warning = *new VYRDlgNotify(&document, "warning", VYRDlgNfyEasyWarning);
    // These calls return without any click. The second 3 adds no entry and leaves the first in its
    // place, which makes seven different texts. The oldest, 1, drops out, and the history lists
    // the rest from the newest down to 2.
    for (const char* text : {"1", "2", "3", "4", "3", "5", "6", "The seventh"})
        warning.DisplayBlocked(text, "");
    settle();
    EXPECT_EQ(popupText(), "The seventh");
    EXPECT_EQ(PowerInputBar::_EasyWarningButtonSensitivity, 1);
    // The warning sits against the right edge of the client widget, about 10 pixels inside it.
    EXPECT_NEAR(popupArea().right(), areaOf(VYRDlgClientMDIWidget.get()).right() - 10, 5);

    theApplication()->DisplayEasyWarningHistory();
    settle();
    EXPECT_EQ(popupText(), "The seventh\n\n6\n\n5\n\n4\n\n3\n\n2");
    user.click(areaOf(document).at(20, 20));
    EXPECT_FALSE(popup());
}

} // namespace
