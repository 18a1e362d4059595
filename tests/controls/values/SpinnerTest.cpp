/*
 * Drives spinners by mouse and keyboard and checks their text, value, arrows and notifications.
 * Tests cover holding an arrow, typing into the float and double models, moving to another father
 * and replaying a captured session. Reading notifications with sentBy also empties the record, so
 * each check counts only what came after the one before. The arrows are separate widgets beside
 * the text field, which is why they are looked up by name.
 */
#include "rig/DialogTest.h"

#include "VYRDlgFrame.h"
#include "VYRDlgSpinner.h"

using namespace rig;
using namespace std::chrono_literals;

class Spinner : public DialogTest {
protected:
    static Widget arrowOf(VYRDlgSpinner& spinner, const char* suffix)
    {
        // The arrows are siblings of the text field, named after the spinner with "Up" or "Dn"
        // added. The search starts at the field's current parent, so it follows a move to another
        // father.
        return find(XtParent(Thing(spinner).widget), spinner.GetName().str() + suffix);
    }

    void retype(VYRDlgSpinner& spinner, const std::string& text)
    {
        user.click(spinner);
        // Selects the whole text in a Motif text field, so that the typing replaces it.
        user.key("Ctrl+slash");
        user.type(text);
    }
};

TEST_F(Spinner, AHeldArrowStepsToTheBoundAndGreys)
{
    auto& spinner = add<VYRDlgSpinner>();
    // Four steps from 0 to 1 make each step 0.25, so holding the arrow gives four notifications
    // before the bound.
    spinner.SetRange(0, 1, 4);
    spinner.SetFormat("%.2f");
    spinner.SetFormat(spinner.GetFormat());
    settle();
    EXPECT_FALSE(XtIsSensitive(arrowOf(spinner, "Dn")));

    const auto start = std::chrono::steady_clock::now();
    user.press(arrowOf(spinner, "Up"));
    ASSERT_TRUE(eventually([&] { return !XtIsSensitive(arrowOf(spinner, "Up")); }));
    // A lower limit on the time shows that the steps came from a paced repeat and not in one
    // burst.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 600ms);
    user.release();
    user.key("Up");
    // The Up key pressed at the bound adds nothing to the four steps.
    EXPECT_EQ(sentBy(spinner), Names(4, "SpinnerModify"));
    EXPECT_EQ(textOf(spinner), "1.00");

    user.key("Down");
    user.click(arrowOf(spinner, "Dn"));
    // Two steps down from 1 give 0.5; the comparison leaves room for the arrow to repeat during
    // the click.
    EXPECT_LE(spinner.GetCurrentValue(), 0.5);
    EXPECT_TRUE(XtIsSensitive(arrowOf(spinner, "Up")));
}

TEST_F(Spinner, SlidingOffANewWindowOrDeletionEndsTheRepeat)
{
    auto* spinner = &add<VYRDlgSpinner>();
    spinner->SetRange(0, 1000, 1000);
    auto& popup = *new VYRDlgDialog(&application(), "popup");
    popup.SetRectPosition(700, 700);
    std::function<void()> onStep = [] {};
    // The handler calls through the reference, so assigning onStep later changes what the next
    // step does without registering again.
    on(*spinner, spinner->GetSpinnerModifyNotification(), [&] { onStep(); });
    settle();
    const Widget up = arrowOf(*spinner, "Up");

    user.press(up);
    user.moveTo(spinner);
    // Discards the steps made before the pointer left the arrow, so that the next check sees only
    // what follows.
    sentBy(*spinner);
    user.pause(450ms);
    user.release();
    EXPECT_EQ(sentBy(*spinner), Names{});

    // Showing the window from inside the first step must end the repeat, although the button stays
    // down for 450 ms.
    onStep = [&] { popup.SetVisibility(VYRDlgShow); };
    user.press(up);
    user.pause(450ms);
    user.release();
    EXPECT_EQ(sentBy(*spinner), Names{"SpinnerModify"});

    // Deletes the spinner within its own notification while the arrow is held. The arrow must
    // disappear with it, and no later repeat may reach the deleted object.
    onStep = [&] { delete spinner; };
    user.press(up);
    user.pause(250ms);
    user.release();
    EXPECT_EQ(find(dialog(), "object1Up"), nullptr);
}

TEST_F(Spinner, TheFloatModelDropsWhatIsOutOfRange)
{
    auto& spinner = add<VYRDlgSpinner>(VYRDlgSpinnerEditable);
    spinner.SetFormat("%.1f");
    spinner.SetCurrentValue(3.14159f);
    settle();
    user.click(spinner);
    // Enter without an edit must not read the shown "3.1" back over the stored 3.14159.
    user.type("\n");
    for (const char* typed : {"12\n", "1e999\n"})
        retype(spinner, typed);
    EXPECT_EQ(textOf(spinner), "3.1");
    EXPECT_EQ(spinner.GetCurrentValue(), 3.14159f);
    EXPECT_EQ(sentBy(spinner), Names{});

    // The value keeps what was typed, while only the text is rounded to the format.
    retype(spinner, "7.26\n");
    EXPECT_EQ(textOf(spinner), "7.3");
    EXPECT_EQ(spinner.GetCurrentValue(), 7.26f);
    // The new lower bound lifts 7.26 to 8, and this change is notified as well, giving the second
    // SpinnerModify.
    spinner.SetRange(8, 9, 2, 1);
    EXPECT_EQ(spinner.GetCurrentValue(), 8);
    EXPECT_EQ(sentBy(spinner), Names(2, "SpinnerModify"));
}

TEST_F(Spinner, TheDoubleModelClampsAndKeepsItsDigits)
{
    auto& first = add<VYRDlgSpinner>(VYRDlgSpinnerEditable);
    auto& spinner = add<VYRDlgSpinner>(VYRDlgSpinnerEditable | VYRDlgSpinnerDoublePrecision);
    spinner.SetValue(0.123456789);
    settle();
    user.click(first);
    // Tabs into the spinner, presses Enter there and tabs out again; nothing was edited, so
    // nothing may be sent.
    user.type("\t\n\t");
    EXPECT_EQ(sentBy(spinner), Names{});
    user.type("\t");
    user.key("Up");
    EXPECT_EQ(spinner.GetValue(), 1.123456789);

    // The "x" is not taken over, which leaves 50, and this model cuts that to the bound 10 where
    // the float model would drop it.
    user.type("\t\t5x0\n");
    EXPECT_EQ(spinner.GetValue(), 10);
    retype(spinner, "50");
    // The typed 50 has not been confirmed, so the key first takes it as 10 and then steps to 9.
    // That counts as one notification, the third after the Up key and the 5x0 entry.
    user.key("Down");
    EXPECT_EQ(spinner.GetValue(), 9);
    EXPECT_EQ(sentBy(spinner), Names(3, "SpinnerModify"));

    spinner.SetSensitivity(VYRDlgUndefined);
    user.type("\t");
    // Passing the focus through the undefined spinner must not disturb its value, which reappears
    // as 9 once it is enabled.
    user.type("\t\t");
    EXPECT_EQ(textOf(spinner), "");
    EXPECT_FALSE(XtIsSensitive(arrowOf(spinner, "Up")) || XtIsSensitive(arrowOf(spinner, "Dn")));
    spinner.SetSensitivity(VYRDlgEnable);
    settle();
    EXPECT_EQ(textOf(spinner), "9 ");
}

TEST_F(Spinner, ItsArrowsFollowItToAnotherFather)
{
    auto& spinner = add<VYRDlgSpinner>();
    auto& frame = add<VYRDlgFrame>(VYRDlgGridLayout);
    new VYRDlgSpinner(&frame, "neighbour");
    settle();
    ASSERT_TRUE(spinner.Reparent(&frame));
    spinner.SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints().justification);
    dialog().SetRectDimensions(50, 50, 300, 300);
    settle();
    // A null here would mean that the arrows stayed with the old father. The assertion also
    // protects the areaOf call that follows.
    ASSERT_NE(arrowOf(spinner, "Up"), nullptr);
    EXPECT_EQ(areaOf(arrowOf(spinner, "Up")).x, areaOf(spinner).right() + 5);
    spinner.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(arrowOf(spinner, "Dn")));
}

TEST_F(Spinner, EachModelReplays)
{
    VYRDlgSpinner *names = nullptr, *typed = nullptr, *length = nullptr;
    const auto build = [&] {
        names = &add<VYRDlgSpinner>(VYRDlgSpinnerUserIncrement);
        typed = &add<VYRDlgSpinner>(VYRDlgSpinnerUserIncrement | VYRDlgSpinnerEditable);
        length = &add<VYRDlgSpinner>(VYRDlgSpinnerDoublePrecision);
        names->SetCurrentText("M6");
        on(*names, names->GetSpinnerBtnUpNotification(), [&] {
            // With user increments the program supplies the next text itself: M6, M8, then M10,
            // where it greys the Up arrow. The third click below therefore reaches a disabled
            // arrow, and only two notifications are expected.
            names->SetCurrentText(names->GetCurrentText() == "M6" ? "M8" : "M10");
            names->SetButtonUpSensitivity(names->GetCurrentText() == "M10" ? VYRDlgDisable : VYRDlgEnable);
        });
    };
    // Runs after both the capture and the replay, so both must end with the same texts and
    // notifications.
    const auto verify = [&] {
        settle();
        EXPECT_EQ((Names{textOf(names), textOf(typed), textOf(length)}), (Names{"M10", "steel", "1 "}));
        EXPECT_EQ(sentBy(*names), Names(2, "SpinnerBtnUp"));
        EXPECT_EQ(sentBy(*typed), Names{"SpinnerModify"});
    };
    capture([&] {
        build();
        settle();
        for (int click = 0; click < 3; ++click)
            user.click(arrowOf(*names, "Up"));
        retype(*typed, "steel\n");
        user.click(length);
        user.key("Up");
        verify();
    });
    EXPECT_SUCCEEDS(replay(build, verify));
}
