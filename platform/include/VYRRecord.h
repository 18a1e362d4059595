#pragma once

#include "VYRString.h"

class VYRCommand;
class VYRNotification;

enum VYRRecordMod : int { VYRRecordOff = 0, VYRRecordCapture = 1, VYRRecordReplay = 2 };

/// The capture and replay service. VYR_CAPTURE or VYR_REPLAY names a file and starts it with the application.
///
/// A capture asks the sender of each notification that the user causes to SaveState, and writes the step at once.
/// A replay hands the steps to RestoreState at idle time, one by one and after all other idle work.
class VYRRecord {
public:
    /// Never null.
    static VYRRecord* GetMain();

    VYRRecordMod RecordMod() const;
    int IsCapture() const { return RecordMod() == VYRRecordCapture; }
    int IsReplay() const { return RecordMod() == VYRRecordReplay; }

    /// Both end what was running, and answer false, with a line on standard error, when the file is unusable.
    bool StartCapture(const char* file);
    bool StartReplay(const char* file);
    /// Ends the capture or the replay, if `mode` is the one that runs. A replay also ends after its last step.
    void EndMode(VYRRecordMod mode);
    /// True once a replay has failed. An exit with status 0 then becomes one with status 1.
    bool HasFailed() const;

    /// Levels tell a replay how the capturing program was set. `level` stays as it is when the name is absent.
    void GetSoftwareRecordLevel(const char* name, int* level) const;
    /// Ignored during a replay.
    void SetSoftwareRecordLevel(const char* name, int level);

    /// A path that names the command in a later process too. The command owns the text: do not delete it.
    /// Null for a null command and for one that is on its way to destruction.
    VYRString* GetPathFromCmd(VYRCommand* command);
    /// Null when there is no such command.
    VYRCommand* GetCmdFromPath(const VYRString* path);
    VYRCommand* GetCmdFromPath(const VYRString& path) { return GetCmdFromPath(&path); }

    /// During a capture, records a step without delivering the notification.
    void SaveState(VYRCommand* command, VYRNotification* notification);

private:
    VYRRecord() = default;
    static bool isAddressable(const VYRCommand& command);
};

/// Reports that the replay cannot go on, and returns. The current step may go on reading; no other follows.
void VYRSysRecordFailureDetected(const char* message);
/// Holds the next replayed step back until ReplayRestart, which may also come alone.
void ReplaySuspend();
void ReplayRestart();
/// Brackets (1, then 0) a blocking display during a capture, with the effect of a VYREventLoop::Nested.
void DisplayBlockedStatus(int blocked);
