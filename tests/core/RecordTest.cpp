/*
 * Captures a drop notification sent to a probe and replays it, checking that the fields return,
 * that a changed target stops the replay, and that incomplete entries are refused. Capture and
 * replay both go through build(), which makes the same named objects each time. The later tests
 * call SaveState and RestoreState directly on a stream, without a captured session.
 */
#include <gmock/gmock.h>

#include "core/CoreTest.h"

#include "VYRMarshal.h"
#include "VYRRecord.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Record : public CoreTest {
protected:
    // The names must be the same at capture and at replay, because the entry is matched to its
    // target by them. Only the target's style may vary, which is how a test brings about a
    // mismatch.
    void build(unsigned long targetStyle = 0)
    {
        source = &add<VYRDlgPushButton>(0, "source");
        target = &show<Probe>(targetStyle, "target");
        drop = sharedNotification<VYRDlgDropNotification>();
    }

    // The numbers all differ, so swapped fields would show, and the negative y shows that the sign
    // survives.
    void fillDrop()
    {
        drop->SourceDialog = source;
        drop->TargetDialog = target;
        drop->x = 12;
        drop->y = -3;
        drop->PossibleEffects = 7;
        drop->CurrentEffect = 2;
        drop->KeyModifier = 9;
    }

    /// The drop is sent from a click, as the user's doing.
    void captureDrop()
    {
        capture([this] {
            build();
            x11::Bindings bindings;
            bindings.onEvent(target->inside()->widget, ButtonPressMask, [this] {
                fillDrop();
                target->inside()->Advise(drop);
            });
            user.click(target);
        });
    }

    // An empty list of expected names means that the target must have sent nothing.
    Outcome replayOnto(unsigned long targetStyle, const Names& expected, const Environment& environment = {})
    {
        return replay([&] { build(targetStyle); }, [&] { EXPECT_EQ(sentBy(*target), expected); }, environment);
    }

    VYRDialog* source = nullptr;
    Probe* target = nullptr;
    VYRDlgDragNotification* drop = nullptr;
};

TEST_F(Record, ADropComesBackWithAllItsFields)
{
    captureDrop();
    const Outcome outcome = replay(
        [this] {
            l_VYRDialog::record_trace = '2';
            build();
        },
        [this] {
            EXPECT_EQ(sentBy(*target), Names{"Drop"});
            // Both objects were made by this replay's own build(), so the restored pointers must
            // lead to them and not to the objects of the capture.
            EXPECT_EQ(drop->SourceDialog, source);
            EXPECT_EQ(drop->TargetDialog, target);
        });
    EXPECT_SUCCEEDS(outcome);
    // The spelling "TatgetDialog" is part of the expected output. The address after it changes
    // from run to run, so the match stops at "0x".
    for (const char* line :
         {"/REPLAY/ RestoreState VYRDialog            /Command Name/ target /Notification/ VYRDlgDropNotification\n",
          "/REPLAY/ RestoreState                      TatgetDialog = 0x",
          "/REPLAY/ RestoreState                      x = 12 y = -3   PossibleEffects = 7\n",
          "/REPLAY/ RestoreState                      CurrentEffect = 2 KeyModifier = 9\n"})
        EXPECT_THAT(outcome.output, HasSubstr(line));
}

TEST_F(Record, AReplayStopsAtAnObjectInAnotherState)
{
    captureDrop();
    const Outcome disabled = replayOnto(VYRDlgDisable, {});
    EXPECT_THAT(disabled.output,
                HasSubstr("/REPLAY/ RestoreState ERROR : Sensitivity at replay time is VYRDlgDisable \n"
                          "/REPLAY/ RestoreState whereas it was VYRDlgEnable at capture time. "
                          "Aborting...\n\n"
                          "/REPLAY/ RestoreState Object name is target\n"
                          "/REPLAY/ RestoreState Object path is : target->dialog\n"));
    EXPECT_THAT(disabled.output, HasSubstr("RECORD ERROR RC = 10"));
    // GoogleTest prints "Failure" when an expectation fails, so this makes sure that the error
    // came from the replay and not from a check inside it.
    EXPECT_THAT(disabled.output, Not(HasSubstr("Failure\n")));
    EXPECT_THAT(replayOnto(VYRDlgHide, {}).output, HasSubstr("Visibility at replay time is VYRDlgHide \n"));

    // With the style check turned off by the variable, the same capture reaches the disabled
    // target.
    EXPECT_SUCCEEDS(replayOnto(VYRDlgDisable, {"Drop"}, {{"VYRDlgNoReplayStyleCheck", "1"}}));
}

TEST_F(Record, WritesAWholeEntryOrNothing)
{
    build();
    VYRMarshal stream;
    fillDrop();
    // Three cases must be refused: a drop without a target, a help notification, and a target told
    // not to save its state.
    drop->TargetDialog = nullptr;
    EXPECT_EQ(target->SaveState(drop, stream), VYRRecordResult::NotSaved);
    EXPECT_EQ(target->SaveState(target->GetHelpNotification(), stream), VYRRecordResult::NotSaved);
    fillDrop();
    target->inside()->SetNoSaveState(1);
    EXPECT_EQ(target->SaveState(drop, stream), VYRRecordResult::NotSaved);
    // Checked after all three refusals, so a part of an entry left by any of them would be
    // noticed.
    EXPECT_TRUE(stream.Items().empty());

    // A name of 200 characters is cut to 128, and the style behind it must still be read
    // correctly.
    l_VYRDialog::SaveStyle(stream, std::string(200, 'c').c_str(), 0xA);
    EXPECT_EQ(stream.ReadText(), std::string(128, 'c'));
    EXPECT_EQ(stream.ReadValue<unsigned long>(), 0xAu);
}

TEST_F(Record, ADamagedEntryFailsTheReplayAndSendsNothing)
{
    const Outcome outcome = inNewProcess([this] {
        build();
        VYRRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", 25);
        fillDrop();
        VYRMarshal whole;
        ASSERT_EQ(target->SaveState(drop, whole), VYRRecordResult::Done);
        // Drops one item from the end each time, so an entry of n items is tried with n - 1 items
        // down to none.
        for (auto items = whole.Items(); !items.empty();) {
            items.pop_back();
            VYRMarshal cut(items);
            EXPECT_EQ(target->RestoreState(drop, cut), VYRRecordResult::NotRestored) << items.size();
        }
        EXPECT_EQ(sentBy(*target), Names{});
    });
    EXPECT_THAT(outcome.output, HasSubstr("RECORD ERROR RC = 10"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("Failure\n")));
}

} // namespace
