/*
 * Checks where the keyboard focus goes, and that windows let go of a focus child, menu bars and an
 * open drop-down when these are deleted. Focus is observed through its effects, such as which
 * control a key reaches, as well as through the getters.
 */
#include "DialogBoxTest.h"

#include "VYRDlgBarMenu.h"
#include "VYRDlgCombo.h"
#include "VYRDlgDocument.h"
#include "VYRDlgNotify.h"

using namespace rig;

namespace {

using DialogFocus = DialogBoxTest;

TEST_F(DialogFocus, GoesToTheFocusChildUntilThatIsDeleted)
{
    VYRDlgDialog& box = makeDialog();
    auto& first = addRow<VYRDlgPushButton>(box, "First");
    auto& second = addRow<VYRDlgPushButton>(box, "Second");
    box.SetFocusOn(&second);
    show(box);
    EXPECT_EQ(box.GetFocus(), &second);

    // Another dialog comes up in between, and the space key must still reach the new focus child.
    showDialog(0, "other", {50, 50});
    box.SetFocusOn(&first);
    settle();
    user.key("space");
    EXPECT_EQ(sentBy(first), Names{"PushBActivate"});

    delete &first;
    // Hiding and showing makes the box set its focus anew, which must not reach for the deleted
    // button.
    box.SetVisibility(VYRDlgHide);
    settle();
    show(box);
    EXPECT_EQ(press(box, "OK"), Names{"DiaOK"});
}

TEST_F(DialogFocus, AWindowForgetsItsMenuBarsAndTheOpenComboWhenTheyDie)
{
    VYRDlgDialog& box = showDialog();
    VYRDialog* parts[] = {new VYRDlgBarMenu(&box, "oldBar"), new VYRDlgBarMenu(&box, "bar"),
                          new VYRDlgCombo(&box, "combo")};
    // Registers the combo by hand, so its deletion can be tested without opening a drop-down.
    l_VYRDlgWindow::SetOpenCombo(parts[2]->GetLetterObject());
    for (VYRDialog* part : parts)
        delete part;
    settle();
    EXPECT_EQ(letter(box).GetMenuBar(), nullptr);
    EXPECT_EQ(l_VYRDlgWindow::OpenCombo, nullptr);
}

TEST_F(DialogFocus, AWindowThatIsMadeClosesTheOpenDropDown)
{
    VYRDlgDialog& box = makeDialog();
    auto& grade = *new VYRDlgCombo(&box, "grade", VYRDlgComboDropDown);
    grade.SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints().justification);
    grade.SetLine("S355");
    show(box);
    user.click(find(box, "gradeDn"));
    ASSERT_TRUE(isShown(find(box, "gradeShell")));
    // Discards what opening the list sent, so that only the closing is counted below.
    sentBy(grade);

    // Making the window is enough to close the list; it is never shown.
    auto& warning = *new VYRDlgNotify(&box, "warning", VYRDlgNfyWarning);
    settle();
    EXPECT_FALSE(isShown(find(box, "gradeShell")));
    EXPECT_EQ(sentBy(grade), Names{"ComboCloseUp"});
    delete &warning;
}

TEST_F(DialogFocus, TheDocumentKnowsWhichOfItsDialogsHasIt)
{
    auto& document = *new VYRDlgDocument(&application(), "document");
    document.SetRectDimensions(50, 50, 200, 200);
    show(document);
    VYRDlgDialog& box = makeDialog(0, "box", &document);
    addRow<VYRDlgPushButton>(box, "Inside");
    box.SetRectPosition(500, 500);
    show(box);
    // The document's window is fetched once, while the box lives, so the lambda still works after
    // the box is deleted. The getter hands over a reference that must be released; the pointer
    // then serves for comparison only.
    const auto active = [window = letter(box).documentWindow()] {
        VYRDlgWindow* found = window->GetHybridActiveWindow();
        if (found)
            found->Release();
        return found;
    };

    EXPECT_EQ(active(), &box);
    user.activate(document);
    EXPECT_EQ(active(), &document);
    user.activate(box);
    EXPECT_EQ(active(), &box);
    delete &box;
    EXPECT_EQ(active(), nullptr);
}

} // namespace
