/*
 * Drives combo boxes with simulated pointer and key input, then compares what the screen shows and
 * which notifications the application received. Tests in general build their combos in the
 * fixture's dialog or in a window of their own, act through user or through the program's own
 * calls, and read back the text, areas and pixels of the widgets. Reading sentBy also empties it,
 * so an expectation covers just what came since the last reading, and a bare call discards what
 * came before. The later tests capture a session and replay it against a combo whose lines have
 * changed, where the recorded choice must be found by content and not by position.
 */
#include "ListsTest.h"

#include "VYRDlgCombo.h"
#include "VYRDlgDecorator.h"
#include "VYRDlgDocument.h"
#include "VYRDlgEditor.h"
#include "VYRDlgFrame.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgTabContainer.h"
#include "VYRDlgTabPage.h"
#include "VYRDlgToolBar.h"
#include "core/l_VYRDialog.h"
#include "rig/Bitmaps.h"
#include "rig/Complaints.h"
#include "x11/Resources.h"
#include "x11/Timer.h"
#include "x11/WidgetRef.h"
#include <Xm/RowColumnP.h>

using namespace rig;
using namespace std::chrono_literals;

namespace {

// The palette tests add 0xFF0000 and 0x00FF00 but count pixels of these values, one step lower in
// the full channel.
constexpr Colour red = 0xFE0000, green = 0x00FE00;
constexpr unsigned long editable = VYRDlgComboDropDown | VYRDlgComboKeyboardEntry;

class Combo : public DialogTest {
protected:
    // The name matters beyond the lookup of the combo itself: the tests find its arrow, list and
    // shell by the same name with Dn, List and Shell appended, as in otherDn for a combo named
    // other.
    VYRDlgCombo& make(unsigned long style, const Names& texts = {}, const char* name = "combo")
    {
        auto& combo = add<VYRDlgCombo>(style, name);
        fill(combo, texts);
        return combo;
    }

    // Gives null for a widget that does not exist, which tests of deletion rely on.
    Widget part(const char* name) { return find(dialog(), name); }
    std::string field() { return textOf(part("combo")); }
    // The shell must exist. It may not have been realized before its first opening, so that is
    // asked before its visibility.
    bool isOpen(const char* shell = "comboShell") { return XtIsRealized(part(shell)) && isShown(part(shell)); }

    void open(const char* arrow = "comboDn")
    {
        // Lets pending layout finish first, as the click goes to where the arrow is at that
        // moment. The arrow toggles, so this opens a drop-down just when it was closed.
        settle();
        user.click(part(arrow));
    }

    void pick(int line)
    {
        // The list is looked up after the opening, because a drop notification may fill it only
        // then. Lines count from 0.
        open();
        user.click(areaOfLine(part("comboList"), line).centre());
    }

    static void addColour(VYRDlgCombo& combo, const char* caption, Colour rgb)
    {
        // The cast keeps the low eight bits after the shift: 0x800000 gives 0x80 for shift 16, and
        // 0 for shifts 8 and 0.
        const auto byte = [rgb](int shift) { return static_cast<unsigned char>(rgb >> shift); };
        combo.SetLine(caption, byte(16), byte(8), byte(0));
    }

    static void addDashes(VYRDlgCombo& combo, const char* caption, unsigned short mask, unsigned short repetition)
    {
        // The weight is the height of the dashes in pixels, which the pixel counts of the line
        // type palette depend on.
        const unsigned short weight = 2;
        combo.SetLine(caption, mask, repetition, weight);
    }
};

} // namespace

// With style 0 the list is always in view below the field, so its lines are clicked here without
// an opening.
TEST_F(Combo, KeepsItsLinesAndSelection)
{
    auto& combo = make(0, {"A", "B", "C"});
    const VYRUnicodeString two[] = {"X", "Y"};
    EXPECT_EQ(combo.SetSelect(1), 1);
    // Inserting at 1 gives A X Y B C. Replacing from 4 then overwrites C and appends the line left
    // over, which makes six. The return value is the new number of lines.
    EXPECT_EQ(combo.SetLine(two, 2, 1), 5);
    EXPECT_EQ(combo.SetLine(two, 2, 4, VYRDlgReplaceLines), 6);
    EXPECT_EQ(linesOf(combo), (Names{"A", "X", "Y", "B", "X", "Y"}));
    // The selection is a position and does not travel with its text: it was set on B, and 1 now
    // holds X.
    EXPECT_EQ(combo.GetSelect(), 1);
    EXPECT_EQ(sentBy(combo), Names{});

    EXPECT_EQ(combo.SetSelect(9, 1), 1);
    EXPECT_EQ(combo.SetSelect("Y", 1), 2);
    EXPECT_EQ(combo.SetSelect(2.5, 1), -1);
    EXPECT_EQ(combo.SetLine(2.5), -1);
    EXPECT_EQ(sentBy(combo), (Names{"ComboSelect", "ComboSelect"}));

    // The positions refer to the list as it was before the call: Y at 2 and A at 0 go, the second
    // 2 removes nothing more, and 40 and -1 are ignored.
    const int doomed[] = {2, 2, 0, 40, -1};
    combo.ClearLine(doomed, 5);
    EXPECT_EQ(linesOf(combo), (Names{"X", "B", "X", "Y"}));
    EXPECT_EQ(combo.SetSelect("none"), -1);
    EXPECT_EQ(combo.GetSelect(), 0);
    VYRUnicodeString text;
    // Here -1 means the last line, unlike in ClearLine, where it is ignored.
    combo.GetLine(text, -1);
    EXPECT_EQ(text, "Y");

    // Setting the text also selects the line that reads the same, and it sends nothing: the one
    // ComboSelect expected below comes from the click.
    combo.SetField("B");
    settle();
    EXPECT_EQ(field(), "B");
    EXPECT_EQ(combo.GetSelect(), 1);
    EXPECT_EQ(areaOf(part("combo")).bottom(), areaOf(XtParent(part("comboList"))).y);
    EXPECT_GT(areaOfLine(part("comboList"), 0).width, 0);
    EXPECT_TRUE(isInverted(areaOfLine(part("comboList"), 1)));
    user.click(areaOfLine(part("comboList"), 3).centre());
    EXPECT_EQ(field(), "Y");
    EXPECT_EQ(sentBy(combo), Names{"ComboSelect"});
}

TEST_F(Combo, TheArrowOpensAndClosesTheOneDropDown)
{
    auto& combo = make(VYRDlgComboDropDown, {"a", "b", "c"});
    // Starts disabled and is enabled only after the rounds below, when the two combos compete for
    // the one open drop-down.
    auto& other = add<VYRDlgCombo>(VYRDlgComboDropDown | VYRDlgDisable, "other");
    other.SetVisibleTextWidth(30);
    other.SetLine("x");
    for (int round = 0; round < 2; ++round) {
        open();
        screenshot("drop-down");
        ASSERT_TRUE(isOpen());
        const Area closed = areaOf(combo), list = areaOf(part("comboShell"));
        // The list hangs from the lower left corner of the combo and is as wide as it.
        EXPECT_EQ(list.at(0, 0), closed.at(0, closed.height));
        EXPECT_EQ(list.width, closed.width);
        user.click(part("comboDn"));
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(sentBy(combo), (Names{"ComboDrop", "ComboCloseUp"}));
        // The second round must find the drop-down under the combo at the new place of the window,
        // so a position kept from the first opening would fail.
        user.moveWindow(dialog(), 40, 30);
    }

    other.SetSensitivity(VYRDlgEnable);
    open();
    // One click on the other arrow both closes the first drop-down and opens the second.
    open("otherDn");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(isOpen("otherShell"));
    user.click(areaOfLine(part("otherList"), 0).centre());
    EXPECT_EQ(sentBy(other), (Names{"ComboDrop", "ComboCloseUp", "ComboSelect"}));

    open();
    user.click(part("combo"));
    EXPECT_FALSE(isOpen());
    open();
    combo.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isOpen());
}

TEST_F(Combo, ChoosesWithThePointerAndTheKeys)
{
    auto& combo = make(VYRDlgComboDropDown);
    on(combo, combo.GetComboDropNotification(), [&] { fill(combo, combo.GetLineCount() ? Names{} : numbered(4)); });
    pick(2);
    EXPECT_EQ(field(), "line 2");
    EXPECT_EQ(sentBy(combo), (Names{"ComboDrop", "ComboCloseUp", "ComboSelect"}));

    open();
    // Keys in an open list move the selection at once, but the notification waits until Return
    // closes the list.
    user.key("Up");
    EXPECT_EQ(combo.GetSelect(), 1);
    EXPECT_EQ(sentBy(combo), Names{"ComboDrop"});
    user.key("Return");
    EXPECT_EQ(sentBy(combo), (Names{"ComboCloseUp", "ComboSelect"}));

    user.click(part("combo"));
    for (const char* key : {"Up", "Up", "Down"})
        user.key(key);
    // Without VYRDlgComboKeyboardEntry the field takes no typing, so the text stays as it was.
    user.type("typed\n");
    EXPECT_EQ(field(), "line 1");
    EXPECT_EQ(sentBy(combo), (Names{"ComboSingleClick", "ComboSelect", "ComboSelect"}));
}

TEST_F(Combo, ADropDownLeavesWithTheGroupOrBoxThatHidesItsCombo)
{
    auto& group = *new VYRDlgDecorator(&dialog(), "group");
    auto& frame = *new VYRDlgFrame(&group, "frame", VYRDlgGridLayout);
    frame.SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints().justification);
    auto& combo = *new VYRDlgCombo(&frame, "combo", VYRDlgComboDropDown);
    combo.SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints().justification);
    fill(combo, {"a", "b"});
    // The combo itself is never hidden here, only a box around it. Its drop-down is a shell of its
    // own that has to be closed explicitly.
    for (VYRDialog* hidden : std::initializer_list<VYRDialog*>{&group, &frame}) {
        SCOPED_TRACE(hidden->GetName().str());
        open();
        ASSERT_TRUE(isOpen());
        hidden->SetVisibility(VYRDlgHide);
        settle();
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(sentBy(combo), (Names{"ComboDrop", "ComboCloseUp"}));
        // The next round can open the drop-down only if the box is back in view.
        hidden->SetVisibility(VYRDlgShow);
    }
}

TEST_F(Combo, MayBeDestroyedWhileOpenOrFromItsCallbacks)
{
    auto& button = add<VYRDlgPushButton>();
    for (const auto getter : {&VYRDlgCombo::GetComboDropNotification, &VYRDlgCombo::GetComboCloseUpNotification,
                              &VYRDlgCombo::GetComboSelectNotification}) {
        auto& combo = make(VYRDlgComboDropDown, {"a", "b"});
        // A round deletes its combo from inside one of the three notifications, so the next round
        // can make another with the same name.
        on(combo, (combo.*getter)(), [&] { delete &combo; });
        open();
        // In the first round the drop notification has already deleted the combo, and there is no
        // list left to click.
        if (part("comboList"))
            user.click(areaOfLine(part("comboList"), 1).centre());
        EXPECT_FALSE(part("comboShell"));
        user.click(button);
    }

    auto* second = new VYRDlgDialog(&dialog(), "second");
    addColour(*new VYRDlgCombo(second, "combo", VYRDlgCmbColor), "Red", 0xFF0000);
    show(*second);
    open();
    ASSERT_TRUE(isOpen());
    delete second;
    settle();
    user.click(button);
    // Three rounds and the deletion of the second dialog each end with a click on the button. All
    // four must arrive, which shows that no closed drop-down still holds the pointer.
    EXPECT_EQ(sentBy(button).size(), 4u);
}

// The program closes an open drop-down in many ways outside any event, and Xt sends the close-up notification from
// inside its pop-down. What the application deleted there was freed at once, the shell that Xt was taking down
// included. A window being made closes it too, and must not be built half-made by the update that the application
// runs there.
TEST_F(Combo, SurvivesItsDeletionAsTheProgramClosesItsDropDown)
{
    enum class Road { Hidden, Disabled, PageChanged, AnotherWindowMade, AnotherWindowDeleted };
    auto& button = show<VYRDlgPushButton>();
    VYRDlgDialog* another = nullptr;
    // The order matters: the window made in the fourth round stays in another until the fifth
    // round deletes it.
    for (const Road road :
         {Road::Hidden, Road::Disabled, Road::PageChanged, Road::AnotherWindowMade, Road::AnotherWindowDeleted}) {
        SCOPED_TRACE(static_cast<int>(road));
        auto* window = new VYRDlgDialog(&dialog(), "window", VYRDlgNoButtons);
        auto& tabs = *new VYRDlgTabContainer(window, "tabs");
        auto& combo = *new VYRDlgCombo(new VYRDlgTabPage(&tabs, "One"), "combo", VYRDlgComboDropDown);
        // Gives the road PageChanged a page to turn to, which takes the combo out of view.
        new VYRDlgTabPage(&tabs, "Two");
        fill(combo, {"a", "b"});
        show(*window);
        open();
        ASSERT_TRUE(isOpen());
        // The reference turns null when its widget is destroyed, so it can be tested after the
        // combo is gone.
        const x11::WidgetRef shell = part("comboShell");
        int calls = 0;
        on(combo, combo.GetComboCloseUpNotification(), [&] {
            ++calls;
            // The pointer is cleared before the deletion, so a second notification, or the delete
            // at the end of the round, finds null and does nothing.
            delete std::exchange(window, nullptr);
            button.Refresh();
        });
        // Whichever road is taken, combo and tabs are dangling once the notification has run, and
        // nothing below may use them.
        if (road == Road::Hidden)
            combo.SetVisibility(VYRDlgHide);
        else if (road == Road::Disabled)
            combo.SetSensitivity(VYRDlgDisable);
        else if (road == Road::PageChanged)
            tabs.SetSelectedPage(1, 1);
        else if (road == Road::AnotherWindowMade)
            another = new VYRDlgDialog(&dialog(), "another", VYRDlgNoButtons);
        else
            delete std::exchange(another, nullptr);
        settle();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(shell);
        EXPECT_TRUE(isShown(button));
        delete window;
    }
}

// Hiding a box closes the drop-down of a combo inside it, and the close-up notification may delete the box. An
// application that then brings the display up to date has the deleted letters freed at once, the box's among them,
// while the box was still being hidden.
TEST_F(Combo, SurvivesTheDeletionOfTheBoxThatTheProgramHides)
{
    auto& button = show<VYRDlgPushButton>();
    auto* window = new VYRDlgDialog(&dialog(), "window", VYRDlgNoButtons);
    auto& frame = *new VYRDlgFrame(window, "frame");
    auto& combo = *new VYRDlgCombo(&frame, "combo", VYRDlgComboDropDown);
    fill(combo, {"a", "b"});
    show(*window);
    open();
    ASSERT_TRUE(isOpen());
    const x11::WidgetRef shell = part("comboShell");
    int calls = 0;
    on(combo, combo.GetComboCloseUpNotification(), [&] {
        ++calls;
        delete std::exchange(window, nullptr);
        application().UpdateDisplay();
    });
    // The notification runs within this call and deletes the frame whose method is still
    // executing. The reference must not be used afterwards.
    frame.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(isShown(button));
}

TEST_F(Combo, DropsDownInAModalDialogWithoutPressingItsDefaultButton)
{
    auto& modal = *new VYRDlgDialog(&dialog(), "modal", VYRDlgModal | VYRDlgOKButton);
    auto& combo = *new VYRDlgCombo(&modal, "combo", VYRDlgComboDropDown);
    fill(combo, numbered(30));
    combo.SetDropDownTextWidth(30);
    combo.SetSelect(25);
    show(modal);
    open();
    screenshot("modal-drop-down");
    EXPECT_GT(areaOf(part("comboShell")).width, areaOf(combo).width);
    user.click(areaOfLine(part("comboList"), 24).centre());
    open();
    user.key("Up");
    // In a dialog Return would normally press OK. Here the open list must take it, and
    // sentBy(modal) stays empty.
    user.key("Return");
    EXPECT_EQ(field(), "line 23");
    EXPECT_EQ(sentBy(modal), Names{});
}

TEST_F(Combo, DropsDownFromADockedOrFloatingToolBar)
{
    auto& document = *new VYRDlgDocument(&application(), "document");
    auto& bar = *new VYRDlgToolBar(&document, "bar");
    auto& combo = *new VYRDlgCombo(&bar, "combo", VYRDlgComboDropDown);
    fill(combo, numbered(4));
    document.SetRectDimensions(100, 100, 400, 500);
    show(document);
    int line = 0;
    for (const unsigned long state : {VYRDlgDockTop, VYRDlgDockFloating}) {
        // The first round uses the bar docked at the top. The second drags it by its left end into
        // the document to make it float.
        if (state == VYRDlgDockFloating)
            user.drag(areaOf(bar).at(4, 15), areaOf(bar).at(150, 170));
        ASSERT_EQ(bar.GetDockState(), state);
        // A Motif list takes any two quick clicks for a double click, even on two lines.
        user.pause(std::chrono::milliseconds(XtGetMultiClickTime(display())));
        user.click(find(combo, "comboDn"));
        screenshot("tool-bar-combo" + std::to_string(line));
        EXPECT_EQ(areaOf(find(combo, "comboShell")).x, areaOf(combo).x);
        // The line is counted up before it is used, so the rounds choose 1 and then 2, and the
        // choice always changes.
        user.click(areaOfLine(find(combo, "comboList"), ++line).centre());
        EXPECT_EQ(combo.GetSelect(), line);
        EXPECT_EQ(sentBy(combo), (Names{"ComboDrop", "ComboCloseUp", "ComboSelect"}));
    }
}

TEST_F(Combo, DropsDownInAnMDIChild)
{
    auto& document = *new VYRDlgDocument(&application(), "document", VYRDlgMDIDocument);
    auto& child = *new VYRDlgDialog(&document, "child", VYRDlgMDIChild);
    auto& combo = *new VYRDlgCombo(&child, "combo", VYRDlgComboDropDown);
    fill(combo, numbered(4));
    child.SetVisibility(VYRDlgShow);
    document.SetRectDimensions(100, 100, 400, 500);
    show(document);
    for (int round = 0; round < 3; ++round) {
        user.click(find(combo, "comboDn"));
        // The clicks open, close and open again, which leaves the list open for the choice below.
        ASSERT_EQ(isShown(find(combo, "comboShell")), round != 1);
    }
    screenshot("mdi-combo");
    user.click(areaOfLine(find(combo, "comboList"), 2).centre());
    EXPECT_EQ(combo.GetSelect(), 2);
}

TEST_F(Combo, CommitsTypedTextOnlyWhenItDiffers)
{
    auto& combo = make(editable, {"b", "a", "c", "a"});
    // Gives Tab another control to move the focus to, since leaving the field is what commits the
    // text there.
    show<VYRDlgEditor>();
    EXPECT_EQ(sentBy(combo), Names{});
    user.click(part("combo"));
    user.key("End");
    // The text goes from b to bx and back to b. Both edits are reported, but Return finds the text
    // unchanged and sends no ComboModify.
    user.type("x\b\n");
    EXPECT_EQ(sentBy(combo), (Names{"ComboSingleClick", "EditModify", "EditModify"}));

    user.type("\ba\t");
    VYRUnicodeString text;
    combo.GetField(text);
    EXPECT_EQ(text, "a");
    // Two lines read a, at 1 and 3, and the later one is selected.
    EXPECT_EQ(combo.GetSelect(), 3);
    EXPECT_EQ(sentBy(combo), (Names{"EditModify", "EditModify", "ComboModify"}));

    // The undefined state only blanks the field: text and selection must come back without a
    // notification.
    combo.SetSensitivity(VYRDlgUndefined);
    settle();
    EXPECT_EQ(field(), "");
    combo.SetSensitivity(VYRDlgEnable);
    settle();
    EXPECT_EQ(field(), "a");
    EXPECT_EQ(combo.GetSelect(), 3);
    EXPECT_EQ(sentBy(combo), Names{});
}

TEST_F(Combo, ValuesStayExactAndFollowTheUnit)
{
    auto& combo = make(editable | VYRDlgComboDouble);
    add<VYRDlgEditor>();
    application().SetMagnitudeCurrentUnit(VYRDlgUnits::Length, VYRDlgUnits::Millimeter);
    combo.SetMagnitude(VYRDlgUnits::Length);
    // The values are in metres and shown in the current unit, so 1/3 reads 333.33 mm.
    const double values[] = {0.0254, 1.0 / 3};
    combo.SetLine(values, 2);
    pick(1);
    sentBy(combo);
    user.click(part("combo"));
    // Leaving the field without an edit must not read the rounded text back, which would turn 1/3
    // into 0.33333 and lose the selected line.
    user.type("\t");
    EXPECT_EQ(field(), "333.33 mm");
    EXPECT_EQ(combo.GetField(), 1.0 / 3);
    EXPECT_EQ(combo.GetSelect(), 1);
    EXPECT_EQ(sentBy(combo), Names{"ComboSingleClick"});

    user.click(part("combo"));
    user.key("End");
    // Nine backspaces erase exactly "333.33 mm". Their notifications are discarded by the next
    // line.
    user.type(std::string(9, '\b'));
    sentBy(combo);
    // The letter is refused, so only the two digits send EditModify. Text without a unit counts in
    // the current one: 12 becomes 12 mm, stored as 0.012.
    user.type("12a\n");
    EXPECT_EQ(field(), "12 mm");
    EXPECT_DOUBLE_EQ(combo.GetField(), 0.012);
    EXPECT_EQ(sentBy(combo), (Names{"EditModify", "EditModify", "ComboModify"}));

    application().SetMagnitudeCurrentUnit(VYRDlgUnits::Length, VYRDlgUnits::Inch);
    settle();
    // 0.012 / 0.0254 is 0.472440..., shown with five significant digits.
    EXPECT_EQ(field(), "0.47244 in");
    combo.SetSelect(0.0254);
    // No line has the value 2.5, so the field keeps 1 in, and nothing is sent although the
    // notification is asked for.
    combo.SetSelect(2.5, 1);
    settle();
    EXPECT_EQ(field(), "1 in");
    EXPECT_EQ(sentBy(combo), Names{});
}

TEST_F(Combo, AnOptionMenuFollowsItsLinesAndTakesItsMenuAlong)
{
    auto& combo = make(VYRDlgComboOptionStyle, {}, "wide_enough_name");
    settle();
    EXPECT_EQ(combo.GetLineCount(), 0);
    EXPECT_GT(areaOf(combo).width, 100);

    fill(combo, numbered(31));
    combo.SetSelect(4);
    settle();
    const Widget shown = find(combo, "OptionButton");
    EXPECT_EQ(textOf(shown), "line 4");
    user.click(combo);
    user.pause(250ms);
    screenshot("option-menu");
    const Widget last = find(dialog(), "line 30");
    // The last line stands to the right of the first: a long menu is broken into columns.
    EXPECT_GT(areaOf(last).x, areaOf(find(dialog(), "line 0")).x);
    user.click(last);
    EXPECT_EQ(combo.GetSelect(), 30);
    EXPECT_EQ(textOf(shown), "line 30");
    EXPECT_EQ(sentBy(combo), (Names{"ComboSingleClick", "ComboSelect"}));

    delete &combo;
    settle();
    // The menu is searched for from the dialog, so a pane left behind by the deleted combo would
    // be found.
    EXPECT_FALSE(part("line 0"));
    EXPECT_FALSE(part("popup_wide_enough_name"));
}

/// When Motif could not grab the pointer for an option menu's pane, it leaves the pane unposted yet counts its shell as
/// posted, and pops that shell down at the next press in the option menu.
TEST_F(Combo, AnOptionMenuOpensAfterItMovedAwayFromTheFatherOfItsMenu)
{
    show<VYRDlgPushButton>(0, "A button that gives the dialog its size");
    auto* second = new VYRDlgDialog(&dialog(), "second");
    auto& combo = *new VYRDlgCombo(second, "moving", VYRDlgComboOptionStyle);
    fill(combo, {"a", "b"});
    show(*second);
    user.click(combo);
    user.pause(250ms);
    user.key("Escape");
    const Widget menu = find(*second, "moving");
    const Widget shell = XtParent(x11::get<Widget>(menu, XmNsubMenuId));

    // The grab has to come from a second connection: the server refuses a grab while another
    // client holds the pointer, but lets a client replace its own.
    Display* other = XOpenDisplay(DisplayString(XtDisplay(shell)));
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(XGrabPointer(other, DefaultRootWindow(other), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                           None, CurrentTime),
              GrabSuccess);
    XSync(other, False);
    tolerate("XtGrabPointer failed");
    // The menu is posted by key, as the other connection receives the pointer's events now.
    user.key("space");
    ASSERT_EQ(RC_PopupPosted(menu), shell);
    // Must come before the deletion of the second dialog, which would otherwise take the combo
    // with it.
    combo.Reparent(&dialog());
    combo.SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints().justification);
    delete second;
    settle();
    // Closing the connection also releases its grab, without which the clicks below would not
    // arrive.
    XCloseDisplay(other);

    user.click(combo);
    user.pause(250ms);
    user.click(find(dialog(), "b"));
    EXPECT_EQ(combo.GetSelect(), 1);
}

// The program moves the combo while the user has its menu open: the menu of the old place, emptied, must not stay up
// and hold the pointer.
TEST_F(Combo, AnOptionMenuThatIsOpenClosesWhenItsComboMoves)
{
    auto& combo = make(VYRDlgComboOptionStyle, {"a", "b"}, "moving");
    auto& frame = add<VYRDlgFrame>(0, "frame");
    auto& editor = add<VYRDlgEditor>(0, "editor");
    settle();
    user.click(combo);
    user.pause(250ms);
    const x11::WidgetRef oldShell = XtParent(x11::get<Widget>(find(dialog(), "moving"), XmNsubMenuId));
    ASSERT_TRUE(isShown(oldShell.get()));

    x11::Timer later;
    // The timer fires while the pause below handles events, so the move happens with the menu
    // still posted.
    later.start(0ms, [&] {
        combo.Reparent(&frame);
        combo.SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints().justification);
    });
    user.pause(300ms);
    // The old shell may be destroyed or merely taken down; either will do.
    EXPECT_TRUE(!oldShell || !isShown(oldShell.get()));
    user.click(editor);
    // The typed letter arrives only if the old menu has let go of both pointer and keyboard.
    user.key("w");
    EXPECT_EQ(textOf(editor), "w");

    user.click(combo);
    user.pause(250ms);
    user.click(find(dialog(), "b"));
    EXPECT_EQ(combo.GetSelect(), 1);
}

TEST_F(Combo, AColourPaletteShowsSwatchesAndTheChoice)
{
    auto& combo = make(VYRDlgCmbColor | VYRDlgComboKeyboardEntry);
    addColour(combo, "Red", 0xFF0000);
    addColour(combo, "Green", 0x00FF00);
    addColour(combo, "", 0x00FF00);
    open();
    const int swatch = Picture(part("ico_0")).count(red);
    EXPECT_GT(swatch, 300);
    // The closed combo repeats the swatch of the first line at the same size.
    EXPECT_EQ(Picture(combo).count(red), swatch);
    user.moveTo(part("ico_1"));
    screenshot("colour-palette");
    EXPECT_TRUE(isInverted(areaOf(part("lab_1"))));
    EXPECT_EQ(areaOf(part("lab_1")).right(), areaOf(part("comboShell")).right());

    user.click(part("lab_1"));
    // A palette reports the choice before it closes, whereas a plain list closes first.
    EXPECT_EQ(sentBy(combo), (Names{"ComboDrop", "ComboSelect", "ComboCloseUp"}));
    EXPECT_EQ(Picture(combo).count(green), swatch);
    EXPECT_EQ(field(), "Green");

    open();
    EXPECT_FALSE(isInverted(areaOf(part("lab_1"))));
    user.click(part("ico_2"));
    // A line without a caption needs no text field, and its swatch spreads over that space.
    EXPECT_GT(Picture(combo).count(green), 2 * swatch);
    EXPECT_FALSE(isShown(part("combo")));

    open();
    // The lines are replaced while the palette is open, and it must be rebuilt at once.
    combo.ClearLine();
    addColour(combo, "Only", 0xFF0000);
    settle();
    EXPECT_FALSE(part("ico_1"));
    EXPECT_EQ(textOf(part("lab_0")), "Only");
}

TEST_F(Combo, ALineTypePaletteDrawsDashesAndScrolls)
{
    auto& combo = make(VYRDlgCmbLineType);
    combo.SetVisibleTextWidth(20);
    addDashes(combo, "Long", 0x00FF, 5);
    addDashes(combo, "None", 0xFFFF, 0);
    for (int more = 0; more < 20; ++more)
        addDashes(combo, "Dots", 0x3333, 2);
    open();
    screenshot("line-palette");
    const Area sample = areaOf(part("ico_0"));
    // Each of the 16 mask bits is drawn as many pixels wide as the repetition says, lowest bit
    // first, with 3 pixels of margin at either side. For 0x00FF and 5 that is 80 pixels, of which
    // the left 40 are black in 2 rows.
    EXPECT_EQ(sample.width, 80 + 6);
    EXPECT_EQ(Picture(Area{sample.x, sample.y, 3 + 40, sample.height}).count(black), 40 * 2);
    EXPECT_EQ(Picture(sample).count(black), 40 * 2);
    EXPECT_EQ(Picture(part("ico_1")).count(black), 0);
    // Twelve of the 22 lines are shown, the rest by scrolling.
    EXPECT_EQ(areaOf(part("comboShell")).height, 12 * sample.height);
    user.moveTo(part("ico_0"));
    // Under the pointer the line is inverted, and the same dashes turn white.
    EXPECT_EQ(Picture(sample).count(white), 40 * 2);
}

TEST_F(Combo, ABitmapPaletteShowsBitsAndIcons)
{
    installIcon("blue", 0x0000FF);
    auto& combo = make(VYRDlgCmbColor | VYRDlgCmbLineType);
    const char leftEdge[] = {'\x80', 0, '\xC0', 0};
    EXPECT_EQ(combo.SetLine("empty", leftEdge, 0, 2, -1), -1);
    combo.SetLine("bits", leftEdge, 9, 2, -1);
    combo.SetLine("icon", VYRString("blue"));
    combo.SetLine("missing", VYRString("missing"));
    open();
    const Area bits = areaOf(part("ico_0"));
    // Nine pixels need two bytes a row, and the highest bit is leftmost. The first row 0x80 sets
    // one pixel, the second 0xC0 two: three in the first two columns.
    EXPECT_EQ(Picture(Area{bits.x + 3, bits.y, 2, bits.height}).count(black), 3);
    EXPECT_EQ(Picture(part("ico_1")).count(0x0000FF), 144);

    VYRUnicodeString text;
    char copy[] = "....";
    int width = 0, height = 0;
    combo.GetLine(text, copy, width, height, 1);
    // An icon reports its size but has no bits to give, so the buffer stays untouched.
    EXPECT_EQ(std::tuple(width, height, std::string(copy)), std::tuple(16, 16, "...."));
    combo.GetLine(text, copy, width, height, 0);
    EXPECT_EQ(std::string(copy, 4), std::string(leftEdge, 4));
}

TEST_F(Combo, ReplaysByCaptionAndMapsPaths)
{
    VYRDlgCombo* combo = nullptr;
    const auto build = [&](const Names& texts) {
        combo = &make(editable, texts);
        combo->DefineContentsAsFilePath();
    };
    capture(
        [&] {
            build({"/old/a", "/old/b", "/old/c"});
            settle();
            user.click(part("combo"));
            user.key("End");
            user.type("x\n");
            pick(2);
        },
        {{"CAP_PATH1", "/old"}});

    const auto reordered = [&] {
        build({"/new/a", "/new/c", "/new/b"});
        // The typed text is checked at the drop because the choice that follows overwrites it. It
        // replays as typed, while the chosen line is mapped from /old to /new.
        on(*combo, combo->GetComboDropNotification(), [&] { EXPECT_EQ(field(), "/old/ax"); });
    };
    const auto check = [&] {
        EXPECT_EQ(sentBy(*combo), (Names{"ComboModify", "ComboDrop", "ComboSelect"}));
        EXPECT_EQ(combo->GetSelect(), 1);
        EXPECT_EQ(field(), "/new/c");
    };
    EXPECT_SUCCEEDS(replay(reordered, check, {{"REP_PATH1", "/new"}}));

    const Outcome missing = replay([&] { build({"/new/a"}); }, [] {}, {{"REP_PATH1", "/new"}});
    EXPECT_TRUE(printed(missing, "at capture time was :/new/c.\n"));
    EXPECT_TRUE(printed(missing, "RECORD ERROR RC = 10"));
}

TEST_F(Combo, WarnsOfAPathOutsideTheRootsAndRecordsIt)
{
    VYRDlgCombo* combo = nullptr;
    const auto build = [&] {
        combo = &make(0, {"/a", "/b"});
        combo->DefineContentsAsFilePath();
    };
    capture([&] {
        build();
        settle();
        user.click(areaOfLine(part("comboList"), 1).centre());
        const Widget ok = findLabelled(part("l_VYRDlgComboSaveStateNotify"), "OK");
        ASSERT_TRUE(ok);
        user.click(ok);
        EXPECT_EQ(sentBy(*combo), Names{"ComboSelect"});
    });
    // Without any roots the path is recorded as it is and found again.
    EXPECT_SUCCEEDS(replay(build, [&] { EXPECT_EQ(combo->GetSelect(), 1); }));
}

TEST_F(Combo, FindsRecordedLinesOfEveryLayout)
{
    using Items = std::vector<VYRMarshal::Item>;
    const auto colour = [](const char* caption, unsigned char redPart) {
        return Items{2, 4, caption, redPart, static_cast<unsigned char>(0), static_cast<unsigned char>(0)};
    };
    const struct {
        Items entry;
        int selected;
        const char* output;
    } cases[] = {
        {colour("Red", 255), 2, ""},
        {colour("Red", 7), 1, "2 lines matches selection in combo combo"},
        {colour("", 9), 4, ""},
        {colour("", 7), -1, " color red=7 green=0 blue=0 \n"},
        {{1, 1, ""}, 3, "had  style at capture time and currently has VYRDlgCmbColor style"},
        {{"Red"}, 1, ""},
        {{""}, 3, ""},
        {{}, -1, ""},
    };
    for (const auto& [entry, selected, output] : cases) {
        const Outcome outcome = inNewProcess([&, &entry = entry] {
            auto& combo = make(VYRDlgCmbColor);
            for (const auto& [caption, rgb] :
                 {std::pair{"Blue", 0xFF}, {"Red", 0x800000}, {"Red", 0xFF0000}, {"", 0x010000}, {"", 0x090000}})
                addColour(combo, caption, rgb);
            VYRRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", 11);
            VYRMarshal stream(entry);
            combo.RestoreState(combo.GetComboSelectNotification(), stream);
            // The selection alone would not tell a failed search from a found line, so -1 is
            // printed when no notification came.
            std::printf("chose %d\n", sentBy(combo).empty() ? -1 : combo.GetSelect());
        });
        EXPECT_TRUE(printed(outcome, "chose " + std::to_string(selected)));
        EXPECT_TRUE(printed(outcome, output));
        // Replay messages must appear in exactly those cases that name one.
        EXPECT_EQ(!printed(outcome, "/REPLAY/"), !*output) << outcome.output;
    }
}

TEST_F(Combo, ReplaysLineTypesAndIconsByTheirPictures)
{
    VYRDlgCombo *dashes = nullptr, *icons = nullptr;
    installIcon("red", 0xFF0000);
    installIcon("blue", 0x0000FF);
    const auto build = [&](bool reversed) {
        dashes = &make(VYRDlgCmbLineType, {}, "dashes");
        icons = &make(VYRDlgCmbBitmap, {}, "icons");
        // Puts the second picture last in the captured run and first in the replayed one. The
        // captions are alike within a combo, so only the pictures tell its lines apart.
        for (const bool second : {reversed, !reversed}) {
            addDashes(*dashes, "", second ? 0x3333 : 0x00FF, 2);
            icons->SetLine("Part", VYRString(second ? "blue" : "red"));
        }
        dashes->SetSelect(reversed);
        icons->SetSelect(reversed);
    };
    capture([&] {
        build(false);
        open("dashesDn");
        user.click(find(*dashes, "ico_1"));
        open("iconsDn");
        user.click(find(*icons, "ico_1"));
    });
    l_VYRDialog::record_trace = '2';
    const Outcome outcome = replay(
        [&] { build(true); }, [&] { EXPECT_EQ(std::pair(dashes->GetSelect(), icons->GetSelect()), std::pair(0, 0)); });
    EXPECT_SUCCEEDS(outcome);
    EXPECT_TRUE(printed(outcome,
                        "/REPLAY/ RestoreState VYRDlgCombo          /Command Name/ icons /Notification/ "
                        "VYRDlgComboSelectNotification\n/REPLAY/ RestoreState                      _text= Part\n"));
}

TEST_F(Combo, ReplaysValues)
{
    VYRDlgCombo* combo = nullptr;
    const auto build = [&](std::vector<double> values) {
        combo = &make(VYRDlgComboDropDown | VYRDlgComboDouble);
        combo->SetLine(values.data(), static_cast<int>(values.size()));
    };
    capture([&] {
        build({1, 1.0 / 3});
        pick(1);
    });
    EXPECT_SUCCEEDS(replay([&] { build({1, 2, 1.0 / 3}); }, [&] { EXPECT_EQ(combo->GetSelect(), 2); }));
    // The message rounds 1/3 to 0.333333, yet the line with that very value does not match: values
    // are compared more exactly than they are printed.
    EXPECT_TRUE(printed(replay([&] { build({0.333333}); }, [] {}), "recording step:0.333333:\n"));
}
