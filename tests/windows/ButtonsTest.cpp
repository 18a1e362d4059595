/*
 * Shows dialog boxes of many styles and checks which buttons appear, in which order, and which
 * notification a press on each sends. The fixture reads labels and positions from the Motif
 * widgets themselves, so a test compares the screen with the style bits, titles and sensitivities
 * that it set. Presses go through the inherited helper, which answers the names of what the box
 * sent. The last test has boxes delete themselves inside their own notifications, while a second
 * dialog lives on to show that the rest still works.
 */
#include "DialogBoxTest.h"

#include "VYRMsgCatalog.h"
#include "x11/Resources.h"

#include <Xm/PushBG.h>

#include <map>

using namespace rig;

namespace {

class DialogButtons : public DialogBoxTest {
protected:
    /// From left to right.
    static Names visibleButtons(VYRDlgDialog& box)
    {
        const Widget parent = Thing(box).widget;
        // XmNchildren hands out the widget's own array, not a copy, so it must not be kept once
        // children come or go.
        const auto children = x11::get<WidgetList>(parent, XmNchildren);
        // Sorting by x makes the order in which the children were created irrelevant. Two buttons
        // at the same x would collapse into one entry, so this works for a single row only.
        std::map<int, std::string> byPosition;
        for (Cardinal index = 0; index < x11::get<Cardinal>(parent, XmNnumChildren); ++index)
            if (XmIsPushButtonGadget(children[index]) && XtIsManaged(children[index]))
                byPosition[areaOf(children[index]).x] = textOf(children[index]);

        Names labels;
        for (const auto& [x, label] : byPosition)
            labels.push_back(label);
        return labels;
    }
};

TEST_F(DialogButtons, EachStyleShowsItsButtonsAndEachSendsItsNotification)
{
    // The labels stand in the order expected on the screen. Several cases pin down precedence:
    // VYRDlgNoButtons beats a single button, a lone VYRDlgCloseButton still gives the usual three,
    // and VYRDlgWizard beats VYRDlgCloseButtonOnly. A Help bit adds to a ready-made row, but an
    // Apply bit does not add to OK and Cancel. The last case gets its Reset button from the name
    // alone, with style 0.
    const struct {
        const char* name;
        unsigned long style;
        Names labels;
    } cases[] = {
        {"usual", 0, {"OK", "Cancel", "Help"}},
        {"none", VYRDlgNoButtons | VYRDlgOKButton, {}},
        {"closeAlone", VYRDlgCloseButton, {"OK", "Cancel", "Help"}},
        {"singles", VYRDlgApplyButton | VYRDlgPreviewButton | VYRDlgCancelButton, {"Apply", "Preview", "Cancel"}},
        {"firstSetWins", VYRDlgOKCancelButtons | VYRDlgCloseButtonOnly | VYRDlgApplyButton, {"OK", "Cancel"}},
        {"preview", VYRDlgOKCancelPreviewButtons, {"OK", "Cancel", "Preview"}},
        {"applyClose", VYRDlgOKApplyCloseButtons | VYRDlgHelpButton, {"OK", "Apply", "Close", "Help"}},
        {"close", VYRDlgCloseButtonOnly, {"Close"}},
        {"wizard", VYRDlgWizard | VYRDlgCloseButtonOnly, {"Finish", "Previous", "Next", "Cancel"}},
        {"box_WithResetButton", 0, {"Reset", "OK", "Cancel", "Help"}},
    };
    // Reset and Apply share one notification. A label without an entry here makes at() throw, so a
    // new case with a new button needs a line in this map.
    const std::map<std::string, std::string> notificationOf{
        {"OK", "DiaOK"},       {"Cancel", "DiaCANCEL"}, {"Help", "DiaHELP"},
        {"Apply", "DiaAPPLY"}, {"Reset", "DiaAPPLY"},   {"Preview", "DiaPREVIEW"},
        {"Close", "DiaCLOSE"}, {"Finish", "DiaFINISH"}, {"Previous", "DiaPREVIOUS"},
        {"Next", "DiaNEXT"}};

    int number = 0;
    for (const auto& [name, style, labels] : cases) {
        SCOPED_TRACE(name);
        // Spreads the boxes over two columns so that the screenshot can show them side by side:
        // number 3 gives 3 % 2 = 1 and 3 / 2 = 1, hence x = 650 and y = 230.
        VYRDlgDialog& box = showDialog(style, name, {50 + number % 2 * 600, 50 + number / 2 * 180});
        ++number;
        ASSERT_EQ(visibleButtons(box), labels);
        for (const std::string& label : labels) {
            EXPECT_TRUE(areaOf(box).contains(areaOf(findLabelled(box, label))));
            EXPECT_EQ(press(box, label), Names{notificationOf.at(label)});
        }
    }
    screenshot("dialog-buttons");
}

TEST_F(DialogButtons, AGreyedButtonSendsNothing)
{
    VYRDlgDialog& box = makeDialog(0, "box_WithResetButton");
    // The suffix asks for the Reset button and is cut from the name that the box reports.
    EXPECT_EQ(box.GetName(), "box");
    // In a box with a Reset button this setter greys Reset and leaves OK alone, as the two presses
    // below show. It is called before the first show, so the state must also survive until the
    // buttons appear.
    box.SetOKSensitivity(VYRDlgDisable);
    show(box);
    EXPECT_EQ(press(box, "Reset"), Names{});
    EXPECT_EQ(press(box, "OK"), Names{"DiaOK"});

    box.SetOKSensitivity(VYRDlgEnable);
    box.SetCANCELSensitivity(VYRDlgDisable);
    // A value of 5 leaves Help usable.
    box.SetHELPSensitivity(5);
    settle();
    EXPECT_EQ(press(box, "Cancel"), Names{});
    EXPECT_EQ(press(box, "Reset"), Names{"DiaAPPLY"});
    EXPECT_EQ(press(box, "Help"), Names{"DiaHELP"});
}

TEST_F(DialogButtons, ReturnPressesTheDefaultButton)
{
    VYRDlgDialog& box = showDialog(VYRDlgOKApplyCloseButtons);
    user.activate(box);
    user.key("Return");
    EXPECT_EQ(sentBy(box), Names{"DiaOK"});

    box.SetDefaultButton(VYRDlgCloseButton);
    // A combination of buttons is no valid default, so the call is ignored and Close stays.
    box.SetDefaultButton(VYRDlgOKButton | VYRDlgApplyButton);
    EXPECT_EQ(box.GetDefaultButton(), static_cast<int>(VYRDlgCloseButton));
    settle();
    user.key("KP_Enter");
    EXPECT_EQ(sentBy(box), Names{"DiaCLOSE"});
}

TEST_F(DialogButtons, SettersOfTheOtherModeAreIgnored)
{
    VYRDlgDialog& wizard = showDialog(VYRDlgWizard, "wizard");
    VYRDlgDialog& plain = showDialog(VYRDlgOKButton | VYRDlgApplyButton, "plain", {300, 600});
    // Both boxes get the same four calls, and each must heed only those of its own mode.
    // SetFINISHTitle follows SetOKTitle, so if the plain box heeded it, its OK button could end up
    // reading "Done".
    for (VYRDlgDialog* box : {&wizard, &plain}) {
        box->SetOKTitle("Yes, with a much longer label");
        box->SetFINISHTitle("Done");
        box->SetAPPLYSensitivity(VYRDlgDisable);
        box->SetFINISHSensitivity(VYRDlgDisable);
    }
    settle();

    // In a wizard the OK getter answers the title of the Finish button.
    EXPECT_EQ(wizard.GetOKTitle(), "Done");
    EXPECT_EQ(wizard.GetAPPLYSensitivity(), VYRDlgDisable);
    EXPECT_EQ(press(wizard, "Done"), Names{});
    EXPECT_EQ(press(wizard, "Next"), Names{"DiaNEXT"});
    EXPECT_EQ(press(plain, "Yes, with a much longer label"), Names{"DiaOK"});
    EXPECT_EQ(press(plain, "Apply"), Names{});
    // The long OK label pushes Apply to the right, so the shell must have grown to keep it inside.
    EXPECT_TRUE(areaOf(shellOf(plain)).contains(areaOf(findLabelled(plain, "Apply"))));
}

TEST_F(DialogButtons, OneLabelFromACatalogBlocksAllSetters)
{
    writeFile("Texts.msg.json", R"({"Main.BOK": "Go", "Main.BClose": "Shut"})");
    setenv("VYRMsgCatalogPath", scratchFolder().c_str(), 1);
    VYRDlgDialog& box = makeDialog();
    box.AddResourcePath(VYRString("Texts"), "Main");
    box.SetCANCELTitle("Stop");
    show(box);
    // "Go" comes from the catalog. The catalog has no text for Cancel, yet "Stop" is refused too:
    // one label found there is enough to block the setter, and Cancel keeps its default.
    EXPECT_EQ(visibleButtons(box), (Names{"Go", "Cancel", "Help"}));
    // The Close label has no setter: only the resources give it.
    EXPECT_EQ(box.GetCLOSETitle(), "Shut");
}

TEST_F(DialogButtons, ADialogMayDeleteItselfFromAnyOfItsNotifications)
{
    VYRDlgDialog& other = showDialog(0, "other", {700, 600});
    const struct {
        // Taken from the other dialog because the box to be deleted does not exist yet; the same
        // notification object serves for both.
        VYRNotification* notification;
        std::function<void(VYRDlgDialog&)> cause;
    } cases[] = {
        {other.GetDiaOKNotification(), [&](auto& box) { user.click(findLabelled(box, "OK")); }},
        {other.GetWindCloseNotification(), [&](auto& box) { user.closeWindow(box); }},
        {other.GetWindMoveNotification(), [&](auto& box) { user.moveWindow(box, 30, 30); }},
        {other.GetResizeNotification(), [&](auto& box) { user.resizeWindow(box, 30, 30); }},
        {other.GetVisibilityNotification(), [&](auto& box) { box.SetVisibility(VYRDlgHide); }},
    };
    for (const auto& [notification, cause] : cases) {
        VYRDlgDialog& box = showDialog(VYRDlgModal);
        // This reference turns false once the widget is destroyed, so it can be tested after the
        // box is gone. The box itself must not be touched after its cause has run.
        const x11::WidgetRef shell = shellOf(box);
        on(box, notification, [&box] { delete &box; });
        cause(box);
        settle();
        EXPECT_FALSE(shell) << notification->IsA();
        // Each box is modal, so a deletion that skipped the modal bookkeeping would leave this
        // count above zero.
        EXPECT_EQ(l_VYRDlgWindow::AModalWindowIsDisplayed, 0);
    }
    EXPECT_EQ(press(other, "OK"), Names{"DiaOK"});
}

} // namespace
