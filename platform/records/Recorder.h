#pragma once

#include "VYRRecord.h"
#include "records/RecordFile.h"

#include <cstdio>
#include <memory>

namespace platform {

/// The state behind VYRRecord: the running capture or replay.
class Recorder {
public:
    static Recorder& instance();

    VYRRecordMod mode() const { return currentMode; }
    bool hasFailed() const { return failed; }

    void startFromEnvironment();
    bool startCapture(const std::string& path);
    /// The first step waits for scheduleStep.
    bool startReplay(const std::string& path);
    void end();

    const int* level(const std::string& name) const;
    void setLevel(const std::string& name, int value);

    void capture(VYRCommand& command, VYRNotification& notification);

    /// Queues the next step of a replay, unless one is queued already.
    void scheduleStep();
    void suspend() { suspended = true; }
    void restart();
    void failReplay();

private:
    void writeLine(const std::string& line);
    void writeCaptureEnvironment();
    void takeTurn();
    void play(const Step& step);
    void failStep(const Step& step, const std::string& problem);

    VYRRecordMod currentMode = VYRRecordOff;
    std::string file;
    Recording recording;
    std::unique_ptr<FILE, int (*)(FILE*)> output{nullptr, std::fclose};
    int stepsOnStack = 0;
    int turnsYielded = 0;
    bool scheduled = false;
    bool suspended = false;
    bool failed = false;
};

} // namespace platform
