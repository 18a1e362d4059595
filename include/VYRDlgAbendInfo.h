#pragma once
#pragma GCC visibility push(default)

#include "VYRAbendInfo.h"

#include <deque>
#include <string>

/// The section of a crash report that lists the last dialog events: 30 of them, or VYR_ABEND_DIALOG_INFO_NB when that
/// is more. The program makes it and tells it the events.
class VYRDlgAbendInfo : public VYRAbendInfo {
public:
    VYRDlgAbendInfo();

    /// Notes one event. Nothing is noted when an argument is null.
    void SetDialog(const char* at, const char* dialog, const char* type, const char* in);
    /// The numbered events, oldest first; null when there is none. Valid until the next call.
    const char* Dump() override;

private:
    std::deque<std::string> lines;
    std::string dumpBuffer;
    int maxLines = 30;
};

#pragma GCC visibility pop
