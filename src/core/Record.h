#pragma once

#include "VYRMarshal.h"

#include <string>
#include <string_view>

class VYRNotification;
class l_VYRDialog;

/// What SaveState and RestoreState are written with, beside the record operations of l_VYRDialog.
namespace record {

/// The code with which a replay fails when an object is not as it was captured, or the stream is damaged.
inline constexpr int mismatch = 10;

/// Ask it after reading and before acting: fails the replay, and answers false, when a read has missed.
bool wasRead(const VYRMarshal& stream);

/// Whether RECORD_TRACE is at least this digit.
bool traces(char level);

/// From RECORD_TRACE=1 on, prints the line that names a replayed notification.
void traceStep(const char* className, const char* objectName, const char* notificationName);

/// From RECORD_TRACE=2 on, prints one indented line under l_VYRDialog::traceReplay's. The line feed is added.
[[gnu::format(printf, 1, 2)]] void traceDetail(const char* format, ...);

/// Prints a line of the names from this letter up through its fathers.
void printPath(const char* heading, const l_VYRDialog& letter);

/// Reports "RECORD ERROR RC = rc" to the framework, which ends the replay. It returns.
void fail(int rc);
/// The same, with two texts after the code.
void fail(int rc, const char* first, const char* second);
/// The pieces of that report: its first line, and a line feed with advice in a development stage.
std::string failureText(int rc, const char* first, const char* second);
std::string advice();

/// The class name of a notification given to SaveState, or the recorded one of a notification given to RestoreState.
/// Empty for null.
const char* nameOf(VYRNotification* notification);

/// Whether nameOf gives the name of one of these classes.
template <class... Notifications>
bool is(VYRNotification* notification)
{
    const std::string_view name = nameOf(notification);
    return ((name == Notifications::ClassName()) || ...);
}

} // namespace record
