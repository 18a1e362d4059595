/*
 * Writes list lines into a recording and prints to standard output what a replay needs to say when
 * it cannot find one.
 */
#include "controls/lists/ListRecord.h"

#include "controls/l_VYRDlgControl.h"
#include "core/Record.h"
#include "core/l_VYRDialog.h"

#include <cstdio>

void listRecord::writeText(VYRMarshal& stream, VYRUnicodeString text)
{
    // Works on this function's own parameter, so the caller can pass a line straight from its
    // list.
    l_VYRDlgControl::ChangeCaptureString(text);
    stream.WriteText(text);
}

void listRecord::printIdentity(const char* kind, const l_VYRDialog& control)
{
    std::printf("/REPLAY/ RestoreState I am a %s, my name is %s\n", kind, control.name.CastToCharPtr());
    record::printPath("/REPLAY/ RestoreState My path : ", control);
}

void listRecord::printMissingLine(const char* role, const char* line, const char* kind, const l_VYRDialog& control)
{
    // The colons enclose the text, so blanks at its ends show. This prints and returns; failing
    // the replay is up to the caller.
    std::printf("/REPLAY/ RestoreState ERROR : The %s in the recording step:%s:\n", role, line);
    std::printf("/REPLAY/ RestoreState was not found in the list while replaying. Aborting...\n");
    printIdentity(kind, control);
}
