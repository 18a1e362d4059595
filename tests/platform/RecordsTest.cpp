#include "Support.h"

#include "VYRApplication.h"
#include "VYRMarshal.h"
#include "VYRRecord.h"

#include <climits>
#include <cmath>
#include <csignal>
#include <limits>

using testing::HasSubstr;

namespace {

/// Sends a text, which it saves and restores. "secret" is not saved; a test may choose how it restores.
struct Field : VYRCommand {
    using VYRCommand::VYRCommand;

    void enter(const std::string& entered)
    {
        text = entered;
        SendNotification(this, &ping);
    }

    int SaveState(VYRNotification*, VYRMarshal& stream) override
    {
        stream.WriteText(text);
        return text == "secret" ? VYRRecordResult::NotSaved : VYRRecordResult::Done;
    }

    int RestoreState(VYRNotification* recorded, VYRMarshal& stream) override
    {
        EXPECT_STREQ(recorded->GetNotificationName(), "Ping");
        if (restore)
            return restore(stream);
        enter(stream.ReadText());
        return VYRRecordResult::Done;
    }

    Ping ping;
    std::string text;
    std::function<int(VYRMarshal&)> restore;
};

/// Prints what its two fields, which have the same name, send.
struct Program : VYRApplication {
    Program()
    {
        AddAnalyseNotificationCB(nullptr, nullptr, [this](VYRCommand* sender, VYRNotification*) {
            const std::string text = static_cast<Field*>(sender)->text;
            std::printf("%d:%s ", sender == &first ? 1 : 2, text.c_str());
            if (react)
                react(text);
        });
        BuildApplicationEnvironment(0, nullptr, nullptr);
    }

    PlainLoop loop;
    VYRCommand panel{this, "Panel"};
    Field first{&panel, "Field"};
    Field second{&panel, "Field"};
    std::function<void(const std::string&)> react;
};

rig::Outcome runProgram(const char* variable, const std::function<void(Program&)>& script)
{
    const auto body = [&] {
        Program program;
        script(program);
        program.loop.run();
    };
    return rig::Process(body, {{variable, scratch("record")}, {"CAP_PATH1", "/a b"}, {"CAP_PATH2", "/c"}}).wait();
}

rig::Outcome capture(const std::function<void(Program&)>& script)
{
    return runProgram("VYR_CAPTURE", script);
}

rig::Outcome replay(const std::function<void(Program&)>& script = [](Program&) {})
{
    return runProgram("VYR_REPLAY", script);
}

void enterOneOnEach(Program& program)
{
    program.first.enter("a");
    program.second.enter("b");
}

void atIdle(Program& program, void (*work)(Program&))
{
    program.Subscribe(VYRIdleSubscription, &program, reinterpret_cast<void*>(work),
                      [](VYRCommand* self, int, void* data) {
                          reinterpret_cast<void (*)(Program&)>(data)(static_cast<Program&>(*self));
                      });
}

} // namespace

TEST(Marshal, PeekingTellsTheTypeAndTakesNothing)
{
    VYRMarshal stream;
    stream.Write("a\0b", 3) << 7 << static_cast<unsigned short>(8);

    char buffer[3];
    int length = stream.ReadNextLength();
    EXPECT_EQ(stream.ReadNextLength(), 3);
    EXPECT_EQ(MshLastDataType(), 1);
    stream.Read(buffer, &length);
    EXPECT_EQ(std::string(buffer, length), std::string("a\0b", 3));
    stream.ReadNextLength();
    EXPECT_EQ(MshLastDataType(), 3);
    EXPECT_EQ(stream.ReadValue<int>(), 7);
    stream.ReadNextLength();
    EXPECT_EQ(MshLastDataType(), 9);
    EXPECT_EQ(stream.ReadValue<unsigned short>(), 8);
    EXPECT_EQ(stream.ReadNextLength(), 0);
    EXPECT_THAT(MshLastDataType(), testing::Not(testing::AnyOf(1, 3, 9)));
    EXPECT_FALSE(stream.Failed());
}

TEST(Marshal, AnEmptyTextIsOneItemWhetherItIsReadOrNot)
{
    for (const bool readsEmptyTexts : {true, false}) {
        VYRMarshal stream;
        stream.WriteText("").WriteText("").WriteText("x").WriteText("") << 5;
        for (const int expected : {0, 0, 1, 0}) {
            char buffer[1];
            int length = stream.ReadNextLength();
            EXPECT_EQ(length, expected);
            if (length > 0 || readsEmptyTexts)
                stream.Read(buffer, &length);
        }
        EXPECT_EQ(stream.ReadValue<int>(), 5);
        EXPECT_FALSE(stream.Failed());
    }
}

TEST(Marshal, TheWrongTypeAndTheEndGiveNothing)
{
    VYRMarshal stream;
    stream << 5;
    double real = 1;
    int length = 9;
    stream >> &real;
    stream.Read(nullptr, &length);
    EXPECT_TRUE(real == 0 && length == 0 && stream.Failed());
    EXPECT_EQ(stream.ReadValue<int>(), 5);
    EXPECT_EQ(stream.ReadValue<int>(), 0);
}

TEST(Records, PathsTellEveryCommandApart)
{
    VYRRecord& record = *VYRRecord::GetMain();
    VYRCommand root, otherRoot;
    std::list<VYRCommand> commands;
    for (const char* name : {"a", "a", "a#2", "a/a", "a%2Fa", "", ""})
        commands.emplace_back(&commands.emplace_back(&otherRoot, name), "a");
    for (VYRCommand& command : commands)
        EXPECT_EQ(record.GetCmdFromPath(record.GetPathFromCmd(&command)), &command);
    EXPECT_EQ(record.GetPathFromCmd(nullptr), nullptr);
    for (const char* path : {"", "a", "/#2/a#3", "/#2/a/a/a"})
        EXPECT_EQ(record.GetCmdFromPath(path), nullptr) << path;

    // A panel that is closed and opened again has its path whether or not the old one is gone yet.
    VYRCommand closed(&root, "Panel");
    const VYRString path = *record.GetPathFromCmd(&closed);
    closed.RequestDelayedDestruction();
    VYRCommand reopened(&root, "Panel");
    EXPECT_EQ(*record.GetPathFromCmd(&reopened), path);
    EXPECT_EQ(record.GetCmdFromPath(path), &reopened);
}

TEST(Records, AnotherProcessReplaysWhatTheUserDidAndNothingTwice)
{
    const auto echo = [](Program& program) {
        program.react = [&](const std::string& text) {
            if (text == "a") {
                program.second.enter("echo");
                atIdle(program,
                       [](Program& self) { atIdle(self, [](Program& later) { later.second.enter("idle"); }); });
            }
        };
    };
    const auto captured = capture([&](Program& program) {
        EXPECT_TRUE(program.IsCapture());
        VYRRecord::GetMain()->SetSoftwareRecordLevel("Level", 25);
        echo(program);
        program.first.enter("a");
        program.loop.run();
        program.first.enter("secret");
        program.second.enter("b");
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    EXPECT_EQ(captured.output, "1:a 2:echo 2:idle 1:secret 2:b ");
    EXPECT_EQ(rig::readFile(scratch("capture.env")), "CAP_PATH1 /a b\nCAP_PATH2 /c\n");

    const auto replayed = replay([&](Program& program) {
        int level = 0, absent = 0;
        VYRRecord::GetMain()->GetSoftwareRecordLevel("Level", &level);
        VYRRecord::GetMain()->GetSoftwareRecordLevel("Absent", &absent);
        EXPECT_TRUE(level == 25 && absent == 0 && program.IsReplay());
        echo(program);
        program.loop.run();
        EXPECT_FALSE(program.IsReplay());
    });
    EXPECT_THAT(replayed, Succeeded());
    EXPECT_EQ(replayed.output, "1:a 2:echo 2:idle 2:b ");
}

TEST(Records, WhatTheUserDoesInANestedLoopIsReplayedInIt)
{
    const auto askWith = [](Program& program, std::function<void()> wait) {
        program.react = [&program, wait](const std::string& text) {
            if (text != "ask")
                return;
            {
                const VYREventLoop::Nested nested;
                wait();
            }
            program.first.enter("answered");
        };
    };
    const auto captured = capture([&](Program& program) {
        askWith(program, [&] { program.second.enter("yes"); });
        program.first.enter("ask");
        program.second.enter("end");
    });
    const auto replayed = replay([&](Program& program) {
        askWith(program, [&] { program.loop.runUntil([&] { return program.second.text == "yes"; }); });
    });
    EXPECT_EQ(captured.output, "1:ask 2:yes 1:answered 2:end ");
    EXPECT_EQ(replayed.output, captured.output);
}

TEST(Records, ASuspendedReplayWaitsForItsRestart)
{
    capture(enterOneOnEach);
    const auto replayed = replay([](Program& program) {
        ReplayRestart();
        program.react = [](auto&) { ReplaySuspend(); };
        program.loop.run();
        std::printf("paused ");
        ReplayRestart();
    });
    EXPECT_EQ(replayed.output, "1:a paused 2:b ");
}

TEST(Records, ItemsKeepTheirExactValuesInTheFile)
{
    struct Saver : VYRCommand {
        int SaveState(VYRNotification*, VYRMarshal& stream) override
        {
            using Real = std::numeric_limits<double>;
            stream.Write("\xFF\0\n", 3).WriteText("é\n\"").WriteText("");
            stream << INT_MIN << UINT_MAX << ULONG_MAX << static_cast<unsigned char>(255) << 0.1f << 0.1 + 0.2;
            stream << Real::denorm_min() << Real::lowest() << -Real::infinity() << -0.0 << std::nanf("");
            written = stream.Items();
            return VYRRecordResult::Done;
        }
        int RestoreState(VYRNotification*, VYRMarshal& stream) override
        {
            read = stream.Items();
            return VYRRecordResult::Replayed;
        }
        std::vector<VYRMarshal::Item> written, read;
    } saver;
    saver.AddAnalyseNotificationCB(nullptr, nullptr, [](auto...) { ADD_FAILURE() << "recording must not deliver"; });

    Ping ping;
    ASSERT_TRUE(VYRRecord::GetMain()->StartCapture(scratch("record").c_str()));
    VYRRecord::GetMain()->SaveState(&saver, &ping);
    ASSERT_TRUE(VYRRecord::GetMain()->StartReplay(scratch("record").c_str()));
    PlainLoop().run();

    ASSERT_EQ(saver.read.size(), saver.written.size());
    EXPECT_TRUE(std::equal(saver.read.begin(), saver.read.end() - 1, saver.written.begin()));
    EXPECT_TRUE(std::signbit(std::get<double>(saver.read.end()[-2])));
    EXPECT_TRUE(std::isnan(std::get<float>(saver.read.back())));
}

TEST(Records, AFailedStepStopsTheReplayAndShowsInTheExitStatus)
{
    capture(enterOneOnEach);
    const auto restoring = [](std::function<int(VYRMarshal&)> restore) {
        return replay([&](Program& program) { program.first.restore = restore; });
    };

    const auto skipped = restoring([](VYRMarshal&) { return VYRRecordResult::NotRestored; });
    EXPECT_THAT(skipped, Succeeded());
    EXPECT_EQ(skipped.output, "2:b ");

    const auto reported = restoring([](VYRMarshal& stream) {
        VYRSysRecordFailureDetected("RECORD ERROR RC = 10");
        std::printf("read %s in mode %d", stream.ReadText().c_str(), VYRRecord::GetMain()->RecordMod());
        return VYRRecordResult::Done;
    });
    EXPECT_EQ(reported.status, 1);
    EXPECT_EQ(reported.output, "RECORD ERROR RC = 10\nread a in mode 2");

    for (const auto& outcome : {restoring([](VYRMarshal& stream) { return stream.ReadValue<int>(); }),
                                restoring([](VYRMarshal&) { return 1; }),
                                replay([](Program& program) { program.panel.SetName("Renamed"); })}) {
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, IsOneLineNaming(scratch("record")));
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("2:b")));
    }
}

TEST(Records, AnUnusableFileIsReportedAndTheProgramGoesOn)
{
    capture(enterOneOnEach);
    const std::string sound = rig::readFile(scratch("record"));
    const std::string step = R"({"command":"/","notification":"Ping","state":)";
    for (const std::string& damage :
         {std::string(), std::string("{}\n"), sound.substr(0, sound.size() - 9), sound + step + R"([{"uchar":256}]})",
          sound + step + R"([{"float":1e99}]})", sound + step + "[3]}"}) {
        rig::writeFile("record", damage);
        const auto outcome = replay([](Program& program) { program.first.enter("on"); });
        EXPECT_EQ(outcome.status, 1) << damage;
        EXPECT_THAT(outcome.output, IsOneLineNaming(scratch("record")));
        EXPECT_THAT(outcome.output, testing::EndsWith("\n1:on "));
    }

    for (const char* file : {"/dev/full", "/no/such/folder"}) {
        EXPECT_THAT(complaintsOf([&] { EXPECT_FALSE(VYRRecord::GetMain()->StartCapture(file)); }),
                    IsOneLineNaming(file));
        EXPECT_EQ(VYRRecord::GetMain()->RecordMod(), VYRRecordOff);
    }
}
