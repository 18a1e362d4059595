/*
 * Runs the capture and the replay of command steps. A capture writes and flushes a line for each
 * step and level change as it happens. A replay loads all steps first and plays them one by one
 * from the idle queue: takeTurn removes the front step, queues the next turn and lets play restore
 * the state of the command. A failed replay drops the remaining steps and is remembered until the
 * program exits, where it turns success into failure. Levels outlast a mode, so end clears the
 * steps but not them.
 */
#include "records/Recorder.h"

#include "VYRCommand.h"
#include "VYRServices.h"
#include "commands/Activity.h"
#include "commands/IdleQueue.h"
#include "services/Process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

constexpr const char* captureVariable = "VYR_CAPTURE";
constexpr const char* replayVariable = "VYR_REPLAY";
constexpr const char* folderVariable = "VYRRECORDREPLAY";

/// A program that is never quiet, such as one that animates at idle time, still gets its steps.
constexpr int mostTurnsYielded = 1000;

/// Stands in for the notification of a step.
class RecordedNotification : public VYRNotification {
public:
    explicit RecordedNotification(std::string recordedClass) : name(std::move(recordedClass)) {}
    // GetNotificationName answers through IsA, so this one override gives the command the recorded
    // name in both ways.
    const char* IsA() const override { return name.c_str(); }

private:
    std::string name;
};

void turnSuccessIntoFailure(int status, void*)
{
    if (status == EXIT_SUCCESS && Recorder::instance().hasFailed()) {
        // An exit handler must not call exit again, so _Exit sets the new status; it need not
        // flush the streams, hence the flush before it.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

// Registered at load, so that it runs after the exit handlers of the program.
[[maybe_unused]] const int exitHandler = on_exit(turnSuccessIntoFailure, nullptr);

/// Unless the user chose a folder for "capture.env", it lies beside the record.
void defaultFolderTo(const std::string& record)
{
    std::error_code error;
    if (environmentText(folderVariable).empty())
        setenv(folderVariable, std::filesystem::absolute(record, error).parent_path().c_str(), 1);
}

} // namespace

Recorder& Recorder::instance()
{
    // Never destroyed, because the exit handler still asks it when static objects may be gone
    // already.
    static auto& recorder = *new Recorder;
    return recorder;
}

void Recorder::startFromEnvironment()
{
    const std::string replay = environmentText(replayVariable);
    const std::string capture = environmentText(captureVariable);
    // A program that this one starts must not overwrite or replay the same record.
    unsetenv(replayVariable);
    unsetenv(captureVariable);
    // A replay wins when both variables are set.
    if (!replay.empty())
        startReplay(replay);
    else if (!capture.empty())
        startCapture(capture);
}

bool Recorder::startCapture(const std::string& path)
{
    end();
    file = path;
    // A failed open is not tested here: writeLine finds no output for the header, reports the
    // problem and ends the capture, which the test of the mode below notices. The "e" keeps
    // programs started later from inheriting the file.
    output.reset(std::fopen(file.c_str(), "we"));
    currentMode = VYRRecordCapture;
    writeLine(recordHeaderLine());
    // Levels set before the capture began go to the top of the record, so that a replay knows them
    // from its first step.
    for (const auto& [name, value] : recording.levels)
        writeLine(levelLine(name, value));
    if (currentMode != VYRRecordCapture)
        return false;
    defaultFolderTo(file);
    writeCaptureEnvironment();
    return true;
}

bool Recorder::startReplay(const std::string& path)
{
    end();
    file = path;
    try {
        // Replaces the levels too, so a replay sees only recorded ones. If reading throws, the
        // earlier levels stay.
        recording = readRecording(file);
    } catch (const std::exception& problem) {
        reportFileProblem(file, std::string("cannot replay: ") + problem.what());
        failReplay();
        return false;
    }
    defaultFolderTo(file);
    currentMode = VYRRecordReplay;
    return true;
}

void Recorder::end()
{
    // The scheduled flag is left alone, because a turn may still be queued; that turn finds the
    // mode off and does nothing, or serves a replay started meanwhile.
    currentMode = VYRRecordOff;
    output.reset();
    recording.steps.clear();
    suspended = false;
}

const int* Recorder::level(const std::string& name) const
{
    const auto found = recording.levels.find(name);
    return found == recording.levels.end() ? nullptr : &found->second;
}

void Recorder::setLevel(const std::string& name, int value)
{
    // During a replay the recorded levels hold, whatever the program sets.
    if (currentMode == VYRRecordReplay)
        return;
    recording.levels[name] = value;
    writeLine(levelLine(name, value));
}

void Recorder::writeLine(const std::string& line)
{
    if (currentMode != VYRRecordCapture)
        return;
    if (output && std::fprintf(output.get(), "%s\n", line.c_str()) > 0 && std::fflush(output.get()) == 0)
        return;
    // The message takes errno before end closes the file, which could change it. Ending the
    // capture also means that a full disk is reported once and not for each line.
    reportFileProblem(file, std::string("cannot capture: ") + std::strerror(errno));
    end();
}

void Recorder::writeCaptureEnvironment()
{
    const std::string path = VYRMakePath(VYRGetEnv(folderVariable), "capture.env").str();
    std::ofstream stream(path);
    // The numbers must have no gap: with CAP_PATH1 and CAP_PATH3 set, only the first is written.
    for (int number = 1;; ++number) {
        const std::string variable = "CAP_PATH" + std::to_string(number);
        const std::string root = environmentText(variable.c_str());
        if (root.empty())
            break;
        stream << variable << ' ' << root << '\n';
    }
    if (!stream.flush())
        reportFileProblem(path, "cannot write the capture roots");
}

void Recorder::capture(VYRCommand& command, VYRNotification& notification)
{
    // There is no path when the command or one above it is on its way out; such a step is not
    // captured.
    const VYRString* path = currentMode == VYRRecordCapture ? VYRRecord::GetMain()->GetPathFromCmd(&command) : nullptr;
    if (!path)
        return;
    // The path is stored inside the command, so it is copied before SaveState runs the command's
    // own code.
    Step step{path->str(), notification.GetNotificationName(), {}};
    const ProgramActs acting;
    VYRMarshal stream;
    if (command.SaveState(&notification, stream) == VYRRecordResult::NotSaved)
        return;
    step.items = stream.Items();
    writeLine(stepLine(step));
}

void Recorder::scheduleStep()
{
    // The flag keeps at most one turn in the idle queue, however often this is called.
    if (currentMode == VYRRecordReplay && !std::exchange(scheduled, true))
        postIdle([this] { takeTurn(); });
}

void Recorder::restart()
{
    // A turn that comes up while suspended returns without queuing another, so the replay stands
    // still until one is queued here.
    if (std::exchange(suspended, false))
        scheduleStep();
}

void Recorder::takeTurn()
{
    scheduled = false;
    if (currentMode != VYRRecordReplay || suspended)
        return;
    // A turn that finds the loop busy goes back to the queue, up to 999 times for a step; the
    // 1000th busy turn plays it anyway.
    if (!loopIsQuiet() && ++turnsYielded < mostTurnsYielded)
        return scheduleStep();
    turnsYielded = 0;
    if (recording.steps.empty())
        return end();

    // Taken out before it is played, because a nested loop may play later steps and a failure may
    // clear the queue meanwhile.
    const Step step = std::move(recording.steps.front());
    recording.steps.pop_front();
    // Queued first, because this step may enter a loop that only a later step ends.
    scheduleStep();
    ++stepsOnStack;
    play(step);
    --stepsOnStack;
    if (failed && recording.steps.empty())
        end();
}

void Recorder::play(const Step& step)
{
    VYRCommand* command = VYRRecord::GetMain()->GetCmdFromPath(step.commandPath);
    if (!command)
        return failStep(step, "there is no such command");

    const InUse use(command);
    RecordedNotification notification(step.notificationClass);
    VYRMarshal stream(step.items);
    // RestoreState can report a failure itself through VYRSysRecordFailureDetected. The comparison
    // below notices the change and avoids a second message.
    const bool failedBefore = failed;
    const int result = command->RestoreState(&notification, stream);
    if (result == VYRRecordResult::NotRestored || failed != failedBefore)
        return;
    if (result != VYRRecordResult::Done && result != VYRRecordResult::Replayed)
        failStep(step, "RestoreState answered " + std::to_string(result));
    else if (stream.Failed())
        failStep(step, "the recorded state is not the one that the command reads");
}

void Recorder::failStep(const Step& step, const std::string& problem)
{
    reportFileProblem(file,
                      "cannot replay line " + std::to_string(step.line) + " (" + step.commandPath + "): " + problem);
    failReplay();
}

void Recorder::failReplay()
{
    failed = true;
    recording.steps.clear();
    // While a step is being played the mode stays on, and takeTurn ends the replay after the step
    // returns.
    if (stepsOnStack == 0)
        end();
}

} // namespace platform
