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

} // namespace
