/*
 * Types into editors with a simulated user and compares what is shown, the value the program reads
 * and the notifications sent. These can differ, since typed text becomes a value with a commit.
 * Text set by the program reaches the field in an idle step, so tests settle where that matters.
 * eventsOf and sentBy return what came since the last reading, and a bare call empties the list.
 * Later tests cover scroll bars, logs, paragraph steps, deletion from callbacks and the power
 * input bar.
 */
#include "EditorTest.h"

#include "VYRDlgCombo.h"
#include "VYRDlgDocument.h"
#include "VYRDlgSpinner.h"
#include "VYRDlgStatusBar.h"
#include "core/Envelope.h"
#include "x11/Timer.h"
#include "x11/WidgetRef.h"

#include <X11/Intrinsic.h>

using namespace rig;
using namespace std::chrono_literals;

TEST_F(Editor, EachKindChecksKeyByKey)
{
    const std::tuple<unsigned long, const char*, const char*> cases[] = {
        {VYRDlgEditorInteger, "-12a.3", "-123"},   {VYRDlgEditorFloat, "1.x5.e-2", "1.5e-2"},
        {VYRDlgEditorNumerical, "-1a2", "12"},     {VYRDlgEditorAlphabetical, "a1 b", "ab"},
        {VYRDlgEditorAlphanumerical, "a-1", "a1"}, {VYRDlgEditorInteger | VYRDlgEditorFloat, "a-1", "a-1"},
    };
    std::map<unsigned long, VYRDlgEditor*> editors;
    // A style may stand in the table once, since the map keeps a single editor for it. Typing goes
    // key by key: Integer drops the a and the point of -12a.3, Float drops the x and the second
    // point, and Integer together with Float lets everything in a-1 through.
    for (const auto& [style, typed, expected] : cases)
        editors[style] = &add<VYRDlgEditor>(style);
    settle();
    for (const auto& [style, typed, expected] : cases) {
        VYRDlgEditor& editor = *editors[style];
        user.click(editor);
        user.type(typed);
        EXPECT_EQ(shown(editor), expected);
    }
}

TEST_F(Editor, CommitsOnEnterAndOnLeavingAChangedField)
{
    auto& number = add<VYRDlgEditor>(VYRDlgEditorInteger);
    auto& other = show<VYRDlgEditor>();
    retype(other, "12a3");
    // Ctrl+slash selects the whole text and mouse button 2 pastes the selection, so the number
    // field gets 12a3 in one piece and must refuse it whole. Typed below, the same text loses just
    // its a.
    user.key("Ctrl+slash");
    user.click(number, 2);
    EXPECT_EQ(shown(number), "");

    retype(number, "12a3");
    // Typed text is not yet a value; it becomes one with Enter or when the focus leaves.
    EXPECT_EQ(number.GetIntegerValue(), 0);
    sentBy(number);
    user.type("\n");
    EXPECT_EQ(eventsOf(number), (Names{"EditModifyExt", "EditModify"}));
    EXPECT_EQ(number.GetIntegerValue(), 123);

    // Leaving the field commits 1234 with EditModify, without the EditModifyExt that Enter brings.
    user.type("4\t");
    EXPECT_EQ(eventsOf(number), (Names{"EditModify", "EditFocusOut"}));
    EXPECT_EQ(number.GetIntegerValue(), 1234);
    number.SetIntegerValue(42);
    EXPECT_EQ(number.GetText(), "42 ");
}

TEST_F(Editor, CallbacksSeeTheWholeTextAndTheLengthIsLimited)
{
    auto& editor = add<VYRDlgEditor>(VYRDlgEditorFloat);
    Names inputs;
    // Verify gets the text as it would become. It returns 0 for ax, so x is dropped and b makes
    // ab, while d is stopped by the limit of 3 and does not reach the input callback. The letters
    // pass in a Float field because this callback decides in place of the style's own check.
    editor.SetVerifyCallback([](const VYRUnicodeString& text, void*) -> int { return text != "ax"; });
    editor.SetInputCallback(
        [](const VYRUnicodeString& text, void* data) {
            static_cast<Names*>(data)->push_back(text.str());
            return 0;
        },
        &inputs);
    editor.SetMaxCharacterWidth(3);
    settle();
    retype(editor, "axbcd\n");
    EXPECT_EQ(inputs, (Names{"a", "ab", "abc"}));
    EXPECT_EQ(editor.GetText(), "abc");
}

TEST_F(Editor, AnUntouchedValueStaysExact)
{
    auto& first = add<VYRDlgEditor>();
    auto& exact = add<VYRDlgEditor>(VYRDlgEditorDouble);
    auto& undefined = add<VYRDlgEditor>(VYRDlgEditorDouble | VYRDlgUndefined);
    exact.SetValue(0.123456789);
    undefined.SetValue(7);
    settle();
    user.click(first);
    // Three tabs pass through both number fields and back to the first one; the two keys typed
    // later enter exact and press Enter there. Without an edit, neither field may read its shown
    // text back as the value.
    user.type("\t\t\t");
    EXPECT_EQ(eventsOf(exact), (Names{"EditFocusIn", "EditFocusOut"}));
    EXPECT_EQ(eventsOf(undefined), (Names{"EditFocusIn", "EditFocusOut"}));
    user.type("\t\n");
    EXPECT_EQ(exact.GetValue(), 0.123456789);

    EXPECT_EQ(shown(undefined), "");
    // Undefined hides the value but keeps it, and enabling brings it back.
    undefined.SetSensitivity(VYRDlgEnable);
    EXPECT_EQ(shown(undefined), "7 ");
}

TEST_F(Editor, FollowsTheCurrentUnitAndReadsFeetAndInches)
{
    application().SetMagnitudeCurrentUnit(VYRDlgUnits::Length, VYRDlgUnits::Millimeter);
    auto& editor = add<VYRDlgEditor>(VYRDlgEditorDouble);
    auto& spinner = add<VYRDlgSpinner>(VYRDlgSpinnerDoublePrecision);
    editor.SetMagnitude(VYRDlgUnits::Length);
    spinner.SetMagnitude(VYRDlgUnits::Length);
    editor.SetValue(0.0254);
    spinner.SetValue(0.0254);
    auto& combo = add<VYRDlgCombo>(VYRDlgComboDropDown | VYRDlgComboDouble, "combo");
    combo.SetMagnitude(VYRDlgUnits::Length);
    combo.SetLine(0.0254);
    EXPECT_EQ(shown(editor), "25.4 mm");

    eventsOf(editor);
    application().SetMagnitudeCurrentUnit(VYRDlgUnits::Length, VYRDlgUnits::Inch);
    EXPECT_EQ(shown(editor), "1 in");
    EXPECT_EQ(textOf(spinner), "1 in");
    EXPECT_EQ(textOf(find(combo, "combo")), "1 in");
    EXPECT_EQ(sentBy(combo), Names{});
    EXPECT_EQ(application().GetDoubleValueString(0.0508, VYRDlgUnits::Length), "2 in");
    EXPECT_EQ(eventsOf(editor), Names{});
    EXPECT_EQ(sentBy(spinner), Names{});

    application().SetMagnitudeCurrentUnit(VYRDlgUnits::Length, VYRDlgUnits::FeetInchFraction64);
    retype(editor, "5' 3\" 1/4");
    EXPECT_EQ(shown(editor), "5' 3\" 1/4");
    user.type("\n");
    // 5 feet 3 1/4 inches are 63.25 inches, and times 0.0254 that is 1.60655 metres.
    EXPECT_DOUBLE_EQ(editor.GetValue(), 1.60655);
}

TEST_F(Editor, MasksEachCharacterOfAPassword)
{
    auto& narrow = add<VYRDlgEditor>(VYRDlgEditorPassword);
    auto& wide = add<VYRDlgEditor>(VYRDlgEditorPassword);
    wide.SetWcsManagement(1);
    for (VYRDlgEditor* editor : {&narrow, &wide}) {
        settle();
        retype(*editor, "pé1");
        user.key("Left");
        // The cursor stands before the 1. The backspaces take ü and then é, so p, à, x and 1
        // remain: four characters and four stars, though à takes two bytes in UTF-8.
        user.type("ü\b\bàx\n");
        EXPECT_EQ(shown(*editor), "****");
        EXPECT_EQ(editor->GetText(), "pàx1");

        editor->SetText("né");
        EXPECT_EQ(shown(*editor), "**");
        user.type("w\n");
        EXPECT_EQ(editor->GetText(), "néw");
    }
}

TEST_F(Editor, KeepsTheProgramsSelectionForTheFirstFocus)
{
    auto& first = add<VYRDlgEditor>();
    auto& editor = add<VYRDlgEditor>();
    editor.SetText("beam 12");
    editor.SetSelection(5, 7);
    settle();
    user.click(first);
    // Entering by tab must not select the whole text: positions 5 to 7 cover 12, which 40
    // replaces. The selection was set before the field had the focus.
    user.type("\t40\n");
    EXPECT_EQ(editor.GetText(), "beam 40");

    sentBy(editor);
    user.key("Shift+Left");
    int start = 0, end = 0;
    editor.GetSelection(start, end);
    EXPECT_EQ(std::pair(start, end), std::pair(6, 7));
    EXPECT_EQ(sentBy(editor), Names{"SelectionChange"});
}

TEST_F(Editor, ReadOnlyReportsAClickAndTakesAColour)
{
    auto& editor = add<VYRDlgEditor>(VYRDlgEditorReadOnly);
    editor.SetText("fixed");
    editor.SetColor(255, 255, 0);
    settle();
    user.click(editor);
    user.type("x");
    EXPECT_EQ(eventsOf(editor), Names{"EditFocusIn"});
    EXPECT_EQ(shown(editor), "fixed");
    EXPECT_GT(Picture(editor).count(0xFFFF00), 500);
}

TEST_F(Editor, ScrollBarsComeAndGoWhileTypingGoesOn)
{
    auto& editor = show<VYRDlgEditor>(VYRDlgEditorMultiLine);
    const Widget vertical = find(editor, "VertScrollBar"), horizontal = find(editor, "HorScrollBar");
    const Area area = areaOf(editor);
    EXPECT_FALSE(isShown(vertical) || isShown(horizontal));

    retype(editor, "1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_TRUE(isShown(vertical));
    user.type(" and a line that is much too long to fit into the field");
    EXPECT_TRUE(isShown(horizontal));
    EXPECT_EQ(shown(editor), "1\n2\n3\n4\n5\n6\n7\n8 and a line that is much too long to fit into the field");
    EXPECT_EQ(areaOf(editor), area);
    screenshot("editor-scrolled");

    user.key("Ctrl+slash");
    user.type("x");
    EXPECT_FALSE(isShown(vertical) || isShown(horizontal));
    EXPECT_EQ(areaOf(editor), area);
    // No EditFocusOut: the bars came and went without costing the field its focus.
    EXPECT_EQ(eventsOf(editor), Names{"EditFocusIn"});
}

// Each bar takes room that may call for the other, and the bars scroll the text as they come and go. The window
// manager's resize sweeps the window's height over the edges where that matters: there a layout that never settles
// keeps the idle step from ending, and a timer, which Xt runs even then, deletes the editor so that the test fails
// instead of hanging.
TEST_F(Editor, ScrollBarsSettleWhereEachCallsForTheOther)
{
    const struct {
        const char* text;
        int width;
    } cases[] = {
        // Both lines are too wide, and the horizontal bar would take one of the two that the view holds.
        {"Meshed 18 420 elements\nNo distorted elements", 60},
        // Only one line is too wide, and the bars scroll it out of view and back: in a text that the view holds whole,
        // and in one that it does not.
        {"a line that is rather long, longer than the field\n1\n2\n3\n4", 46},
        {"1\n2\n3\n4\n5\n6\n7\na line that is rather long, longer\n8\n9", 46},
    };
    dialog().SetGridColumnResizable(0, 1);
    dialog().SetGridRowResizable(0, 1);
    auto* editor = new VYRDlgEditor(&dialog(), "log", VYRDlgEditorMultiLine);
    editor->SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints::AttachedToAllSides);
    editor->SetVisibleTextHeight(5);
    editor->SetVisibleTextWidth(24);
    settle();
    const Window window = XtWindow(shellOf(*editor));
    const Widget bars[] = {find(*editor, "HorScrollBar"), find(*editor, "VertScrollBar")};
    std::map<Window, int> changes;
    for (const Widget bar : bars)
        XtAddEventHandler(
            bar, StructureNotifyMask, False,
            [](Widget, XtPointer seen, XEvent* event, Boolean*) {
                if (event->type == MapNotify || event->type == UnmapNotify)
                    ++(*static_cast<std::map<Window, int>*>(seen))[event->xany.window];
            },
            &changes);
    // A step may show or hide a bar once; a second change means that it came and went within the
    // step. A bar without events counts as 0. The counts are cleared for the next step.
    const auto expectNoBarFlips = [&](const std::string& when) {
        for (const Widget bar : bars)
            EXPECT_LE(changes[XtWindow(bar)], 1) << XtName(bar) << " " << when;
        changes.clear();
    };

    x11::Timer watchdog;
    // Runs the action under a five second timer and tells whether the editor outlived it. If the
    // timer fires, editor is null afterwards, so the caller must stop at once; the ASSERT around
    // each call does that before the pointer is used again.
    const auto comesToRest = [&](const std::function<void()>& action) {
        watchdog.start(5s, [&] { delete std::exchange(editor, nullptr); });
        action();
        watchdog.cancel();
        return editor != nullptr;
    };
    for (const auto& [text, width] : cases) {
        editor->SetText(text);
        for (int height = 40; height <= 140; ++height) {
            // From a size where the text fits, as the way to the edge matters.
            XResizeWindow(observer(), window, 400, 300);
            settle();
            // The way back to the large window can move the bars too, and those changes must not
            // count.
            changes.clear();
            ASSERT_TRUE(comesToRest([&] {
                XResizeWindow(observer(), window, width, height);
                settle();
            })) << "the layout never settles at "
                << width << " by " << height;
            expectNoBarFlips("as the window took " + std::to_string(height));
            ASSERT_TRUE(comesToRest([&] { user.key("Ctrl+End"); })) << "a key at " << width << " by " << height;
            expectNoBarFlips("at a key, " + std::to_string(height));
        }
    }
}

TEST_F(Editor, ALogIsFilledReadAndScrolledByLines)
{
    auto& typing = add<VYRDlgEditor>();
    auto& log = add<VYRDlgEditor>(VYRDlgEditorMultiLine);
    // SetLine without a position appends and returns the new number of lines, so the first call
    // gives 1. The é makes bytes and characters differ in UTF-8, so a position counted in the
    // wrong one would show when the lines are read back.
    for (int number = 0; number < 20000; ++number)
        ASSERT_EQ(log.SetLine("é " + std::to_string(number)), number + 1);
    VYRUnicodeString line;
    for (int number = 0; number < 20000; ++number) {
        log.GetLine(line, number);
        ASSERT_EQ(line, "é " + std::to_string(number));
    }
    log.SetFirstLine(120);
    settle();
    EXPECT_EQ(log.GetFirstLine(), 120);
    log.SetFirstLine(300);
    settle();
    EXPECT_EQ(log.GetFirstLine(), 300);

    user.click(typing);
    log.SetText("a\nc\n");
    EXPECT_EQ(log.GetLineCount(), 2);
    // Inserting b at 1 and 0 at 0 gives 0, a, b, c. Positions 9 and 4 lie past the last line, 3,
    // and change nothing; clearing 1 then removes a.
    log.SetLine("b", 1);
    log.SetLine("0", 0);
    log.ClearLine(9);
    log.ClearLine(4);
    log.ClearLine(1);
    EXPECT_EQ(shown(log), "0\nb\nc");
    log.ClearLine(2);
    EXPECT_EQ(shown(log), "0\nb");
    user.type("still here");
    EXPECT_EQ(shown(typing), "still here");
}

// Motif's own steps between paragraphs die on a last or first line of blanks.
TEST_F(Editor, CtrlDownAndUpGoByParagraphsOrToTheEdgesOfTheText)
{
    auto& editor = show<VYRDlgEditor>(VYRDlgEditorMultiLine);
    // Without a selection both numbers are the cursor position. The starting -1 is no position in
    // a text, so a call that sets nothing would show.
    const auto selection = [&editor] {
        settle();
        int start = -1, end = -1;
        editor.GetSelection(start, end);
        return std::pair(start, end);
    };
    using Steps = std::vector<std::pair<const char*, std::pair<int, int>>>;
    // In the first text Flange starts at 5, the line of two blanks at 12, and the text ends at 14.
    // Ctrl+Down goes from 0 to 5 and then to 14, as the blanks are no paragraph to stop at, and it
    // stays there. In the second text Rib starts at 3 and Flange at 8, yet Ctrl+Up goes from 8 to
    // 0.
    const std::pair<const char*, Steps> cases[] = {
        {"Rib\n\nFlange\n  ",
         {{"Ctrl+Home", {0, 0}},
          {"Ctrl+Down", {5, 5}},
          {"Ctrl+Down", {14, 14}},
          {"Ctrl+Down", {14, 14}},
          {"Ctrl+Up", {5, 5}},
          {"Right", {6, 6}},
          {"Ctrl+Down", {14, 14}},
          {"Ctrl+Home", {0, 0}},
          {"Shift+Ctrl+Down", {0, 5}},
          {"Shift+Ctrl+Down", {0, 14}},
          {"Ctrl+Down", {14, 14}}}},
        {"  \nRib\n\nFlange",
         {{"Ctrl+End", {14, 14}},
          {"Ctrl+Up", {8, 8}},
          {"Ctrl+Up", {0, 0}},
          {"Ctrl+Up", {0, 0}},
          {"Ctrl+End", {14, 14}},
          {"Shift+Ctrl+Up", {8, 14}},
          {"Shift+Ctrl+Up", {0, 14}},
          {"Ctrl+Down", {8, 8}}}},
    };
    for (const auto& [text, steps] : cases) {
        retype(editor, text);
        for (const auto& [key, expected] : steps) {
            user.key(key);
            EXPECT_EQ(selection(), expected) << key << " in " << text;
        }
    }
    // The last step left no selection and the cursor at 8, so x goes in before Flange and replaces
    // nothing.
    user.type("x");
    EXPECT_EQ(shown(editor), "  \nRib\n\nxFlange");
}

TEST_F(Editor, MayBeDeletedFromItsOwnCallbacks)
{
    auto* committed = &add<VYRDlgEditor>();
    auto* verified = &show<VYRDlgEditor>(VYRDlgEditorMultiLine);
    // Enter sends this notification before EditModify, so the editor dies with part of its commit
    // still to come.
    on(*committed, committed->GetEditModifyExtNotification(), [&] { delete std::exchange(committed, nullptr); });
    verified->SetVerifyCallback(
        [](const VYRUnicodeString&, void* editor) {
            delete static_cast<VYRDlgEditor*>(editor);
            return 1;
        },
        verified);
    retype(*committed, "a\n");
    verified->SetText("b");
    settle();
    EXPECT_EQ(committed, nullptr);
    // Motif adds SW to the name of the scrolled window around a multi-line text, and that window
    // must go along with the field.
    EXPECT_FALSE(find(dialog(), "object1") || find(dialog(), "object2SW"));
}

// The program's text reaches the field in an idle step, outside any event, and Motif hands it to the verify and input
// callbacks from inside its change of the text. What the application deleted there was freed at once, the field that
// Motif was still changing included.
TEST_F(Editor, SurvivesItsDeletionByACallbackGivenTheProgramsText)
{
    struct Deletion {
        VYRDlgDialog* window;
        VYRDialog* other;
        int calls = 0;
    };
    const VYRDlgEditor::TextCallback deleteWindow = [](const VYRUnicodeString&, void* data) {
        auto& deletion = *static_cast<Deletion*>(data);
        if (deletion.calls++ == 0) {
            delete std::exchange(deletion.window, nullptr);
            deletion.other->Refresh();
        }
        return 1;
    };
    auto& other = show<VYRDlgEditor>();
    for (const auto setter : {&VYRDlgEditor::SetVerifyCallback, &VYRDlgEditor::SetInputCallback}) {
        auto& window = *new VYRDlgDialog(&dialog(), "window", VYRDlgNoButtons);
        auto& editor = *new VYRDlgEditor(&window, "editor");
        show(window);
        // Turns false once the field's widget is destroyed, where a bare Widget would be left
        // dangling.
        const x11::WidgetRef field = fieldOf(editor);
        Deletion deletion{&window, &other};
        (editor.*setter)(deleteWindow, &deletion);
        editor.SetText("b");
        settle();
        EXPECT_EQ(deletion.calls, 1);
        EXPECT_FALSE(field);
        EXPECT_TRUE(isShown(other));
    }
}

TEST_F(Editor, FeedsThePowerInputUnlessItHoldsAPassword)
{
    auto& document = *new VYRDlgDocument(&application(), "document");
    auto& bar = *new VYRDlgStatusBar(&document, "status");
    bar.SetPowerInputMode(1);
    auto& panel = *new VYRDlgDialog(&document, "panel", VYRDlgNoButtons | VYRDlgPowerInputLink);
    auto& plain = *new VYRDlgEditor(&panel, "plain");
    auto& password = *new VYRDlgEditor(&panel, "password", VYRDlgEditorPassword);
    auto& spinner = *new VYRDlgSpinner(&panel, "spinner", VYRDlgSpinnerEditable);
    show(document);
    show(panel);

    l_VYRDlgList fields;
    for (l_VYRDialog* control : letterOf(&panel)->childLetters())
        control->BuildPowerInputFieldList(fields, 1);
    // The two are plain and the spinner; the password stays out of the list.
    ASSERT_EQ(fields.count, 2);

    retype(password, "secret");
    retype(plain, "ab");
    for (l_VYRDialog* field : fields.of<l_VYRDialog>()) {
        field->SetInputText("7");
        field->ActivateInput(nullptr);
        EXPECT_EQ(field->GetInputText(), "7");
    }
    // Read after the loop, the bar still begins with ab and the spinner's 0, with no password
    // between them; the 7 given to the fields did not change that.
    EXPECT_TRUE(bar.GetPowerInputText().str().starts_with(std::string("ab") + char{bar.GetFieldSeparator()} + "0"));
    EXPECT_EQ(plain.GetText(), "7");
    EXPECT_EQ(spinner.GetCurrentValue(), 7);
}
