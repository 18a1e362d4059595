/*
 * Checks the status bar of a window: its messages and layout, and the power input line that
 * mirrors the fields of a linked panel. Most tests call build(), which must switch the line on
 * before the window is shown, and then openPanel(), whose dialog the line takes over. Text then
 * goes both ways: typing in the line fills the fields, typing in the fields rewrites the line, and
 * Enter commits the values and confirms the panel. The tests tell what a field displays from what
 * its object holds, since the two differ until a commit.
 */
#include "MDITest.h"

#include "VYRDlgLabel.h"
#include "VYRDlgProgress.h"
#include "VYRDlgSpinner.h"
#include "VYRDlgToolBar.h"

namespace {

// Plain pointers into a dialog that its window owns; they are not to be used once the dialog is
// deleted.
struct Panel {
    VYRDlgDialog* dialog;
    VYRDlgEditor *width, *height;

    // What the widgets display, which follows the line at each valid keystroke.
    Names shown() const { return {textOf(width), textOf(height)}; }
    // What the editor objects hold, which typing in the line changes only with Enter.
    Names committed() const { return {width->GetText().str(), height->GetText().str()}; }
};

class StatusBar : public MDITest {
protected:
    // The locale decides the separator of the line, a comma here, so it is set before a test
    // creates the application.
    void SetUp() override { setenv("LANG", "C.UTF-8", 1); }

    void build(unsigned long style = VYRDlgGridLayout)
    {
        window = new VYRDlgDocument(&application(), "Doc", style);
        window->SetRectDimensions(100, 500, 300, 800);
        bar = new VYRDlgStatusBar(window, "status");
        bar->SetPowerInputMode(1);
        bar->SetDefaultPowerInputLabel("Command");
        show(*window);
    }

    Panel openPanel(const char* name = "Size", const char* first = "Width",
                    unsigned long buttons = VYRDlgOKButton | VYRDlgCancelButton)
    {
        auto& dialog = *new VYRDlgDialog(window, name, VYRDlgGridLayout | VYRDlgPowerInputLink | buttons);
        dialog.SetRectPosition(200, 100);
        const Panel panel{&dialog, &place<VYRDlgEditor>(dialog, first, 0, 0),
                          &place<VYRDlgEditor>(dialog, "Height", 1, 0)};
        show(dialog);
        sentBy(dialog);
        return panel;
    }

    // The pieces are named after the bar, so every bar in these tests has to be called "status".
    Widget piece(const std::string& suffix) { return find(bar, "status" + suffix); }
    Widget line() { return piece("PowerInputText"); }
    Names reads() { return {textOf(piece("PowerInputLabel")), textOf(line())}; }
    // Compares the raw pixel, which presumes a display whose pixels are plain 0xRRGGBB values.
    bool isRed() { return x11::get<Pixel>(line(), XmNforeground) == 0xC40000; }

    void retype(Thing field, const std::string& text)
    {
        user.click(field.widget);
        user.key("End");
        // One backspace for each byte, not each character: "é" gets two. The surplus does no harm,
        // as the cursor is then at the start of the field.
        user.type(std::string(textOf(field).size(), '\b') + text);
    }

    VYRDlgStatusBar* bar = nullptr;
};

TEST_F(StatusBar, ShowsMessagesHelpAndWarnings)
{
    // There is no bar yet to take this text. It must do no harm, and the bar shows the later
    // "Ready".
    document().SetStatusBarText("Too early");
    bar = new VYRDlgStatusBar(window, "status");
    window->SetStatusBarText("Ready");
    auto& child = newChild("child");
    viewOf(child).SetHelp("Turns the model");
    open(child);
    const Widget message = piece("Label"), button = piece("EasyWarningButton");
    EXPECT_EQ(window->GetStatusBar(), bar);
    EXPECT_EQ(textOf(message), "Ready");

    user.moveTo(viewOf(child));
    EXPECT_EQ(textOf(message), "Turns the model");
    // Outside the window, whose corner is at 100,100, so the help of the view gives way to the
    // lasting text.
    user.moveTo(Point{5, 5});
    EXPECT_EQ(textOf(message), "Ready");
    child.SetStatusBarTemporaryText(std::string(300, 'x'));
    settle();
    // A long text makes the label wider than the bar instead of being shortened.
    EXPECT_GT(areaOf(message).width, areaOf(bar).width);
    // An empty temporary text uncovers the lasting one, whereas an empty lasting text, below, is
    // displayed as a single space.
    child.SetStatusBarTemporaryText("");
    EXPECT_EQ(textOf(message), "Ready");
    child.SetStatusBarText("");
    EXPECT_EQ(textOf(message), " ");

    EXPECT_FALSE(XtIsSensitive(button));
    theApplication()->SetEasyWarning("Mesh too coarse", "");
    settle();
    EXPECT_LT(std::abs(popupArea().right() - workArea().right()), 20);
    // A click elsewhere takes the warning away, and the button, now sensitive, brings it back.
    user.click(viewOf(child));
    EXPECT_EQ(popupText(), "(none)");
    user.click(button);
    EXPECT_EQ(popupText(), "Mesh too coarse");

    // Too late for widgets, and harmless.
    bar->SetPowerInputMode(1);
    bar->SetPowerInputText("text");
    // The panel asks for a line that this bar never got, and has to appear all the same.
    EXPECT_TRUE(isShown(openPanel().dialog));
}

TEST_F(StatusBar, SpansTheWindowWithItsControlsAtTheRight)
{
    build();
    new VYRDlgPushButton(new VYRDlgToolBar(window, "top", VYRDlgDockTop), "Open");
    new VYRDlgPushButton(new VYRDlgToolBar(window, "left", VYRDlgDockLeft), "Line");
    auto& progress = *new VYRDlgProgress(bar, "progress");
    auto& group = *new VYRDlgFrame(bar, "group", VYRDlgGridLayout);
    auto& stop = place<VYRDlgPushButton>(group, "Stop", 0, 0);
    window->SetStatusBarText("Solving");
    settle();
    // From the right edge leftwards come group, progress and the bar's own frame, without gaps.
    // The last control added lies furthest right.
    const auto expectLaidOut = [&] {
        const Area whole = areaOf(window), strip = areaOf(bar);
        EXPECT_EQ(strip, (Area{whole.x, whole.bottom() - strip.height, whole.width, strip.height}));
        EXPECT_LE(workArea().bottom(), strip.y);
        EXPECT_EQ(areaOf(group).right(), strip.right());
        EXPECT_EQ(areaOf(progress).right(), areaOf(group).x);
        EXPECT_TRUE(strip.contains(areaOf(stop)));
        EXPECT_TRUE(areaOf(piece("Frame")).contains(areaOf(piece("EasyWarningButton"))));
        EXPECT_EQ(areaOf(piece("Frame")).right(), areaOf(progress).x);
    };
    expectLaidOut();
    screenshot("status-bar");
    user.resizeWindow(window, -200, 50);
    expectLaidOut();
    // Together 600 narrower than at the start, which leaves no room for the frame: it is hidden
    // and not squeezed. The 600 added next restore the first width and with it the whole layout.
    user.resizeWindow(window, -400, 0);
    EXPECT_FALSE(isShown(piece("Frame")));
    user.resizeWindow(window, 600, 0);
    expectLaidOut();
    delete &progress;
    settle();
    EXPECT_EQ(areaOf(piece("Frame")).right(), areaOf(group).x);

    const int withBar = workArea().height;
    bar->SetVisibility(VYRDlgHide);
    settle();
    EXPECT_GT(workArea().height, withBar);
    show(*bar);
    EXPECT_EQ(workArea().height, withBar);

    const Panel panel = openPanel();
    // The new bar is created while the old one still exists, and the old one is deleted last. Its
    // destructor must not take the window's status bar away from its successor.
    VYRDlgStatusBar* replaced = std::exchange(bar, new VYRDlgStatusBar(window, "status"));
    delete panel.dialog;
    delete replaced;
    settle();
    EXPECT_EQ(window->GetStatusBar(), bar);
    EXPECT_EQ(areaOf(bar).bottom(), areaOf(window).bottom());
    delete bar;
    settle();
    EXPECT_GE(workArea().bottom(), areaOf(window).bottom() - 1);
}

TEST_F(StatusBar, MakesRoomForAControlWhoseTitleChangesItsWidth)
{
    build();
    auto& state = *new VYRDlgLabel(bar, "state");
    auto& verdict = *new VYRDlgLabel(bar, "verdict");
    state.SetTitle("Idle");
    verdict.SetTitle("Check passed");
    settle();
    // One title longer than "Idle" and then a short one, so the control has to grow and to shrink.
    // The frame at the left gives or takes the difference, and the right edges stay put.
    for (const char* title : {"Solving load case 12 of 40", "Done"}) {
        state.SetTitle(title);
        settle();
        EXPECT_EQ(areaOf(verdict).right(), areaOf(bar).right()) << title;
        EXPECT_EQ(areaOf(state).right(), areaOf(verdict).x) << title;
        EXPECT_EQ(areaOf(piece("Frame")).right(), areaOf(state).x) << title;
    }
}

TEST_F(StatusBar, LiesAtTheBottomOfADialogBox)
{
    auto& button = add<VYRDlgPushButton>(0, "A button that gives the dialog its width");
    dialog().SetGridColumnResizable(0, 1);
    bar = new VYRDlgStatusBar(&dialog(), "status");
    settle();
    user.resizeWindow(dialog(), 100, 0);
    screenshot("dialog-bar");
    EXPECT_GE(areaOf(bar).y, areaOf(button).bottom());
    EXPECT_TRUE(areaOf(dialog()).contains(areaOf(bar)));
    // The dialog was made wider than its button, so the warning button lies beyond it only if the
    // bar spans the dialog.
    EXPECT_GT(areaOf(piece("EasyWarningButton")).x, areaOf(button).right());

    const int withBar = areaOf(dialog()).height;
    delete bar;
    settle();
    EXPECT_LT(areaOf(dialog()).height, withBar);
}

TEST_F(StatusBar, TheLineFillsTheFieldsAndEnterCommits)
{
    build();
    EXPECT_EQ(reads(), (Names{"Command", ""}));
    EXPECT_FALSE(XtIsSensitive(piece("PowerInputButton")));
    const Panel panel = openPanel();
    // Two empty fields give one separator and nothing around it.
    EXPECT_EQ(reads(), (Names{"Width,Height", ","}));

    retype(line(), "10,20");
    EXPECT_EQ(panel.shown(), (Names{"10", "20"}));
    EXPECT_FALSE(isRed());
    // A third value for two fields: the line turns red and the fields keep the last valid values.
    user.type(",3");
    EXPECT_TRUE(isRed());
    EXPECT_EQ(panel.shown(), (Names{"10", "20"}));
    screenshot("power-input");

    // Quotes keep a separator inside a value, so this is two values, é,b and 20, and not three.
    retype(line(), "\"é,b\",20\n");
    EXPECT_EQ(panel.committed(), (Names{"é,b", "20"}));
    // Enter alone makes the bar send this; the line typed above without it has added nothing to
    // the list.
    EXPECT_EQ(sentBy(*bar), Names{"EditModify"});
    EXPECT_EQ(sentBy(*panel.dialog), Names{"DiaOK"});
    EXPECT_EQ(textOf(line()), "");

    panel.dialog->SetOKSensitivity(VYRDlgDisable);
    user.type("1,2\n");
    // With OK disabled the panel is not confirmed, yet its fields do take 1 and 2, as the last
    // expectation shows.
    EXPECT_EQ(sentBy(*panel.dialog), Names{});
    // Setting the state during the notification refuses the line, so 3 and 4 are not committed and
    // the fields keep 1 and 2.
    on(*bar, bar->GetEditModifyNotification(), [this] { bar->SetPowerInputState(1); });
    user.type("3,4\n");
    EXPECT_EQ(panel.committed(), (Names{"1", "2"}));
}

TEST_F(StatusBar, CommitsValuesWithUnitsInsideThePanelsTransaction)
{
    struct Point : VYRDlgDialog {
        using VYRDlgDialog::VYRDlgDialog;
        // Returns a reference, so the label has to live as long as the dialog and is a member.
        const VYRUnicodeString& BuildPowerInputLabel() override { return label; }
        void PowerInputBeginTransaction() override { seen.push_back(x->GetValue()); }
        void PowerInputEndTransaction() override { seen.push_back(x->GetValue()); }

        VYRUnicodeString label = "Point";
        // Here the editor itself carries the link, not the dialog.
        VYRDlgEditor* x = new VYRDlgEditor(this, "X", VYRDlgEditorDouble | VYRDlgPowerInputLink);
        std::vector<double> seen;
    };
    build();
    auto& point = *new Point(window, "point");
    point.SetRectPosition(200, 100);
    point.x->SetUnit(VYRDlgUnits::Millimeter);
    show(point);
    EXPECT_EQ(reads(), (Names{"Point", "0 mm"}));
    retype(line(), "250\n");
    // The value is noted before and after the commit, which therefore happens between the two
    // calls. A number without a unit counts in the field's unit, and GetValue() answers in metres:
    // 250 mm is 0.25.
    EXPECT_EQ(point.seen, (std::vector{0.0, 0.25}));
    EXPECT_EQ(textOf(line()), "");
}

TEST_F(StatusBar, TheLineFollowsTheFieldsAndThePanel)
{
    // German writes decimals with a comma, so the line separates its values with a semicolon.
    setenv("LANG", "de_DE.UTF-8", 1);
    build();
    const Panel a = openPanel("A", "Length");
    auto& spinner = place<VYRDlgSpinner>(*a.dialog, "Count", 2, 0, VYRDlgSpinnerEditable);
    settle();
    retype(a.width, "12");
    retype(spinner, "3");
    EXPECT_EQ(reads(), (Names{"Length;Height;Count", "12;;3"}));

    const Panel b = openPanel("B", "Radius");
    b.dialog->SetRectPosition(600, 100);
    EXPECT_EQ(reads(), (Names{"Radius;Height", ";"}));
    retype(line(), "5");
    // This panel no longer owns the line, so its field changes without touching the "5" typed for
    // the other. The dialog deleted next has no link and must not disturb the line either.
    retype(a.height, "7");
    delete new VYRDlgDialog(window, "unrelated");
    EXPECT_EQ(textOf(line()), "5");

    show(*a.dialog);
    // Shown again, the panel takes the line back, which is composed afresh from the fields: it has
    // the 7 typed meanwhile, and the spinner's 3 in its full format.
    EXPECT_EQ(reads(), (Names{"Length;Height;Count", "12;7;3.000000"}));
    EXPECT_FALSE(isRed());
    // A disabled field leaves both the label and the values, just as a deleted one does below.
    a.height->SetSensitivity(VYRDlgDisable);
    settle();
    EXPECT_EQ(reads(), (Names{"Length;Count", "12;3.000000"}));
    delete &spinner;
    settle();
    EXPECT_EQ(reads(), (Names{"Length", "12"}));

    // Deleted first although it is not the one in the line; with the second panel gone too, the
    // default label returns.
    delete b.dialog;
    delete a.dialog;
    settle();
    EXPECT_EQ(reads(), (Names{"Command", ""}));
    EXPECT_FALSE(XtIsSensitive(piece("PowerInputButton")));
}

// As a program does at its start: nothing is built yet when the panel asks for the line.
TEST_F(StatusBar, APanelShownWithTheWindowFeedsTheLine)
{
    window = new VYRDlgDocument(&application(), "Doc", VYRDlgGridLayout);
    window->SetRectDimensions(100, 500, 300, 800);
    bar = new VYRDlgStatusBar(window, "status");
    bar->SetPowerInputMode(1);
    bar->SetDefaultPowerInputLabel("Command");
    auto& dialog = *new VYRDlgDialog(window, "Size", VYRDlgGridLayout | VYRDlgPowerInputLink | VYRDlgOKButton);
    dialog.SetRectPosition(200, 100);
    const Panel panel{&dialog, &place<VYRDlgEditor>(dialog, "Width", 0, 0),
                      &place<VYRDlgEditor>(dialog, "Height", 1, 0)};
    // Set while there is no line to tell, so the line has to read the fields once it exists.
    panel.width->SetText("4");
    window->SetVisibility(VYRDlgShow);
    dialog.SetVisibility(VYRDlgShow);
    // Events are handled only after both windows were asked to appear, which leaves the order of
    // building to the toolkit.
    settle();

    EXPECT_EQ(reads(), (Names{"Width,Height", "4,"}));
    EXPECT_TRUE(XtIsSensitive(piece("PowerInputButton")));
    retype(line(), "10,20\n");
    EXPECT_EQ(panel.committed(), (Names{"10", "20"}));
    EXPECT_EQ(sentBy(dialog), Names{"DiaOK"});

    // Released before the bar is built, the panel is not the bar's to call.
    delete window;
    settle();
    window = new VYRDlgDocument(&application(), "Doc", VYRDlgGridLayout);
    bar = new VYRDlgStatusBar(window, "status");
    bar->SetPowerInputMode(1);
    bar->SetDefaultPowerInputLabel("Command");
    auto& gone = *new VYRDlgDialog(window, "Gone", VYRDlgGridLayout | VYRDlgPowerInputLink);
    place<VYRDlgEditor>(gone, "Depth", 0, 0);
    gone.SetVisibility(VYRDlgShow);
    delete &gone;
    show(*window);
    EXPECT_EQ(reads(), (Names{"Command", ""}));
    EXPECT_FALSE(XtIsSensitive(piece("PowerInputButton")));
}

TEST_F(StatusBar, ThePanelButtonHidesThePanelForGood)
{
    // Every run is a process of its own, and the button's choice outlives it, so the order of the
    // three calls matters. The first starts hidden because of the environment and ends shown. The
    // second starts shown in spite of the same environment, and ends hidden. The third starts
    // hidden without any setting.
    const auto run = [this](bool shownAtFirst, const Environment& environment = {}) {
        const auto body = [&] {
            build();
            const Panel panel = openPanel();
            EXPECT_EQ(isShown(panel.dialog), shownAtFirst);
            retype(line(), "1,2");
            EXPECT_EQ(panel.shown(), (Names{"1", "2"}));
            user.click(piece("PowerInputButton"));
            EXPECT_NE(isShown(panel.dialog), shownAtFirst);
            // The line fills and commits the panel whether it is hidden or shown.
            retype(line(), "3,4\n");
            EXPECT_EQ(panel.committed(), (Names{"3", "4"}));
        };
        EXPECT_SUCCEEDS(inNewProcess(body, environment));
    };
    run(false, {{"PowerInputDefaultValue", "Off"}});
    run(true, {{"PowerInputDefaultValue", "Off"}});
    run(false);
}

TEST_F(StatusBar, UpAndDownRecallTheLastTwentyLines)
{
    build();
    const Panel panel = openPanel();
    user.click(line());
    for (int number = 1; number <= 22; ++number) {
        bar->SetPowerInputText(std::to_string(number) + ",0");
        user.type("\n");
    }
    // An empty line is not remembered: the first Up still finds 22,0.
    user.type("\n");
    Names recalled;
    for (const char* key : {"Up", "Up", "Down", "Down", "Down"}) {
        user.key(key);
        recalled.push_back(textOf(line()));
    }
    // The position lies between entries. Two Ups pass 22 and 21, so the first Down gives 21 again,
    // the next 22, and a further one stays there.
    EXPECT_EQ(recalled, (Names{"22,0", "21,0", "21,0", "22,0", "22,0"}));
    // More presses than entries, to stop at the oldest. Of 22 lines the last twenty are kept, so
    // that is 3,0.
    for (int press = 0; press < 22; ++press)
        user.key("Up");
    user.type("\n");
    EXPECT_EQ(panel.committed(), (Names{"3", "0"}));
}

TEST_F(StatusBar, EscapeCancelsOnce)
{
    // In both kinds of window one key press has to give exactly one DiaCANCEL.
    for (const unsigned long style : {VYRDlgGridLayout, VYRDlgMDIDocument}) {
        build(style);
        const Panel panel = openPanel();
        user.click(line());
        user.key("Escape");
        EXPECT_EQ(sentBy(*panel.dialog), Names{"DiaCANCEL"});

        const Panel withoutCancel = openPanel("Other", "Width", VYRDlgOKButton);
        user.click(line());
        user.key("Escape");
        // Without a Cancel button there is nothing to press, and Escape sends nothing.
        EXPECT_EQ(sentBy(*withoutCancel.dialog), Names{});
        delete window;
    }
}

TEST_F(StatusBar, ACallbackMayDeleteThePanelOrTheBar)
{
    build();
    Panel panel = openPanel();
    // Runs while the line is being committed, after Width and before Height, so the commit must
    // not go on to the deleted field.
    on(*panel.width, panel.width->GetEditModifyNotification(), [&] { delete panel.dialog; });
    retype(line(), "1,2\n");
    EXPECT_EQ(reads(), (Names{"Command", ""}));

    panel = openPanel();
    on(*panel.width, panel.width->GetEditModifyNotification(), [&] { delete bar; });
    retype(line(), "1,2\n");
    // The values were on their way when the bar went, so the panel is not confirmed.
    EXPECT_EQ(sentBy(*panel.dialog), Names{});
}

TEST_F(StatusBar, ReplaysItsLineAndRecordsNoPassword)
{
    Panel panel{};
    VYRDlgEditor* password = nullptr;
    // Recording and replay both build their windows here, so that the recorded names find the same
    // objects.
    const auto makeWindows = [&] {
        build();
        panel = openPanel();
        password = &place<VYRDlgEditor>(*panel.dialog, "Key", 2, 0, VYRDlgEditorPassword);
    };
    capture([&] {
        makeWindows();
        settle();
        retype(password, "secret");
        // The password field is linked like its neighbours but has no place in the line, neither
        // by name nor by value.
        EXPECT_EQ(reads(), (Names{"Width,Height", ","}));
        retype(line(), "10,20\n");

        testing::internal::CaptureStderr();
        user.key("Up");
        user.click(piece("PowerInputButton"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "RECORD WARNING: Previous Power input field is not available for Record\n"
                  "RECORD WARNING: Pop-up is not available for Record\n");
        // Both actions are refused during recording and not merely reported: the line stays empty
        // and the panel stays shown.
        EXPECT_EQ(textOf(line()), "");
        EXPECT_TRUE(isShown(panel.dialog));
    });
    EXPECT_THAT(readFile(recordFile()), testing::Not(testing::HasSubstr("secret")));

    Names widths;
    const Outcome outcome = replay(
        [&] {
            makeWindows();
            on(*panel.width, panel.width->GetEditModifyNotification(), [&] { widths.push_back(panel.committed()[0]); });
        },
        [&] {
            // Exactly one change of Width, with the whole value, so the replay does not go through
            // the single keystrokes.
            EXPECT_THAT(widths, testing::ElementsAre("10"));
            EXPECT_EQ(panel.committed(), (Names{"10", "20"}));
            EXPECT_EQ(sentBy(*panel.dialog), Names{"DiaOK"});
        },
        {{"RECORD_TRACE", "2"}});
    EXPECT_SUCCEEDS(outcome);
}

} // namespace
