/*
 * Covers the work that is put off until the loop is idle, the busy state around callbacks, and the
 * end of the program. A test queues requests on the letter, lets rig::settle() run the loop, and
 * reads what was done, and in which order, from the notes of its PlainLetter windows. takeNotes()
 * also clears them, so each check sees only what came after the one before. Cursors and grabs are
 * examined from a second connection, as another client would find them.
 */
#include "application/Program.h"

#include "VYRRecord.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Loop.h"

#include <X11/extensions/XTest.h>
#include <Xm/DrawingA.h>

#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Idle : public Program {
protected:
    void SetUp() override { start(); }

    PlainLetter* addWindow(const char* name)
    {
        auto* window = new PlainLetter(name);
        letter->AddWindow(window);
        return window;
    }

    void runIdleStep()
    {
        // The request brings about a step even when nothing new is queued, so work left over from
        // an earlier step gets its turn.
        letter->registerDifferUpdate();
        rig::settle();
    }

    static bool showsCursorOfItsOwn(rig::Thing thing)
    {
        // The question goes out on the observer's connection and could overtake cursor changes
        // that still wait in the program's own. Comparing with None tells whether the window
        // merely inherits its parent's cursor.
        XSync(VYRDialogDisplay, False);
        return !XTestCompareCursorWithWindow(rig::observer(), XtWindow(rig::shellOf(thing)), None);
    }
};

TEST_F(Idle, ManyRequestsGiveOneStepWhichZombifiesDeletesUpdatesAndManages)
{
    PlainLetter* window = addWindow("window");
    auto* doomed = new PlainLetter("doomed");
    // The requests come in the wrong order and several times over. Each piece of work is still
    // done once, in the fixed order of the expected notes, and the doomed letter is deleted
    // without a zombify note.
    letter->AddDialogToManage(window);
    letter->AddObjectToBeZombified(doomed);
    letter->AddDestroyObject(doomed);
    letter->AddDestroyObject(doomed);
    letter->AddObjectToBeZombified(doomed);
    letter->AddObjectToBeZombified(window);
    letter->AddObjectToBeZombified(window);
    for (int i = 0; i < 10; ++i)
        letter->registerDifferUpdate();
    rig::settle();
    EXPECT_THAT(PlainLetter::takeNotes(),
                ElementsAre("window.zombify", "doomed.delete", "window.update0", "window.manage"));
}

TEST_F(Idle, BusyLettersWaitForALaterStep)
{
    PlainLetter* zombies[] = {addWindow("first"), addWindow("second"), addWindow("third")};
    auto* doomed = new PlainLetter("doomed");
    {
        // Both letters count as busy until this block ends, so the step inside it has to pass them
        // over and keep their requests.
        const l_VYRDialog::KeepAlive busyZombie(*zombies[1]), busyDoomed(*doomed);
        for (PlainLetter* zombie : zombies)
            letter->AddObjectToBeZombified(zombie);
        letter->AddDestroyObject(doomed);
        rig::settle();
        // The argument picks the notes that contain it. A "y" occurs in zombify but not in update
        // or manage, which would only clutter the list.
        EXPECT_THAT(PlainLetter::takeNotes("y"), ElementsAre("first.zombify", "third.zombify"));
    }
    runIdleStep();
    EXPECT_THAT(PlainLetter::takeNotes(), testing::IsSupersetOf({"second.zombify", "doomed.delete"}));
}

TEST_F(Idle, DialogsAreManagedInReverseTreeOrderUnlessOneBlocks)
{
    PlainLetter* first = addWindow("first");
    auto* inner = new PlainLetter("inner", first);
    PlainLetter* last = addWindow("last");
    const auto manageAll = [&] {
        // The first window is asked for twice but managed once. Windows come last to first, yet a
        // parent comes before its child: last, first, inner.
        for (PlainLetter* dialog : {first, last, inner, first})
            letter->AddDialogToManage(dialog);
        letter->ExplicitCleanUp();
        return PlainLetter::takeNotes("manage");
    };
    EXPECT_THAT(manageAll(), ElementsAre("last.manage", "first.manage", "inner.manage"));

    inner->blockedDisplayMark = true;
    EXPECT_THAT(manageAll(), ElementsAre("inner.manage"));
    // The blocking dialog was managed alone and the others stayed queued. With the last window
    // gone, its request must vanish too, so only the first is managed now, without having been
    // asked for again.
    last->Destroy(1);
    letter->RemoveWindow(last);
    rig::settle();
    EXPECT_THAT(PlainLetter::takeNotes("manage"), ElementsAre("first.manage"));
}

TEST_F(Idle, ABlockingDisplayEndsTheBusyStateAndPutsTheRestOff)
{
    VYRDlgDialog& dialog = showDialog("Panel");
    bool answered = false;
    onOK(dialog, [&] {
        letter->AddDestroyObject(new PlainLetter("doomed"));
        fDisplayBlockedEntered = 1;
        x11::runUntil([&] { return answered; });
        fDisplayBlockedEntered = 0;
    });
    clickOK(dialog);
    // clickOK() is back although the callback still sits in runUntil(), as answered is not set
    // until further down. These checks therefore see the program in the middle of the callback: no
    // longer busy, and with the deletion still waiting.
    EXPECT_EQ(lastBusyTimestamp, NotBusy);
    EXPECT_FALSE(showsCursorOfItsOwn(dialog));
    EXPECT_THAT(PlainLetter::takeNotes(), IsEmpty());

    answered = true;
    rig::settle();
    EXPECT_THAT(PlainLetter::takeNotes(), ElementsAre("doomed.delete"));
}

TEST_F(Idle, ADialogMayBeDeletedFromItsOwnCallback)
{
    VYRDlgDialog& doomed = showDialog("Doomed");
    VYRDlgDialog& other = showDialog("Other");
    // The reference turns null when the shell dies, so it can be read after the dialog is gone,
    // which a plain Widget could not.
    const x11::WidgetRef shell = rig::shellOf(doomed);
    int answers = 0;
    onOK(doomed, [&] {
        delete &doomed;
        program->UpdateDisplay();
    });
    onOK(other, [&] { ++answers; });
    clickOK(doomed);
    // The second dialog proves that the loop and its callbacks survived the deletion.
    clickOK(other);
    EXPECT_EQ(shell.get(), nullptr);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(letter->windows(), ElementsAre(other.GetLetterObject()));
}

TEST_F(Idle, DestroyEndsTheLoopTheWindowsAndTheCaptureAndSavesTheSettings)
{
    VYRDlgDialog& dialog = showDialog("Panel");
    // Gives the dialog a position to save, which is looked for at the end in the settings files.
    user.moveWindow(dialog, 30, 30);
    const x11::WidgetRef shell = rig::shellOf(dialog);
    ASSERT_TRUE(VYRRecord::GetMain()->StartCapture((rig::scratchFolder() + "/capture").c_str()));
    onOK(dialog, [&] { program->Destroy(); });
    clickOK(dialog);

    EXPECT_TRUE(program->loopHasEnded);
    EXPECT_EQ(shell.get(), nullptr);
    EXPECT_EQ(Static, nullptr);
    EXPECT_FALSE(program->IsCapture());
    std::string saved;
    for (const auto& file : std::filesystem::recursive_directory_iterator(rig::scratchFolder())) {
        if (file.path().filename().string().starts_with("DialogPosition"))
            saved += rig::readFile(file.path());
    }
    EXPECT_THAT(saved, testing::HasSubstr("Panel.path"));
}

TEST_F(Idle, TheEndMayComeInTheMiddleOfACallback)
{
    VYRDlgDialog& dialog = showDialog("Panel");
    // Fetched beforehand, because the notification must still be readable in the callback after
    // Destroy() has ended the program.
    VYRNotification* ok = dialog.GetDiaOKNotification();
    onOK(dialog, [&] {
        program->Destroy();
        program->UpdateDisplay();
        EXPECT_STREQ(ok->IsA(), "VYRDlgDiaOKNotification");
    });
    clickOK(dialog);
    EXPECT_TRUE(program->loopHasEnded);
}

TEST_F(Idle, EveryWindowShowsTheWatchDuringACallbackOnly)
{
    VYRDlgDialog& dialog = showDialog("Panel");
    VYRDlgDialog& other = showDialog("Other");
    bool watched = false;
    // The cursors are compared inside the callback, since they are taken away again when it ends.
    onOK(dialog, [&] { watched = showsCursorOfItsOwn(dialog) && showsCursorOfItsOwn(other); });
    clickOK(dialog);
    EXPECT_TRUE(watched);
    EXPECT_FALSE(showsCursorOfItsOwn(other));
    EXPECT_EQ(lastBusyTimestamp, NotBusy);

    // This notes the busy time without showing the watch, so the missing cursor must not keep the
    // next idle step from clearing the time.
    letter->SetBusyTime();
    EXPECT_NE(lastBusyTimestamp, NotBusy);
    EXPECT_FALSE(showsCursorOfItsOwn(other));
    rig::settle();
    EXPECT_EQ(lastBusyTimestamp, NotBusy) << "keys would stay swallowed";
}

TEST_F(Idle, WindowsBehindAModalDialogShowTheNoEntryCursor)
{
    VYRDlgDialog& behind = showDialog("Behind");
    VYRDlgDialog& modal = showDialog("Modal", VYRDlgModal);
    // The helper tells only that the window has a cursor of its own, not which one.
    EXPECT_TRUE(showsCursorOfItsOwn(behind));
    EXPECT_FALSE(showsCursorOfItsOwn(modal));

    modal.SetVisibility(VYRDlgHide);
    rig::settle();
    EXPECT_FALSE(showsCursorOfItsOwn(behind));
}

TEST_F(Idle, UpdateDisplayAppliesChangesAtOnceExceptForABusyMdiClick)
{
    addWindow("window");
    // While this is set, UpdateDisplay() must leave the window's update undone. After it is
    // cleared, one call does the update and ends the busy state.
    DispatchButtonPressByPLE = 1;
    program->UpdateDisplay();
    EXPECT_THAT(PlainLetter::takeNotes(), IsEmpty());

    DispatchButtonPressByPLE = 0;
    program->SetBusyCursor();
    program->UpdateDisplay();
    EXPECT_THAT(PlainLetter::takeNotes(), ElementsAre("window.update" + std::to_string(Dirty::Cursor)));
    EXPECT_EQ(lastBusyTimestamp, NotBusy);
}

TEST_F(Idle, Button3IsGrabbedExceptWhileBusy)
{
    const Widget area = showPlain(xmDrawingAreaWidgetClass);
    // Two clients cannot grab the same button on one window.
    const auto isGrabbed = [window = XtWindow(area)] {
        XSync(VYRDialogDisplay, False);
        // The error handler is a plain function pointer and can capture nothing, so the result has
        // to be static.
        static bool refused;
        refused = false;
        const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) -> int { return refused = true; });
        XGrabButton(rig::observer(), Button3, 0, window, False, 0, GrabModeAsync, GrabModeAsync, None, None);
        XUngrabButton(rig::observer(), Button3, 0, window);
        // Errors arrive asynchronously. The round trip brings in a refusal of the grab while the
        // handler that notes it is still installed.
        XSync(rig::observer(), False);
        XSetErrorHandler(previous);
        return refused;
    };
    registerGrabWindow(area);
    runIdleStep();
    EXPECT_TRUE(isGrabbed());
    program->SetBusyCursor();
    EXPECT_FALSE(isGrabbed());
    rig::settle();
    EXPECT_TRUE(isGrabbed());

    // The area is still registered for the grab, and turning busy must cope with its having been
    // destroyed.
    XtDestroyWidget(area);
    program->SetBusyCursor();
}

TEST_F(Idle, AChangeOfUnitUpdatesEveryWindowAtOnce)
{
    addWindow("window");
    EXPECT_EQ(program->GetMagnitudeCurrentUnit(VYRDlgUnits::Length), VYRDlgUnits::Meter);
    program->SetMagnitudeCurrentUnit(VYRDlgUnits::Length, VYRDlgUnits::Millimeter);
    // No settle() comes before this check, because the update has to happen within the call
    // itself.
    EXPECT_THAT(PlainLetter::takeNotes(), ElementsAre("window.update1"));
    EXPECT_EQ(program->GetMagnitudeCurrentUnit(VYRDlgUnits::Length), VYRDlgUnits::Millimeter);

    program->SetMagnitudeCurrentUnit(VYRDlgUnits::Scalar, VYRDlgUnits::Percentage);
    // Throws away the notes of the change above, so that the last check speaks for the unknown
    // magnitudes alone.
    PlainLetter::takeNotes();
    // For both of these the setter changes nothing and updates no window, and the getter answers
    // 120 whatever was passed in.
    for (const auto unknown : {VYRDlgUnits::NoMagnitude, VYRDlgUnits::MagnitudeCount}) {
        program->SetMagnitudeCurrentUnit(unknown, VYRDlgUnits::Meter);
        EXPECT_EQ(program->GetMagnitudeCurrentUnit(unknown), 120);
    }
    EXPECT_THAT(PlainLetter::takeNotes(), IsEmpty());
}

} // namespace
