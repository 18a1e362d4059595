/*
 * Presses, holds, drags and records push buttons with a simulated user and compares the
 * notifications that reach the application. sentBy gives the names sent since it was last asked,
 * so a bare call to it throws away what earlier steps caused. Looks are judged by counting pixels
 * of an exact colour. The replay cases record clicks and run them again on a button rebuilt under
 * the same name.
 */
#include "rig/DialogTest.h"

#include "VYRDlgPushButton.h"
#include "rig/Bitmaps.h"

using namespace rig;
using namespace std::chrono_literals;
using PushButton = DialogTest;

TEST_F(PushButton, TellsItselfBeforeTheApplicationAndIsSilentWhenDisabled)
{
    // A member function of a local class cannot use the test's automatic variables, so the list is
    // static.
    static Names order;
    struct Listening : VYRDlgPushButton {
        using VYRDlgPushButton::VYRDlgPushButton;
        void OnImmediate(VYRNotification*) override { order.push_back("immediate"); }
    };
    auto& button = show<Listening>();
    on(button, button.GetPushBActivateNotification(), [] { order.push_back("callback"); });

    user.click(button);
    user.key("space");
    EXPECT_EQ(order, (Names{"immediate", "callback", "immediate", "callback"}));

    button.SetSensitivity(VYRDlgDisable);
    user.click(button);
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(PushButton, RepeatsWhileHeld)
{
    auto& button = show<VYRDlgPushButton>(VYRDlgTriggerRepetitive);
    int repeats = 0;
    on(button, button.GetPushBRepetitiveNotification(), [&] { ++repeats; });

    user.press(button);
    ASSERT_TRUE(eventually([&] { return repeats >= 2; }));
    user.release();
    // With 2 repeats the list is PushBActivate and two PushBRepetitive. It is fixed before the
    // pause, so a repeat that comes after the release makes the sent list longer and fails the
    // test.
    Names expected(repeats + 1, "PushBRepetitive");
    expected.front() = "PushBActivate";
    user.pause(450ms);
    EXPECT_EQ(sentBy(button), expected);
}

TEST_F(PushButton, StopsRepeatingWhenAModalWindowTookTheRelease)
{
    auto& button = show<VYRDlgPushButton>(VYRDlgTriggerRepetitive);
    auto& modal = *new VYRDlgDialog(&dialog(), "modal", VYRDlgModal);
    on(button, button.GetPushBActivateNotification(), [&] { modal.SetVisibility(VYRDlgShow); });

    user.press(button);
    user.release();
    // Drops what the press sent. Its PushBActivate opened the modal window, which keeps the
    // release from the button.
    sentBy(button);
    user.pause(650ms);
    EXPECT_EQ(sentBy(button), Names{});
}

TEST_F(PushButton, StartsOneDragAfterTenPixelsOfOnePress)
{
    auto& button = show<VYRDlgPushButton>(0, "A button wide enough to drag in");
    const Point start = areaOf(button).at(10, 8);
    // The pointer ends by + 1 pixels from the press: 10 away for 9, which is still a click, and 11
    // away for 10, which starts the drag.
    const auto pressAndMove = [&](int from, int by) {
        user.press(start.movedBy(from, 0));
        user.moveTo(start.movedBy(from + 1, 0));
        user.moveTo(start.movedBy(from + 1 + by, 0));
    };

    // The second press is 50 pixels from the first, so a start point left over from the first
    // would turn it into a drag.
    for (const int from : {0, 50}) {
        pressAndMove(from, 9);
        user.release();
        EXPECT_EQ(sentBy(button), Names{"PushBActivate"}) << from;
    }
    pressAndMove(0, 10);
    user.glideTo(start.movedBy(90, 0));
    EXPECT_EQ(sentBy(button), Names{"DragButton"});
    user.release();
    sentBy(button);
    pressAndMove(0, 10);
    EXPECT_EQ(sentBy(button), Names{"DragButton"});
    user.release();
}

TEST_F(PushButton, ShowsEachOfItsLooks)
{
    installIcon("red", 0xFF0000);
    installIcon("blue", 0x0000FF);
    auto& flat = add<VYRDlgPushButton>(VYRDlgNoShadow);
    auto& iconless = add<VYRDlgPushButton>(VYRDlgNoShadow, "No icon");
    auto& both = add<VYRDlgPushButton>(VYRDlgUseIconAndText, "No icon");
    auto& swatch = add<VYRDlgPushButton>();
    flat.SetIconName("red", "", "blue");
    iconless.SetIconName("missing");
    both.SetIconName("red");
    swatch.SetColor(0, 255, 0);
    settle();
    screenshot("push-buttons");

    EXPECT_EQ(Picture(flat).count(0xFF0000), 144);
    user.moveTo(flat);
    EXPECT_EQ(Picture(flat).count(0x0000FF), 144);
    EXPECT_EQ(textOf(iconless), "No icon");
    EXPECT_EQ(Picture(both).count(0xFF0000), 144);
    EXPECT_GE(areaOf(both).width, areaOf(iconless).width + 12);
    EXPECT_GT(Picture(swatch).count(0x00FE00), areaOf(swatch).width * areaOf(swatch).height / 2);
    EXPECT_EQ(Picture(flat).count(0xFF0000), 0);

    both.SetSensitivity(VYRDlgDisable);
    settle();
    EXPECT_EQ(Picture(both).count(0xFF0000), 0);
}

TEST_F(PushButton, ReplaysItsClicks)
{
    capture([&] {
        auto& button = show<VYRDlgPushButton>(0, "go");
        user.click(button);
        user.click(button);
    });

    VYRDlgPushButton* button = nullptr;
    EXPECT_SUCCEEDS(replay([&] { button = &add<VYRDlgPushButton>(0, "go"); },
                           [&] {
                               EXPECT_EQ(sentBy(*button), (Names{"PushBActivate", "PushBActivate"}));
                           }));

    // A disabled button cannot take the recorded click, so the replay must report an error instead
    // of passing over it.
    const Outcome refused = replay([&] { button = &add<VYRDlgPushButton>(VYRDlgDisable, "go"); },
                                   [&] { EXPECT_EQ(sentBy(*button), Names{}); });
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("RECORD ERROR RC = 10"), std::string::npos) << refused.output;
}
