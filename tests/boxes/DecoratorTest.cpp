/*
 * Checks what hiding, showing and deleting a group does to the frames and dialogs below it. The
 * tests fill the fixture's group, change its visibility by a click or by set(), and then look at
 * what is on the screen. The button is not a member of the group, so it can still be clicked while
 * the group is hidden and after it is deleted.
 */
#include "layout/Blocks.h"

#include "VYRDlgDecorator.h"
#include "VYRDlgPushButton.h"
#include "x11/WidgetRef.h"

using rig::isShown;
using rig::Names;
using rig::settle;

namespace {

class Decorator : public Blocks {
protected:
    VYRDlgFrame& member(VYRDlgDecorator& of, short column, unsigned long style = 0)
    {
        auto& frame = *new VYRDlgFrame(&of, "Member", style);
        frame.SetGridConstraints(1, column, 1, 1, topLeft);
        block(frame, 80, 40);
        return frame;
    }
    void set(unsigned long visibility)
    {
        group.SetVisibility(visibility);
        settle();
    }

    VYRDlgPushButton& button = add<VYRDlgPushButton>();
    VYRDlgDecorator& group = *new VYRDlgDecorator(&dialog(), "Group");
};

TEST_F(Decorator, HidesAndRestoresTheMembersThatWereShown)
{
    VYRDlgFrame& plain = member(group, 0);
    VYRDlgFrame& nested = member(*new VYRDlgDecorator(&group, "Inner"), 1);
    // Hidden on its own account from the start, so showing the group must not bring it up.
    VYRDlgFrame& hidden = member(group, 2, VYRDlgHide);
    // Reads the state at each click, so the first click hides the group and the second shows it.
    on(button, button.GetPushBActivateNotification(),
       [this] { group.SetVisibility(group.GetVisibility() == VYRDlgShow ? VYRDlgHide : VYRDlgShow); });
    settle();
    const Area place = rig::areaOf(nested);

    user.click(button);
    rig::screenshot("decorator-hidden");
    EXPECT_FALSE(isShown(plain) || isShown(nested) || isShown(hidden));
    user.click(button);
    rig::screenshot("decorator-shown");
    EXPECT_TRUE(isShown(plain) && isShown(nested));
    EXPECT_FALSE(isShown(hidden));
    EXPECT_EQ(rig::areaOf(nested), place);
}

TEST_F(Decorator, TakesOpenDialogsAlong)
{
    VYRDlgFrame& frame = member(group, 0);
    auto& inside = *new VYRDlgDialog(&frame, "Inside");
    auto& closed = *new VYRDlgDialog(&frame, "Closed");
    auto& direct = *new VYRDlgDialog(&group, "Direct");
    settle();
    for (VYRDlgDialog* each : {&inside, &closed, &direct})
        show(*each);
    // Shown once and then closed by itself: the group must not open it again.
    closed.SetVisibility(VYRDlgHide);

    set(VYRDlgHide);
    EXPECT_FALSE(isShown(inside) || isShown(direct));
    set(VYRDlgShow);
    EXPECT_TRUE(isShown(inside) && isShown(direct));
    EXPECT_FALSE(isShown(closed));
}

TEST_F(Decorator, DestroysItsMembersButNotOneThatHasLeft)
{
    VYRDlgFrame& staying = member(group, 0);
    VYRDlgFrame& leaving = member(group, 1);
    VYRDlgFrame& elsewhere = newFrame();
    open(elsewhere);
    // Taken before the deletion, since the frame cannot be asked afterwards. The reference turns
    // false once the widget is destroyed.
    const x11::WidgetRef widget = rig::Thing(staying).widget;
    ASSERT_EQ(leaving.Reparent(&elsewhere), 1);
    set(VYRDlgHide);
    EXPECT_TRUE(isShown(leaving));

    delete &group;
    settle();
    EXPECT_FALSE(widget);
    EXPECT_TRUE(isShown(leaving));
    delete elsewhere.GetFatherWindow();
    settle();
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{"PushBActivate"});
}

} // namespace
