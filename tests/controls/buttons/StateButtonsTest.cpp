/*
 * Checks that check and radio buttons keep three things in step: the state they report, the mark
 * their widget holds and the notifications they send. The tests click with a simulated user or
 * call setters, then look at GetState, isMarked and the names from sentBy, which hands out what
 * came since the last call. Some compare screen pictures from before and after a change. The
 * replay tests record clicks and run them again on rebuilt controls.
 */
#include "rig/DialogTest.h"

#include "VYRDlgCheckButton.h"
#include "VYRDlgDocument.h"
#include "VYRDlgIconBox.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgRadioButton.h"
#include "VYRDlgSeparator.h"
#include "VYRDlgToolBar.h"
#include "core/Envelope.h"
#include "rig/Bitmaps.h"

#include <Xm/ToggleB.h>

using namespace rig;
using CheckButton = DialogTest;
using RadioButton = DialogTest;

namespace {

// Asks the Motif widget itself and not the control, so a mark that has drifted from GetState
// shows. It settles first, so that pending changes reach the widget. The control must have a
// toggle button as its widget at that time, which an icon in a tool bar has not.
bool isMarked(Thing button)
{
    settle();
    return XmToggleButtonGetState(button.widget);
}

} // namespace

TEST_F(CheckButton, TheMarkAgreesWithTheStateAfterADoubleClick)
{
    auto& button = show<VYRDlgCheckButton>();
    user.doubleClick(button);
    EXPECT_EQ(sentBy(button), (Names{"ChkBModify", "ChkBDoubleClick"}));
    EXPECT_EQ(button.GetState(), VYRDlgChecked);
    EXPECT_TRUE(isMarked(button));

    user.click(button);
    EXPECT_EQ(button.GetState(), VYRDlgUnchecked);
    button.SetState(VYRDlgChecked, 1);
    button.SetState(VYRDlgChecked, 1);
    // One name comes from the click and one from the first SetState; the second SetState changes
    // nothing and sends nothing.
    EXPECT_EQ(sentBy(button), (Names{"ChkBModify", "ChkBModify"}));
    EXPECT_TRUE(isMarked(button));

    letterOf(&button)->ExecuteAccelerator(nullptr);
    button.SetSensitivity(VYRDlgDisable);
    // Had the disabled button obeyed, this call would have set the mark again that the first one
    // cleared.
    letterOf(&button)->ExecuteAccelerator(nullptr);
    EXPECT_FALSE(isMarked(button));
}

TEST_F(CheckButton, EachStateHasItsOwnLook)
{
    auto& pressed = add<VYRDlgCheckButton>(VYRDlgUseButtonLook);
    auto& untitled = add<VYRDlgCheckButton>();
    auto& toggle = add<VYRDlgCheckButton>();
    untitled.SetTitle("");
    settle();
    const Picture out(pressed), off(toggle), blank(untitled);
    for (VYRDlgCheckButton* button : {&pressed, &untitled, &toggle})
        button->SetState(VYRDlgChecked);
    settle();
    const Picture on(toggle);
    EXPECT_NE(Picture(pressed), out);
    EXPECT_NE(Picture(untitled), blank);
    EXPECT_NE(on, off);
    EXPECT_GE(areaOf(untitled).height, areaOf(toggle).height - 2);

    toggle.SetState(VYRDlgUnchecked);
    // Undefined shows a mark although the state is unchecked, yet not the look of a checked
    // button, and enabling brings the unchecked look back.
    toggle.SetSensitivity(VYRDlgUndefined);
    EXPECT_TRUE(isMarked(toggle));
    EXPECT_NE(Picture(toggle), on);
    toggle.SetSensitivity(VYRDlgEnable);
    settle();
    EXPECT_EQ(Picture(toggle), off);

    user.click(pressed);
    EXPECT_EQ(pressed.GetState(), VYRDlgUnchecked);
}

TEST_F(CheckButton, InAToolBarItIsAFlatIconForAsLongAsItHasOne)
{
    installIcon("red", 0xFF0000);
    auto& document = *new VYRDlgDocument(&application(), "document");
    auto& button = *new VYRDlgCheckButton(new VYRDlgToolBar(&document, "bar"), "tool");
    document.SetRectDimensions(100, 100, 200, 300);
    show(document);
    button.SetIconName("red");
    settle();
    EXPECT_FALSE(XmIsToggleButton(Thing(button).widget));
    const Area area = areaOf(button);
    const Picture unchecked(area);
    EXPECT_GT(unchecked.count(0xFF0000), 100);

    user.click(button);
    // Takes the pointer off the button, so that a look for the pointer cannot pass for the checked
    // one.
    user.moveTo(Point{900, 900});
    EXPECT_EQ(areaOf(button), area);
    EXPECT_NE(Picture(area), unchecked);

    button.SetIconName("");
    settle();
    EXPECT_TRUE(isMarked(button));
}

TEST_F(CheckButton, InAPaletteAClickIsHeldBackAndDiesWithItsButton)
{
    installIcon("red", 0xFF0000);
    auto& box = add<VYRDlgIconBox>(VYRDlgIconBoxAlwaysOpens);
    auto& other = *new VYRDlgCheckButton(&box, "other");
    auto& button = *new VYRDlgCheckButton(&box, "tool");
    other.SetIconName("red");
    button.SetIconName("red");
    settle();
    // The long multi-click time keeps the click held back while the button is deleted. The pause
    // of 1550 ms outlasts it, so a timer left behind would strike a dead button.
    XtSetMultiClickTime(display(), 1500);
    user.click(box);
    user.click(button);
    EXPECT_EQ(button.GetState(), VYRDlgChecked);
    EXPECT_EQ(sentBy(button), Names{});
    delete &button;
    user.pause(std::chrono::milliseconds(1550));
    EXPECT_TRUE(isShown(other));
}

TEST_F(CheckButton, ReplaysTheClickOfAPushButtonThatItHasReplaced)
{
    capture([&] { user.click(show<VYRDlgPushButton>(0, "option")); });
    VYRDlgCheckButton* button = nullptr;
    // Has to be set before the replay, whose output is searched for the trace line below.
    l_VYRDialog::record_trace = '1';
    const Outcome outcome = replay([&] { button = &add<VYRDlgCheckButton>(0, "option"); },
                                   [&] {
                                       EXPECT_EQ(sentBy(*button), Names{"ChkBModify"});
                                       EXPECT_TRUE(isMarked(button));
                                   });
    EXPECT_SUCCEEDS(outcome);
    EXPECT_NE(outcome.output.find("/REPLAY/ RestoreState VYRDlgCheckButton(Pu)/Command Name/ option /Notification/ "
                                  "VYRDlgPushBActivateNotification\n"),
              std::string::npos)
        << outcome.output;
}

TEST_F(RadioButton, EachRunBetweenSeparatorsHasOneChecked)
{
    auto& a = add<VYRDlgRadioButton>(0, "a");
    auto& b = add<VYRDlgRadioButton>(0, "b");
    add<VYRDlgSeparator>();
    auto& c = show<VYRDlgRadioButton>(0, "c");
    std::string order;
    for (VYRDlgRadioButton* button : {&a, &b, &c})
        on(*button, a.GetRadBModifyNotification(), [&order, button] { order += button->GetName().str(); });
    EXPECT_EQ(a.GetState(), 0u);

    for (VYRDlgRadioButton* button : {&a, &c, &b, &b})
        user.click(*button);
    // Clicks on a, c, b, b give a, then c, then a losing its mark and b gaining it, then nothing
    // for the second b.
    EXPECT_EQ(order, "acab");
    EXPECT_EQ((std::array{isMarked(a), isMarked(b), isMarked(c)}), (std::array{false, true, true}));

    // Clicking a first unchecks b, whose callback deletes a in the middle of the change. b adds
    // its letter, and a must not be told any more.
    on(b, b.GetRadBModifyNotification(), [&] { delete &a; });
    user.click(a);
    EXPECT_EQ(order, "acabb");
}

TEST_F(RadioButton, ReplaysTogetherWithCheckButtons)
{
    VYRDlgRadioButton *a = nullptr, *b = nullptr;
    VYRDlgCheckButton* check = nullptr;
    // The controls are given no names of their own, so build has to create them in the same order
    // for capture and replay.
    const auto build = [&] {
        a = &add<VYRDlgRadioButton>();
        b = &add<VYRDlgRadioButton>();
        check = &add<VYRDlgCheckButton>();
    };
    const auto verify = [&] {
        EXPECT_EQ(sentBy(*a), (Names{"RadBModify", "RadBModify"}));
        EXPECT_EQ(sentBy(*b), Names{"RadBModify"});
        EXPECT_EQ(sentBy(*check), (Names{"ChkBModify", "ChkBDoubleClick"}));
        EXPECT_EQ((std::array{isMarked(a), isMarked(b), isMarked(check)}), (std::array{false, true, true}));
    };
    capture([&] {
        build();
        settle();
        user.click(a);
        user.click(b);
        user.doubleClick(check);
        verify();
    });
    EXPECT_SUCCEEDS(replay(build, verify));
}
