#include "DialogBoxTest.h"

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

    showDialog(0, "other", {50, 50});
    box.SetFocusOn(&first);
    settle();
    user.key("space");
    EXPECT_EQ(sentBy(first), Names{"PushBActivate"});

    delete &first;
    box.SetVisibility(VYRDlgHide);
    settle();
    show(box);
    EXPECT_EQ(press(box, "OK"), Names{"DiaOK"});
}

TEST_F(DialogFocus, AWindowForgetsItsMenuBarsAndTheOpenComboWhenTheyDie)
{
    VYRDlgDialog& box = showDialog();
    // Any letter can stand in for them.
    VYRDialog* parts[] = {new VYRDlgLabel(&box, "oldBar"), new VYRDlgLabel(&box, "bar"),
                          new VYRDlgLabel(&box, "combo")};
    letter(box).SetMenuBar(parts[0]->GetLetterObject());
    letter(box).SetMenuBar(parts[1]->GetLetterObject());
    l_VYRDlgWindow::SetOpenCombo(parts[2]->GetLetterObject());
    for (VYRDialog* part : parts)
        delete part;
    settle();
    EXPECT_EQ(letter(box).GetMenuBar(), nullptr);
    EXPECT_EQ(l_VYRDlgWindow::OpenCombo, nullptr);
}

} // namespace
