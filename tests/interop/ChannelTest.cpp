/*
 * Covers the ways in which something outside a dialog reaches it or hears of it. Two programs pass
 * bytes over an X selection, a thread wakes the event loop, a speech module is told of panels, and
 * a session is completed. The channel tests share read, which starts a read, waits for its
 * notification and copies the buffer.
 */
#include "rig/DialogTest.h"

#include "VYRDlgICC.h"
#include "VYRDlgLabel.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgSession.h"
#include "VYRSpeechDlgInterface.h"
#include "application/l_VYRDlgSession.h"
#include "core/l_VYRDialog.h"
#include "l_VYRDlgWakeUpUIMessageQueue.h"

#include <thread>

using namespace rig;

namespace {

struct Channel : DialogTest {
    std::string read(VYRDlgICC& channel)
    {
        // sentBy also empties the record, so this call drops older notifications that would spoil
        // the exact comparison below.
        sentBy(channel);
        channel.InitiateRead(CurrentTime);
        EXPECT_TRUE(eventually([&] { return sentBy(channel) == Names{"ICCReadRequest"}; }));
        char* data = nullptr;
        int length = -1;
        channel.GetBuffer(&data, &length);
        // Copied by length, because the data may contain zero bytes.
        return {data, data + length};
    }
};

using Edges = DialogTest;

} // namespace

TEST_F(Channel, CarriesAnyBytesToAnotherProgramAndBack)
{
    std::string bytes(20'000'000, '\0'); // More than one request holds.
    // 4099 is 16 * 256 + 3, so the marked bytes run 0, 3, 6 and so on. A block that is lost or out
    // of place would usually disturb them.
    for (std::size_t i = 0; i < bytes.size(); i += 4099)
        bytes[i] = static_cast<char>(i);

    startDesktop();
    // The peer is a separate process: its failed expectations show up here only through its output
    // and its exit status. It waits for an owner of the selection, as before the first write there
    // is nothing to read.
    Process peer([&] {
        VYRDlgICC channel(&dialog(), "peer");
        EXPECT_TRUE(eventually([&] { return XGetSelectionOwner(display(), DIALOG_ATOM) != None; }));
        EXPECT_TRUE(read(channel) == bytes);
        EXPECT_EQ(channel.InitiateWrite(CurrentTime, "thanks", 6), 1);
        // The peer may not quit earlier, for a selection is gone as soon as its owner is.
        EXPECT_TRUE(eventually([&] { return sentBy(channel) == Names{"ICCWritePerformed"}; }));
        quit();
    });

    VYRDlgICC channel(&dialog(), "channel");
    EXPECT_EQ(read(channel), "") << "nobody has written yet";
    ASSERT_EQ(channel.InitiateWrite(CurrentTime, bytes.data(), static_cast<int>(bytes.size())), 1);
    ASSERT_TRUE(eventually([&] { return sentBy(channel) == Names{"ICCWritePerformed"}; })) << peer.output();
    EXPECT_EQ(read(channel), "thanks");

    // The reply to this read finds its channel gone.
    std::make_unique<VYRDlgICC>(&dialog(), "short-lived")->InitiateRead(CurrentTime);
    channel.InitiateWrite(CurrentTime, "", 0);
    ASSERT_TRUE(eventually([&] { return peer.hasEnded(); }));
    EXPECT_SUCCEEDS(peer.wait());
}

TEST_F(Channel, OnlyTheLastLivingWriterOfAProcessAnswers)
{
    VYRDlgICC first(&dialog(), "first");
    auto second = std::make_unique<VYRDlgICC>(&dialog(), "second");
    first.InitiateWrite(CurrentTime, "one", 3);
    second->InitiateWrite(CurrentTime, "two", 3);
    // Both channels belong to one process, so the later write replaces the earlier one, even for
    // the channel that made it.
    EXPECT_EQ(read(first), "two");
    second.reset();
    // The first channel's "one" does not come back when the second channel dies.
    EXPECT_EQ(read(first), "");
}

TEST_F(Edges, AMessageFromAnotherThreadRunsAnIdleStep)
{
    auto& label = show<VYRDlgLabel>(0, "before");
    l_VYRDlgWakeUpUIMessageQueue queue;
    // Changing the letter object directly only marks the title as dirty. settle alone does not
    // bring it to the screen, which the assertion below makes sure of before the thread sends its
    // message.
    label.GetLetterObject()->title = "after";
    label.GetLetterObject()->markDirty(Dirty::Title);
    settle();
    ASSERT_EQ(textOf(label), "before");

    std::thread([&] { queue.PutMsg(VYRThrMessage::Create("l_VYRDlgThrMessage")); }).join();
    EXPECT_TRUE(eventually([&] { return textOf(label) == "after"; }));
}

TEST_F(Edges, ASpeechModuleHearsOfPanelsAndTheirControls)
{
    Names heard;
    auto* speech = new VYRSpeechDlgInterface;
    application().AddCallback(speech, "VYRSpeechPanelNotif", [&](const char*, void*, VYRNotification* notification) {
        const auto& panel = static_cast<VYRSpeechPanelNotif&>(*notification);
        heard.push_back(panel.GetEventType() == VYRSpeechPanelNotif::PanelShown ? "shown" : "destroyed");
        // A panel may come without a list of controls. The label is absent from the expected
        // names: only the push button counts as a speech control here.
        if (panel.GetControls())
            for (const VYRDlgSpeechControl& control : *panel.GetControls())
                heard.push_back(control.GetClassName().str());
    });

    add<VYRDlgLabel>();
    show<VYRDlgPushButton>();
    delete &dialog();
    settle();
    EXPECT_EQ(heard, (Names{"shown", "VYRDlgPushButton", "destroyed"}));

    VYRSpeechDlgInterface::ReleaseInstance();
    EXPECT_EQ(VYRSpeechDlgInterface::GetInstance(), nullptr);
}

// Without a state the completion is ignored and the status stays 0; the same call takes effect
// once a state is set.
TEST(Session, CompletesOnlyOnceItHasAState)
{
    const auto status = static_cast<VYRDlgSession::VYRDlgCompletionStatus>(3);
    VYRDlgSession session;
    session.Complete(status);
    EXPECT_EQ(session.GetStatus(), 0);
    session.GetLetter()->SetState(static_cast<VYRDlgSession::VYRDlgSessionState>(1));
    session.Complete(status);
    EXPECT_EQ(session.GetStatus(), status);
}
