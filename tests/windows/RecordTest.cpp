#include "DialogBoxTest.h"

#include "VYRMarshal.h"

using namespace rig;

namespace {

using DialogRecord = DialogBoxTest;

TEST_F(DialogRecord, ButtonsAndClosingAreReplayedInANewProcess)
{
    const Names expected{"DiaOK", "DiaCANCEL", "DiaAPPLY", "WindClose"};
    capture([&] {
        VYRDlgDialog& box = showDialog(0, "box_WithResetButton");
        for (const char* label : {"OK", "Cancel", "Reset"})
            user.click(findLabelled(box, label));
        user.closeWindow(box);
        EXPECT_EQ(sentBy(box), expected);
    });

    l_VYRDialog::record_trace = '2';
    VYRDlgDialog* box = nullptr;
    const Outcome outcome =
        replay([&] { box = &showDialog(0, "box_WithResetButton"); }, [&] { EXPECT_EQ(sentBy(*box), expected); });
    EXPECT_SUCCEEDS(outcome);
    EXPECT_NE(outcome.output.find("/REPLAY/ RestoreState VYRDlgDialog         /Command Name/ box /Notification/ "
                                  "VYRDlgDiaCANCELNotification\n"
                                  "/REPLAY/ RestoreState                      _response= 2\n"),
              std::string::npos)
        << outcome.output;

    const Outcome hidden =
        replay([&] { box = &makeDialog(0, "box_WithResetButton"); }, [&] { EXPECT_EQ(sentBy(*box), Names{}); });
    EXPECT_NE(hidden.output.find("RECORD ERROR RC = 10"), std::string::npos) << hidden.output;
}

TEST_F(DialogRecord, ARecordHoldsTheResponseOfTheSlot)
{
    VYRDlgDialog& box = showDialog(0, "box_WithResetButton");
    VYRMarshal stream;
    on(box, box.GetDiaAPPLYNotification(), [&] { box.SaveState(box.GetDiaAPPLYNotification(), stream); });
    press(box, "Reset");
    EXPECT_EQ(stream.Items(), (std::vector<VYRMarshal::Item>{"VYRDlgDialog", box.GetStyle(), 1}));

    EXPECT_EQ(box.SaveState(box.GetWindMoveNotification(), stream), VYRRecordResult::NotSaved);
    letter(box).SetNoSaveState(1);
    EXPECT_EQ(box.SaveState(box.GetDiaOKNotification(), stream), VYRRecordResult::NotSaved);
}

TEST_F(DialogRecord, ABlockingDisplayDoesNotWaitDuringACapture)
{
    capture([&] {
        VYRDlgDialog& box = makeDialog();
        int answer = 0;
        startBlocking([&] { answer = letter(box).DisplayBlocked(); });
        EXPECT_EQ(answer, 1);
    });
}

} // namespace
