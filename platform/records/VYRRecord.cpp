/*
 * Offers recording to the program and passes the calls on to the single Recorder, which holds the
 * state. Null arguments are dealt with here, so that the Recorder gets names and references it can
 * use.
 */
#include "VYRRecord.h"

#include "commands/Activity.h"
#include "records/Recorder.h"

using platform::Recorder;

VYRRecord* VYRRecord::GetMain()
{
    static VYRRecord record;
    return &record;
}

VYRRecordMod VYRRecord::RecordMod() const
{
    return Recorder::instance().mode();
}

bool VYRRecord::StartCapture(const char* file)
{
    return Recorder::instance().startCapture(file ? file : "");
}

bool VYRRecord::StartReplay(const char* file)
{
    const bool started = Recorder::instance().startReplay(file ? file : "");
    // Loading does not play anything; this queues the first step. After a failed start the mode is
    // off and the call has no effect.
    Recorder::instance().scheduleStep();
    return started;
}

void VYRRecord::EndMode(VYRRecordMod mode)
{
    // A caller ends only the mode it names: ending a capture leaves a running replay alone.
    if (mode == RecordMod())
        Recorder::instance().end();
}

bool VYRRecord::HasFailed() const
{
    return Recorder::instance().hasFailed();
}

void VYRRecord::GetSoftwareRecordLevel(const char* name, int* level) const
{
    // An unknown name leaves the caller's value untouched, so it can hold a default.
    if (const int* found = name && level ? Recorder::instance().level(name) : nullptr)
        *level = *found;
}

void VYRRecord::SetSoftwareRecordLevel(const char* name, int level)
{
    if (name)
        Recorder::instance().setLevel(name, level);
}

void VYRRecord::SaveState(VYRCommand* command, VYRNotification* notification)
{
    if (command && notification)
        Recorder::instance().capture(*command, *notification);
}

void VYRSysRecordFailureDetected(const char* message)
{
    std::fprintf(stderr, "%s\n", message ? message : "RECORD ERROR");
    // Outside a replay the message is printed and nothing else changes.
    if (Recorder::instance().mode() == VYRRecordReplay)
        Recorder::instance().failReplay();
}

void ReplaySuspend()
{
    Recorder::instance().suspend();
}

void ReplayRestart()
{
    Recorder::instance().restart();
}

void DisplayBlockedStatus(int blocked)
{
    if (blocked)
        platform::enterLocalLoop();
    else
        platform::leaveLocalLoop();
}
