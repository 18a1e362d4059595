#include "core/Record.h"

#include "VYRRecord.h"
#include "VYRRscCatalog.h"
#include "VYRServices.h"
#include "core/l_VYRDialog.h"

#include <cstdarg>
#include <cstdio>

namespace record {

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

void fail(int rc)
{
    VYRUnicodeString heading;
    heading.BuildFromNum(rc, "RECORD ERROR RC = %d");
    std::string message = heading.str();
    if (VYRDevelopmentStage()) {
        VYRString advice;
        VYRRscCatalog::BuildResource("Dialog2", "RecordFailureDetected", advice);
        message += "\n" + advice.str() + "\n";
    }
    VYRSysRecordFailureDetected(message.c_str());
}

const char* nameOf(VYRNotification* notification)
{
    return notification ? notification->GetNotificationName() : "";
}

} // namespace record
