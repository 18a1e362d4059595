/*
 * Drags from a push button to a label in another dialog with real pointer input, and compares the
 * notifications on the way. The button's handler starts the drag and the label's handler asks for
 * a move; an application-wide hook passes every drag notification to note. That keeps the order of
 * steps, the full values and the last notification, on which the tests then rest. Cancelled,
 * refused and replayed drags use the same set-up.
 */
#include "help/HelpTest.h"

#include "VYRDlgCursorImages.h"
#include "VYRDlgFile.h"
#include "VYRDlgLabel.h"
#include "VYRDlgNotifications.h"
#include "VYRDlgNotify.h"
#include "VYRDlgPushButton.h"

using namespace rig;

namespace {

struct Drag : DialogTest {
    /// A button that starts a drag, and in another dialog a label that asks for a move.
    void build()
    {
        source = &add<VYRDlgPushButton>(0, "A wide button to drag");
        dialog().SetRectPosition(100, 100);
        auto& other = *new VYRDlgDialog(&application(), "other", VYRDlgNoButtons);
        target = new VYRDlgLabel(&other, "A place to drop on");
        // The fixed positions keep the two dialogs apart and leave the point 900, 900 free of
        // both.
        other.SetRectPosition(500, 100);
        other.SetVisibility(VYRDlgShow);

        application().SetDragAvailability(1);
        on(*source, source->GetDragButtonNotification(), [this] { application().StartDrag(nullptr, DROPEFFECT_MOVE); });
        on(*target, target->GetDragOverNotification(), [this] { application().SetDropEffect(DROPEFFECT_MOVE); });
        // The hook sees notifications of other kinds too; the cast leaves those out.
        application().AddAnalyseNotificationCB(nullptr, nullptr, [this](VYRCommand* sender, VYRNotification* sent) {
            if (const auto* drag = dynamic_cast<VYRDlgDragNotification*>(sent))
                note(*sender, *drag);
        });
        settle();
    }

    void note(VYRCommand& sender, const VYRDlgDragNotification& drag)
    {
        const auto nameOf = [this](VYRCommand* object) {
            return object == source ? "source" : object == target ? "target" : "-";
        };
        const std::string className = drag.IsA();
        // Cuts 6 characters of "VYRDlg" in front and 12 of "Notification" behind, 18 in all: the
        // 27 characters of VYRDlgDragEnterNotification leave the 9 of DragEnter.
        const std::string step = className.substr(6, className.size() - 18) + " " + nameOf(&sender);
        // DragOver repeats with the motion of the pointer, so equal neighbours count as one step.
        // The details keep every single notification.
        if (steps.empty() || steps.back() != step)
            steps.push_back(step);
        details.push_back(step + nameOf(drag.SourceDialog) + nameOf(drag.TargetDialog) +
                          testing::PrintToString(
                              std::vector{drag.x, drag.y, drag.PossibleEffects, drag.CurrentEffect, drag.KeyModifier}));
        // Copies the common part, since the notification itself need not outlive the callback.
        last = drag;
    }

    Names lastTwoSteps() const { return steps.size() < 2 ? steps : Names(steps.end() - 2, steps.end()); }

    // Leaves the mouse button pressed: the caller moves on and must release it. The pointer goes
    // in several small moves, because a drag starts from motion and not from the press.
    void pickUp()
    {
        const Point start = areaOf(source).at(10, 10);
        user.press(start);
        for (const int distance : {1, 11, 15})
            user.moveTo(start.movedBy(distance, 0));
    }

    VYRDlgPushButton* source = nullptr;
    VYRDlgLabel* target = nullptr;
    Names steps, details;
    VYRDlgDragNotification last;
};

} // namespace

TEST_F(Drag, GoesFromAButtonToAnotherDialogWithoutAClick)
{
    build();
    pickUp();
    const auto shows = [](const CursorDefinition& image) {
        return ShownCursor().pixels == std::string(image.pixels, 32 * 32);
    };
    EXPECT_TRUE(shows(DragNoneCursor)) << "the source asks for no effect";
    user.moveTo(areaOf(target).at(7, 5));
    EXPECT_TRUE(shows(DragMoveCursor));
    // The pointer rests here, so the new modifier must arrive through a notification that the key
    // itself causes.
    user.hold("Ctrl");
    EXPECT_EQ(last.KeyModifier, 9);
    user.letGo("Ctrl");
    // Turning the wheel must neither end the drag nor add a step to the list below.
    user.wheel(areaOf(target).at(7, 5), 1);
    user.release();

    EXPECT_EQ(steps,
              (Names{"DragButton source", "StartDrag source", "DragEnter source", "DragOver source", "DragLeave source",
                     "DragEnter target", "DragOver target", "Drop target", "EndDrop source"}));
    EXPECT_EQ(std::tuple(last.SourceDialog, last.TargetDialog, last.x, last.y, last.CurrentEffect),
              std::tuple(source, target, 7, 5, DROPEFFECT_MOVE));
    const Names sent = sentBy(*source);
    // The release that ends a drag on the label must not count as a click on the button where the
    // press began.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "PushBActivate"), 0);
}

TEST_F(Drag, IsCancelledOverNothingByTheProgramAndWhenItsSourceDies)
{
    build();
    pickUp();
    user.moveTo(target);
    user.moveTo(Point{900, 900});
    user.release();
    EXPECT_EQ(lastTwoSteps(), (Names{"DragLeave target", "CancelDrag source"}));

    // The handler calls whatever this variable holds, so a later phase can change the reaction
    // without adding another handler.
    std::function<void()> overTarget = [&] { application().CancelDrag(); };
    on(*target, target->GetDragOverNotification(), [&] { overTarget(); });
    pickUp();
    user.moveTo(target);
    user.release();
    EXPECT_EQ(lastTwoSteps(), (Names{"DragOver target", "CancelDrag source"}));
    sentBy(*source);
    // After a cancelled drag the button must take an ordinary click again.
    user.click(source);
    EXPECT_EQ(sentBy(*source), Names{"PushBActivate"});

    // exchange clears the member before the button is destroyed, so that no dangling pointer stays
    // behind in the fixture.
    overTarget = [&] { delete std::exchange(source, nullptr); };
    pickUp();
    user.moveTo(target);
    user.release();
    // Another connection can grab the pointer only if the program has let go of it, although the
    // source of the drag died halfway.
    EXPECT_EQ(XGrabPointer(observer(), DefaultRootWindow(observer()), False, 0, GrabModeAsync, GrabModeAsync, None,
                           None, CurrentTime),
              GrabSuccess);
}

TEST_F(Drag, TellsTheSourceWhenThePointerCannotBeGrabbed)
{
    build();
    on(*source, source->GetDragButtonNotification(), [this] {
        application().StartDrag(nullptr, DROPEFFECT_MOVE);
        // A window that is not viewable cannot take the grab.
        XUnmapWindow(observer(), XtWindow(Thing(*source).widget));
        // Waits until the server has unmapped the window, since the program's grab request travels
        // on a different connection and could otherwise overtake this one.
        XSync(observer(), False);
    });
    pickUp();
    user.release();
    EXPECT_EQ(lastTwoSteps(), (Names{"DragEnter source", "CancelDrag source"}));
    int state = -1;
    EXPECT_TRUE(eventually([&] {
        VYRDialog *from = nullptr, *to = nullptr;
        _POINTL point{};
        unsigned long keys = 0;
        return (state = application().GetDragState(&from, &to, point, keys)) == 0;
    })) << state;
}

TEST_F(Drag, AcrossAMessageBoxOrAFileBoxPressesNoButton)
{
    build();
    VYRDialog* const boxes[] = {new VYRDlgNotify(&application(), "question", VYRDlgNfyAbortRetryIgnore),
                                new VYRDlgFile(&application(), "file", VYRDlgHelpButton)};
    for (VYRDialog* box : boxes) {
        show(*box);
        // Drops what showing the box has sent, so that the check below sees only the effect of the
        // release.
        sentBy(*box);
        pickUp();
        user.glideTo(areaOf(box).at(4, 4));
        user.release();
        EXPECT_EQ(steps.back(), "CancelDrag source");
        EXPECT_EQ(sentBy(*box), Names{}) << box->IsA();
        delete box;
    }
}

TEST_F(Drag, NeedsToBeMadeAvailable)
{
    build();
    // The button still reports the gesture, but StartDrag now leads to no further step.
    application().SetDragAvailability(0);
    pickUp();
    user.moveTo(target);
    user.release();
    EXPECT_EQ(steps, Names{"DragButton source"});
}

TEST_F(Drag, ReplaysWithTheSameValuesUnlessTheTargetIsDisabled)
{
    const auto summary = [this] { return testing::PrintToString(details); };
    capture([&] {
        build();
        pickUp();
        user.moveTo(target);
        user.release();
        // The captured values go through a file, where the replayed runs find them for comparison.
        writeFile("captured", summary());
    });
    const auto check = [&] { EXPECT_EQ(summary(), readFile(scratchFolder() + "/captured")); };
    EXPECT_SUCCEEDS(replay([&] { build(); }, check));

    const auto buildDisabled = [&] {
        build();
        target->SetSensitivity(VYRDlgDisable);
    };
    // The target was enabled during the capture. A replay that finds it disabled must fail, unless
    // the variable in the last call turns that check off; then the values are the same again.
    const Outcome refused = replay(buildDisabled, [] {});
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("RECORD ERROR RC = 10"), std::string::npos) << refused.output;
    EXPECT_SUCCEEDS(replay(buildDisabled, check, {{"VYRDlgNoReplayStyleCheck", "1"}}));
}
