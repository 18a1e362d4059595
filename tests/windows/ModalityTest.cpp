#include "DialogBoxTest.h"

#include "VYRDialogProtected.h"
#include "VYRDlgServices.h"
#include "application/SharedState.h"
#include "x11/WidgetRef.h"

using namespace rig;

namespace {

using Modality = DialogBoxTest;
constexpr int waiting = -1;

TEST_F(Modality, AModalDialogSilencesTheOthersUntilItIsHidden)
{
    VYRDlgDialog& lower = showDialog(0, "lower");
    VYRDlgDialog& modal = makeDialog(VYRDlgModal, "modal");
    modal.SetRectPosition(700, 600);

    for (int round = 0; round < 2; ++round) {
        show(modal);
        EXPECT_TRUE(VYRDlgAModalWindowIsDisplayed());
        EXPECT_EQ(press(lower, "OK"), Names{});
        user.closeWindow(lower);
        EXPECT_EQ(sentBy(lower), Names{});
        sentBy(modal);
        user.closeWindow(modal);
        EXPECT_EQ(sentBy(modal), Names{"WindClose"});

        modal.SetVisibility(VYRDlgHide);
        settle();
        EXPECT_FALSE(VYRDlgAModalWindowIsDisplayed());
        user.closeWindow(lower);
        EXPECT_EQ(press(lower, "OK"), (Names{"WindClose", "DiaOK"}));
    }
}

TEST_F(Modality, BlockingDisplayAnswersWhetherItEndedWithOK)
{
    VYRDlgDialog& plain = makeDialog(0, "plain");
    VYRDlgDialog& reset = makeDialog(VYRDlgModal, "reset_WithResetButton");
    const struct {
        VYRDlgDialog& box;
        const char* label;
        int answer;
    } cases[] = {{plain, "OK", 1}, {plain, "Cancel", 0}, {reset, "Reset", 0}, {reset, "OK", 1}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        int answer = waiting;
        startBlocking([&] {
            DispatchButtonPressByPLE = 1;
            answer = letter(each.box).DisplayBlocked();
        });
        ASSERT_TRUE(isShown(each.box));
        EXPECT_EQ(l_VYRDlgWindow::AModalWindowIsDisplayed, 1);
        user.closeWindow(each.box);
        EXPECT_EQ(answer, waiting);

        press(each.box, each.label);
        EXPECT_EQ(answer, each.answer);
        EXPECT_FALSE(isShown(each.box));
        EXPECT_EQ(l_VYRDlgWindow::AModalWindowIsDisplayed, 0);
    }
}

TEST_F(Modality, BlockingDisplaysNestAndEndWhenTheirDialogGoes)
{
    VYRDlgDialog& bystander = showDialog(0, "bystander", {100, 100});
    VYRDlgDialog& outer = makeDialog(0, "outer");
    VYRDlgDialog& inner = makeDialog(0, "inner");
    auto& more = addRow<VYRDlgPushButton>(outer, "More");
    outer.SetRectPosition(100, 400);
    inner.SetRectPosition(700, 400);
    show(outer);

    int outerAnswer = waiting, innerAnswer = waiting;
    on(more, more.GetPushBActivateNotification(), [&] { innerAnswer = letter(inner).DisplayBlocked(); });
    startBlocking([&] { outerAnswer = letter(outer).DisplayBlocked(); });
    EXPECT_EQ(press(bystander, "OK"), Names{});

    user.click(more);
    EXPECT_EQ(press(outer, "OK"), Names{});
    press(inner, "OK");
    EXPECT_EQ(innerAnswer, 1);
    EXPECT_FALSE(isShown(inner));
    EXPECT_EQ(outerAnswer, waiting);
    EXPECT_EQ(fDisplayBlockedEntered, 1);

    on(outer, outer.GetWindCloseNotification(), [&] { delete &outer; });
    user.closeWindow(outer);
    EXPECT_EQ(outerAnswer, 0);
    EXPECT_EQ(press(bystander, "OK"), Names{"DiaOK"});
}

TEST_F(Modality, ADialogHiddenWhileItWaitsToBeShownNeverAppears)
{
    VYRDlgDialog& modal = makeDialog(VYRDlgModal);
    modal.SetVisibility(VYRDlgShow);
    VYRDialogProtected::PartialUpdate(&modal);
    modal.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(modal));
    EXPECT_FALSE(VYRDlgAModalWindowIsDisplayed());
}

// The question's own loop runs the callback that deletes the window whose button asked. Xt would free that button when
// the callback's dispatch ends, while the button's click, which waits for the answer, still has to read it.
TEST_F(Modality, AQuestionMayDeleteTheWindowWhoseButtonAskedIt)
{
    VYRDlgDialog& asker = makeDialog(0, "asker");
    auto& ask = addRow<VYRDlgPushButton>(asker, "Ask");
    VYRDlgDialog& question = makeDialog(0, "question");
    auto& closeAsker = addRow<VYRDlgPushButton>(question, "Close the asker");
    asker.SetRectPosition(100, 400);
    question.SetRectPosition(700, 400);
    show(asker);
    const x11::WidgetRef askerShell(shellOf(asker));

    int answer = waiting;
    on(ask, ask.GetPushBActivateNotification(), [&] { answer = letter(question).DisplayBlocked(); });
    on(closeAsker, closeAsker.GetPushBActivateNotification(), [&] {
        delete &asker;
        application().UpdateDisplay();
    });
    user.click(ask);
    ASSERT_TRUE(isShown(question));
    user.click(closeAsker);
    screenshot("modal-asker-closed");
    EXPECT_TRUE(!askerShell || !isShown(askerShell.get()));
    EXPECT_EQ(answer, waiting);

    press(question, "OK");
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(eventually([&] { return !askerShell; }));
    EXPECT_EQ(press(showDialog(0, "later"), "OK"), Names{"DiaOK"});
}

} // namespace
