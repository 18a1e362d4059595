/*
 * Tests the test rig itself: simulated input, window manager actions, and the reporting of
 * failures. The fixture tests register callbacks, act through the user object, and expect the
 * effects to be visible as soon as each action returns.
 */
#include <gtest/gtest-spi.h>

#include "x11/PlainMotif.h"

using namespace rig;

TEST_F(PlainMotif, UserClicksAndTypes)
{
    int clicks = 0;
    bindings.onCallback(button, XmNactivateCallback, [&] { ++clicks; });
    user.click(button);
    EXPECT_EQ(clicks, 1);

    user.click(field);
    // The backspace removes only the x, which leaves the two non-ASCII characters to show that
    // they were typed whole.
    user.type("Ab:é→x\b");
    EXPECT_EQ(textOf(field), "Ab:é→");
}

TEST_F(PlainMotif, UserActsWhileTheProgramIsInNestedLoops)
{
    bool answered = false;
    int stage = 0;
    bindings.onCallback(field, XmNactivateCallback, [&] { answered = true; });
    bindings.onCallback(button, XmNactivateCallback, [&] {
        stage = 1;
        x11::runUntil([&] { return answered; });
        stage = 2;
        // Takes events straight from Xlib without dispatching them, until the second click's
        // release ends the loop. The zeroed event makes it read at least one.
        for (XEvent event{}; event.type != ButtonRelease;)
            XNextEvent(XtDisplay(shell), &event);
        stage = 3;
    });

    user.click(button);
    EXPECT_EQ(stage, 1);
    user.click(field);
    user.type("\n");
    EXPECT_EQ(stage, 2);
    user.click(button);
    EXPECT_EQ(stage, 3);
}

TEST_F(PlainMotif, UserDrivesTheWindowManager)
{
    const Area start = areaOf(shell);
    user.moveWindow(shell, 200, 150);
    user.resizeWindow(shell, 120, 60);
    user.resizeWindow(shell, -20, -10);
    // The resizes add up, 120 - 20 = 100 and 60 - 10 = 50, and must leave the position alone.
    EXPECT_EQ(areaOf(shell), (Area{start.x + 200, start.y + 150, start.width + 100, start.height + 50}));

    user.iconify(shell);
    EXPECT_FALSE(isShown(button));
    user.deiconify(shell);
    x11::set(button, XmNbackground, 0x123456);
    settle();
    EXPECT_EQ(colourAt(areaOf(button).at(6, 6)), 0x123456u);

    int closes = 0;
    // Without this the shell would be destroyed on closing, its default response.
    x11::set(shell, XmNdeleteResponse, XmDO_NOTHING);
    bindings.onProtocol(shell, "WM_DELETE_WINDOW", [&] { ++closes; });
    user.closeWindow(shell);
    EXPECT_EQ(closes, 1);
}

TEST_F(PlainMotif, XErrorsAndXtWarningsFailTheTest)
{
    // X errors arrive asynchronously, so XSync makes this one come in while the macro is still
    // watching.
    EXPECT_NONFATAL_FAILURE(XMapWindow(XtDisplay(shell), 0x7777); XSync(XtDisplay(shell), False), "BadWindow");
    EXPECT_NONFATAL_FAILURE(XtAddCallback(button, "noSuchCallback", nullptr, nullptr), "Xt warning");
}

TEST(Rig, AnUnfinishedOrFailedChildIsNeverGreen)
{
    EXPECT_EQ(Process([] {}).wait().status, 0);
    EXPECT_EQ(Process([] { ADD_FAILURE(); }).wait().status, 1);
    // Exit code 0 is not enough: a child that exits before its body returns is reported
    // separately.
    EXPECT_EQ(Process([] { exit(0); }).wait().status, exitedEarly);
}
