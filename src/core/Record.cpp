#include "core/Record.h"

#include "VYRRecord.h"
#include "VYRRscCatalog.h"
#include "VYRServices.h"
#include "core/l_VYRDialog.h"

#include <cstdarg>
#include <cstdio>

namespace record {
namespace {

std::string heading(int rc)
{
    return "RECORD ERROR RC = " + std::to_string(rc);
}

void report(const std::string& message)
{
    VYRSysRecordFailureDetected((VYRDevelopmentStage() ? message + advice() + "\n" : message).c_str());
}

} // namespace

bool wasRead(const VYRMarshal& stream)
{
    if (stream.Failed())
        fail(mismatch);
    return !stream.Failed();
}

bool traces(char level)
{
    return l_VYRDialog::record_trace >= level;
}

void traceStep(const char* className, const char* objectName, const char* notificationName)
{
    if (!traces('1'))
        return;
    std::printf("/REPLAY/ RestoreState %-21s/Command Name/ %s /Notification/ %s\n", className, objectName,
                notificationName);
    std::fflush(stdout);
}

void traceDetail(const char* format, ...)
{
    if (!traces('2'))
        return;
    std::printf("/REPLAY/ RestoreState                      ");
    std::va_list values;
    va_start(values, format);
    std::vprintf(format, values);
    va_end(values);
    std::printf("\n");
    std::fflush(stdout);
}

void printPath(const char* heading, const l_VYRDialog& letter)
{
    std::printf("%s%s", heading, letter.name.CastToCharPtr());
    for (const l_VYRDialog* ancestor = letter.father; ancestor; ancestor = ancestor->father)
        std::printf("->%s", ancestor->name.CastToCharPtr());
    std::printf("\n");
    std::fflush(stdout);
}

std::string failureText(int rc, const char* first, const char* second)
{
    return heading(rc) + " " + VYRString(first).str() + " " + VYRString(second).str();
}

std::string advice()
{
    if (!VYRDevelopmentStage())
        return "";
    VYRString text;
    VYRRscCatalog::BuildResource("Dialog2", "RecordFailureDetected", text);
    return "\n" + text.str();
}

void fail(int rc)
{
    report(heading(rc));
}

void fail(int rc, const char* first, const char* second)
{
    report(failureText(rc, first, second));
}

const char* nameOf(VYRNotification* notification)
{
    return notification ? notification->GetNotificationName() : "";
}

} // namespace record
