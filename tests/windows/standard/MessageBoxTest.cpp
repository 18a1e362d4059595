/*
 * Drives message boxes with simulated clicks and keys, and checks which answer or notification
 * each button, key or closing of the window gives. The fixture's block starts a blocking display
 * and returns while it is up; press then ends it, and the result is read from answer. A box shown
 * without blocking is judged by its notifications instead. When the father cannot carry the box, a
 * widget named foo asks in its place, and the helpers accept that widget as well as a box. The
 * remaining tests end a display by deletion, nest displays or replay recorded answers.
 */
#include "rig/DialogTest.h"

#include "VYRDlgNotify.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgServices.h"
#include "VYRMsgCatalog.h"
#include "application/SharedState.h"
#include "windows/l_VYRDlgNotify.h"
#include "x11/Timer.h"

using namespace rig;

namespace {

// Lies outside the answers 0 to 7 that the tests expect, where 0 means that the display ended
// without any answer.
constexpr int waiting = -1;

class MessageBox : public DialogTest {
protected:
    VYRDlgNotify& make(unsigned long style, VYRDialog* father = nullptr)
    {
        return father ? *new VYRDlgNotify(father, "box", style) : *new VYRDlgNotify(&application(), "box", style);
    }

    void block(VYRDlgNotify& box, const VYRUnicodeString& message = "Save the changes to bracket.part?")
    {
        answer = waiting;
        // The message is copied because the display goes on after block has returned, when a
        // temporary argument is gone. The box is held by reference, so it has to outlive this
        // call.
        startBlocking([this, &box, message] { answer = box.DisplayBlocked(message, "Close the model"); });
    }

    void press(Thing box, const std::string& label)
    {
        const Widget button = findLabelled(box, label);
        ASSERT_TRUE(button) << label;
        user.click(button);
    }

    // The three widgets keep the names OK, Cancel and Help whatever titles they bear, so an Abort,
    // Retry, Ignore box fills all three slots in that order. Slots that the style does not use are
    // unmanaged and left out.
    static Names labelsOf(Thing box)
    {
        Names labels;
        for (const char* name : {"OK", "Cancel", "Help"})
            if (XtIsManaged(find(box, name)))
                labels.push_back(textOf(find(box, name)));
        return labels;
    }

    static l_VYRDlgNotify& letter(VYRDlgNotify& box) { return static_cast<l_VYRDlgNotify&>(*box.GetLetterObject()); }

    int answer = waiting;
};

TEST_F(MessageBox, EachButtonAnswersWhenBlockedAndNotifiesOtherwise)
{
    // Labels, notifications and answers run in parallel, one entry for each button, and closing is
    // the index of the button that closing the window stands for. For Abort, Retry, Ignore it is
    // 2, so closing answers 7 and sends NfyIgnore. Without a button set it is 0: closing counts as
    // OK even if there is a Cancel button.
    const struct {
        unsigned long style;
        Names labels, notifications;
        std::vector<int> answers;
        int closing;
    } cases[] = {
        {VYRDlgNfyAbortRetryIgnore | VYRDlgNfyError,
         {"Abort", "Retry", "Ignore"},
         {"NfyAbort", "NfyRetry", "NfyIgnore"},
         {6, 5, 7},
         2},
        {VYRDlgNfyOK | VYRDlgNfyYesNo | VYRDlgHelpButton, {"OK"}, {"NfyOK"}, {1}, 0},
        {VYRDlgNfyOKCancel | VYRDlgModal, {"OK", "Cancel"}, {"NfyOK", "NfyCancel"}, {1, 2}, 1},
        {VYRDlgNfyRetryCancel | VYRDlgNfyWarning, {"Retry", "Cancel"}, {"NfyRetry", "NfyCancel"}, {5, 2}, 1},
        {VYRDlgNfyYesNo, {"Yes", "No"}, {"NfyYes", "NfyNo"}, {3, 4}, 1},
        {VYRDlgNfyYesNoCancel, {"Yes", "No", "Cancel"}, {"NfyYes", "NfyNo", "NfyCancel"}, {3, 4, 2}, 2},
        {0, {"OK"}, {"DiaOK"}, {1}, 0},
        {VYRDlgNfyQuestion | VYRDlgHelpButton,
         {"OK", "Cancel", "Help"},
         {"DiaOK", "DiaCANCEL", "DiaHELP"},
         {1, 2, 3},
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.style);
        VYRDlgNotify& box = make(each.style);
        for (std::size_t i = 0; i < each.labels.size(); ++i) {
            block(box);
            ASSERT_EQ(labelsOf(box), each.labels);
            press(box, each.labels[i]);
            EXPECT_EQ(answer, each.answers[i]);
            EXPECT_FALSE(isShown(box));
        }
        block(box);
        user.closeWindow(box);
        EXPECT_EQ(answer, each.answers[each.closing]);
        EXPECT_EQ(sentBy(box), Names{});

        // Shown without blocking, the box stays up through all the presses and sends a
        // notification for each, whereas the blocking displays above sent none.
        show(box);
        for (const std::string& label : each.labels)
            press(box, label);
        EXPECT_EQ(sentBy(box), each.notifications);
        user.closeWindow(box);
        // Holds only the closing notification, because the earlier sentBy already took the others
        // out.
        EXPECT_EQ(sentBy(box), Names{each.notifications[each.closing]});
        delete &box;
    }
}

TEST_F(MessageBox, ALongMessageIsWrappedAndBlocksTheOtherWindows)
{
    auto& button = show<VYRDlgPushButton>();
    VYRDlgNotify& box = make(VYRDlgNfyWarning | VYRDlgNfyOKCancel, &button);
    box.SetRectPosition(300, 700);
    std::string message;
    // The sentence has 33 characters, so 13 rounds give 429, enough to need wrapping at about half
    // the screen's width.
    while (message.size() < 400)
        message += "The mesh has distorted elements. ";

    EXPECT_FALSE(VYRDlgAModalWindowIsDisplayed());
    block(box, message);
    screenshot("message");
    EXPECT_TRUE(VYRDlgAModalWindowIsDisplayed());
    const int halfScreen = DisplayWidth(display(), 0) / 2;
    EXPECT_NEAR(areaOf(find(box, "Message")).width, halfScreen, halfScreen / 10);
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{});

    press(box, "OK");
    EXPECT_FALSE(VYRDlgAModalWindowIsDisplayed());
    user.activate(button);
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{"PushBActivate"});
}

TEST_F(MessageBox, KeysPressOnlyTheButtonsThatTheyMean)
{
    // A key works only if the box has a button of that meaning. F1 does nothing to Abort, Retry,
    // Ignore although Ignore sits in the Help slot, while Escape answers 4 for Yes and No because
    // No takes the part of Cancel.
    const struct {
        unsigned long style;
        const char* key;
        int answer;
    } cases[] = {
        {VYRDlgNfyOK, "Escape", waiting},    {VYRDlgNfyYesNo, "F1", waiting},
        {VYRDlgNfyYesNo, "Escape", 4},       {VYRDlgNfyAbortRetryIgnore, "F1", waiting},
        {VYRDlgNfyYesNoCancel, "Escape", 2}, {VYRDlgNfyYesNo, "Return", 3},
        {VYRDlgHelpButton, "F1", 3},         {VYRDlgNfyQuestion, "Escape", 2},
    };
    for (const auto& each : cases) {
        VYRDlgNotify& box = make(each.style);
        block(box);
        user.key(each.key);
        EXPECT_EQ(answer, each.answer) << each.key << " in " << each.style;
        // A key without effect leaves the display blocking, so it is ended here; otherwise the
        // next case would be nested in it.
        if (answer == waiting)
            user.closeWindow(box);
    }
}

TEST_F(MessageBox, AStandInAsksTheSameQuestionWhenTheFatherCannot)
{
    auto& hidden = *new VYRDlgDialog(&application(), "hidden");
    auto& unbuilt = *new VYRDlgPushButton(&hidden, "unbuilt");
    for (VYRDialog* father : std::initializer_list<VYRDialog*>{&hidden, &unbuilt}) {
        VYRDlgNotify& box = make(VYRDlgNfyQuestion, father);
        box.SetOKTitle("Remesh");
        block(box);
        const Widget standIn = find(l_VYRDialog::GetApplicationWidget(), "foo");
        ASSERT_TRUE(standIn);
        EXPECT_EQ(labelsOf(standIn), (Names{"Remesh", "Cancel"}));
        press(standIn, "Cancel");
        EXPECT_EQ(answer, 2);
        EXPECT_FALSE(find(l_VYRDialog::GetApplicationWidget(), "foo"));
    }
}

TEST_F(MessageBox, AQuestionAboutAControlOfAHiddenWindowIsSeen)
{
    auto& button = show<VYRDlgPushButton>();
    const std::pair<const char*, std::function<void()>> hidings[] = {
        {"hidden", [&] { dialog().SetVisibility(VYRDlgHide); }},
        {"iconified", [&] { user.iconify(dialog()); }},
    };
    for (const auto& [how, hide] : hidings) {
        SCOPED_TRACE(how);
        // The round before left the window hidden, so it is shown again before the next way of
        // hiding it.
        show(dialog());
        hide();
        settle();
        VYRDlgNotify& box = make(VYRDlgNfyYesNo, &button);
        block(box);
        const Widget standIn = find(l_VYRDialog::GetApplicationWidget(), "foo");
        const Thing asking = standIn ? Thing(standIn) : Thing(box);
        screenshot(std::string("question-") + how);
        EXPECT_TRUE(isShown(asking));
        press(asking, "Yes");
        EXPECT_EQ(answer, 3);
    }
}

TEST_F(MessageBox, TheProgramCanEndABlockingDisplay)
{
    auto& button = show<VYRDlgPushButton>();
    VYRDlgNotify& box = make(VYRDlgNfyYesNoCancel, &dialog());
    // The same box serves every round, so its deletion has to come last. Ending with the first
    // button gives the answer of Yes, 3; hiding or deleting gives 0.
    const std::pair<std::function<void()>, int> endings[] = {
        {[&] { EXPECT_TRUE(letter(box).endWithFirstButton()); }, 3},
        {[&] { box.SetVisibility(VYRDlgHide); }, 0},
        {[&] { delete &box; }, 0},
    };
    for (const auto& [ending, expected] : endings) {
        block(box);
        x11::Timer timer;
        timer.start(std::chrono::milliseconds(1), ending);
        EXPECT_TRUE(eventually([&] { return answer != waiting; }));
        settle();
        EXPECT_EQ(answer, expected);
        EXPECT_FALSE(VYRDlgAModalWindowIsDisplayed());
    }
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{"PushBActivate"});
}

/// Also when a stand-in asks in the place of a hidden window: it must not outlive the box it asks for.
TEST_F(MessageBox, AQuestionEndsWithoutAnAnswerWhenItsWindowIsDeleted)
{
    auto& button = show<VYRDlgPushButton>();
    const struct {
        bool aboutAControl, windowShown;
    } cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    for (const auto& [aboutAControl, windowShown] : cases) {
        SCOPED_TRACE(std::string(aboutAControl ? "control" : "window") + (windowShown ? " shown" : " hidden"));
        auto* window = new VYRDlgDialog(&application(), "owner");
        if (windowShown)
            show(*window);
        VYRDialog* father = aboutAControl ? new VYRDlgPushButton(window, "remesh") : static_cast<VYRDialog*>(window);
        VYRDlgNotify& box = make(VYRDlgNfyInformation | VYRDlgNfyOK, father);
        block(box);
        const Widget asking = windowShown ? nullptr : find(l_VYRDialog::GetApplicationWidget(), "foo");
        EXPECT_EQ(!asking, windowShown);
        x11::Timer timer;
        timer.start(std::chrono::milliseconds(1), [window] { delete window; });
        EXPECT_TRUE(eventually([&] { return answer != waiting; }));
        settle();
        EXPECT_EQ(answer, 0);
        EXPECT_FALSE(VYRDlgAModalWindowIsDisplayed());
        EXPECT_FALSE(find(l_VYRDialog::GetApplicationWidget(), "foo"));
        user.click(button);
        EXPECT_EQ(sentBy(button), Names{"PushBActivate"});
    }
}

/// The window under a blocked box may go from the box's own notification as it comes up, and the box must not wait on.
TEST_F(MessageBox, AQuestionEndsWhenItsWindowIsDeletedAsItComesUp)
{
    auto& button = show<VYRDlgPushButton>();
    // The weak pointers turn false once their objects are deleted, which lets the checks below ask
    // about father and box without touching freed memory.
    const VYRWeak<VYRDlgDialog> father = new VYRDlgDialog(&application(), "father", VYRDlgNoButtons);
    show(*father.get());
    const VYRWeak<VYRDlgNotify> box = &make(VYRDlgNfyInformation | VYRDlgNfyOK, father.get());
    // The callback deletes the father, and the box with it, while DisplayBlocked is still bringing
    // the box up. The display must then return 0 instead of waiting for a box that is gone. The
    // test on father keeps a later visibility notification from deleting twice.
    box->AddAnalyseNotificationCB(box.get(), box->GetVisibilityNotification(), [&](VYRCommand*, VYRNotification*) {
        if (father)
            delete father.get();
    });
    answer = waiting;
    startBlocking([&] { answer = box->DisplayBlocked("The span is too long.", "Check"); });
    EXPECT_TRUE(eventually([&] { return answer != waiting; }));
    settle();
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(father);
    EXPECT_FALSE(box);
    EXPECT_FALSE(VYRDlgAModalWindowIsDisplayed());
    user.click(button);
    EXPECT_EQ(sentBy(button), Names{"PushBActivate"});
}

TEST_F(MessageBox, QuestionsNestButWarningsDoNot)
{
    VYRDlgNotify& outer = make(VYRDlgNfyYesNo);
    VYRDlgNotify& inner = make(VYRDlgNfyYesNo | VYRDlgNfyQuestion);
    VYRDlgNotify& warning = make(VYRDlgNfyYesNo | VYRDlgNfyWarning);
    VYRDlgNotify& easy = make(VYRDlgNfyEasyWarning);
    outer.SetRectPosition(100, 100);
    inner.SetRectPosition(600, 600);
    block(easy);
    EXPECT_EQ(answer, 1);

    int outerAnswer = waiting;
    startBlocking([&] { outerAnswer = outer.DisplayBlocked("Outer", "Outer"); });
    // Comes while outer is blocking, so it is not asked at all and answers 1, though its own
    // buttons would answer 3 or 4. The easy warning above gets its 1 even with nothing else open.
    block(warning);
    EXPECT_EQ(answer, 1);
    block(inner);
    // Closing the outer box has no effect while the inner one is up: outerAnswer is still waiting
    // after the inner Yes, and the count of blocking displays falls to 1, not 0.
    user.closeWindow(outer);
    press(inner, "Yes");
    EXPECT_EQ(answer, 3);
    EXPECT_FALSE(isShown(inner));
    EXPECT_EQ(outerAnswer, waiting);
    EXPECT_EQ(fDisplayBlockedEntered, 1);
    press(outer, "No");
    EXPECT_EQ(outerAnswer, 4);
}

TEST_F(MessageBox, CatalogTextsWinAndGoToTheErrorLog)
{
    writeFile("catalogs/Solver.msg.json", R"({"Ask.Text": "From the catalog", "Ask.BOK": "Go on"})");
    const std::string log = scratchFolder() + "/log";
    const auto body = [&] {
        VYRDlgNotify& box = make(VYRDlgNfyQuestion);
        box.AddResourcePath(VYRString("Solver"), "Ask");
        // This title must not show: the catalog has no entry for Cancel, yet the button keeps its
        // usual label.
        box.SetCANCELTitle("Ignored");
        block(box);
        EXPECT_EQ(textOf(find(box, "Message")), "From the catalog");
        EXPECT_EQ(labelsOf(box), (Names{"Go on", "Cancel"}));
        press(box, "Go on");
    };
    EXPECT_SUCCEEDS(inNewProcess(body, {{"VYRMsgCatalogPath", scratchFolder() + "/catalogs"}, {"VYR_ERROR_LOG", log}}));
    EXPECT_NE(readFile(log).find("From the catalog"), std::string::npos);
}

TEST_F(MessageBox, InStartModeOnlyAQuestionWaits)
{
    const auto body = [&] {
        // Answers 1 without a press in start mode, while the Yes and No box below still waits for
        // one.
        block(make(VYRDlgNfyOK));
        EXPECT_EQ(answer, 1);
        VYRDlgNotify& question = make(VYRDlgNfyYesNo);
        block(question);
        press(question, "No");
        EXPECT_EQ(answer, 4);
    };
    const Outcome outcome = inNewProcess(body, {{"VYR_START_MODE", "1"}});
    EXPECT_SUCCEEDS(outcome);
    EXPECT_NE(outcome.output.find("> VYRDlgNfyOK && VYRApplicationStartMode <"), std::string::npos);
}

TEST_F(MessageBox, AnswersAreReplayedWithoutInput)
{
    std::vector<int> answers;
    VYRDlgNotify* box = nullptr;
    VYRDlgPushButton* button = nullptr;
    const auto build = [&] {
        button = &show<VYRDlgPushButton>();
        box = &make(VYRDlgNfyYesNoCancel, new VYRDlgDialog(&application(), "neverShown"));
        // One click runs three blocking displays in a row, and the capture ends them with No, Yes
        // and a closed window, which gives 4, 3 and 2. The replay repeats this from the record
        // with no clicks of its own.
        on(*button, button->GetPushBActivateNotification(), [&] {
            for (int round = 0; round < 3; ++round)
                answers.push_back(box->DisplayBlocked("Save?", "Close"));
        });
    };
    const auto check = [&] { EXPECT_EQ(answers, (std::vector{4, 3, 2})); };
    capture([&] {
        build();
        user.click(*button);
        press(*box, "No");
        press(*box, "Yes");
        user.closeWindow(*box);
        check();
    });

    // Set after the capture, so that the trace checked below comes from the replay.
    l_VYRDialog::record_trace = '2';
    const Outcome outcome = replay(build, check);
    EXPECT_SUCCEEDS(outcome);
    EXPECT_NE(outcome.output.find("/Notification/ VYRDlgNfyNoNotification\n"
                                  "/REPLAY/ RestoreState                      _response= 2\n"
                                  "/RECORD/REPLAY VYRDlgNotify::DisplayBlocked Afterloop X\n"),
              std::string::npos)
        << outcome.output;
}

} // namespace
