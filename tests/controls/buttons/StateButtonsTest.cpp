#include "rig/DialogTest.h"

#include "VYRDlgCheckButton.h"
#include "VYRDlgFrame.h"
#include "VYRDlgRadioButton.h"
#include "VYRDlgSeparator.h"
#include "boxes/l_VYRDlgFrame.h"
#include "core/Envelope.h"
#include "rig/Bitmaps.h"

#include <Xm/ToggleB.h>

using namespace rig;
using CheckButton = DialogTest;
using RadioButton = DialogTest;

namespace {

bool isMarked(Thing button)
{
    settle();
    return XmToggleButtonGetState(button.widget);
}

/// A frame that the buttons in it take for another kind of father.
template <Kind::Code kind>
struct Posing : VYRDlgBox {
    struct Letter : l_VYRDlgFrame {
        using l_VYRDlgFrame::l_VYRDlgFrame;
        bool IsAKindOf(unsigned long code) const override { return code == kind || l_VYRDlgFrame::IsAKindOf(code); }
        void popdown() override { ++closings; }
    };
    Posing(VYRDialog* father, const VYRString& name, unsigned long style = 0) : VYRDlgBox(father, name, style)
    {
        makeLetter<Letter>(this, father, name, style);
    }
    static inline int closings = 0;
};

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
    EXPECT_EQ(sentBy(button), (Names{"ChkBModify", "ChkBModify"}));
    EXPECT_TRUE(isMarked(button));

    letterOf(&button)->ExecuteAccelerator(nullptr);
    button.SetSensitivity(VYRDlgDisable);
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
    auto& button = *new VYRDlgCheckButton(&add<Posing<Kind::ToolBar>>(), "tool");
    settle();
    button.SetIconName("red");
    settle();
    EXPECT_FALSE(XmIsToggleButton(Thing(button).widget));
    const Area area = areaOf(button);
    const Picture unchecked(area);
    EXPECT_GT(unchecked.count(0xFF0000), 100);

    user.click(button);
    user.moveTo(Point{900, 900});
    EXPECT_EQ(areaOf(button), area);
    EXPECT_NE(Picture(area), unchecked);

    button.SetIconName("");
    settle();
    EXPECT_TRUE(isMarked(button));
}

TEST_F(CheckButton, InAPaletteAClickIsHeldBackAndDiesWithItsButton)
{
    using IconBox = Posing<Kind::IconBox>;
    auto& button = *new VYRDlgCheckButton(new Posing<Kind::ToolBar>(&add<IconBox>(), "palette"), "tool");
    settle();
    XtSetMultiClickTime(display(), 700);
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{});
    ASSERT_TRUE(eventually([] { return IconBox::closings == 1; }));
    EXPECT_EQ(sentBy(button), Names{"ChkBModify"});

    user.doubleClick(button);
    EXPECT_EQ(sentBy(button), (Names{"ChkBModify", "ChkBDoubleClick"}));
    user.pause(std::chrono::milliseconds(750));
    user.click(button);
    delete &button;
    user.pause(std::chrono::milliseconds(750));
    EXPECT_EQ(IconBox::closings, 2);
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
    EXPECT_EQ(order, "acab");
    EXPECT_EQ((std::array{isMarked(a), isMarked(b), isMarked(c)}), (std::array{false, true, true}));

    on(b, b.GetRadBModifyNotification(), [&] { delete &a; });
    user.click(a);
    EXPECT_EQ(order, "acabb");
}

TEST_F(RadioButton, ReplaysTogetherWithCheckButtons)
{
    VYRDlgRadioButton *a = nullptr, *b = nullptr;
    VYRDlgCheckButton* check = nullptr;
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
