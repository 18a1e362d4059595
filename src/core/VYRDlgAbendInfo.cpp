/*
 * Keeps the latest dialog descriptions in a bounded queue and formats them as one text for an
 * abend report. The constructor sets the bound, SetDialog drops the oldest line once it is
 * reached, and Dump numbers the lines from the oldest on.
 */
#include "VYRDlgAbendInfo.h"

#include "VYRServices.h"

#include <algorithm>

namespace {

constexpr int SectionNumber = 6;
constexpr int NumberedLines = 100;

} // namespace

VYRDlgAbendInfo::VYRDlgAbendInfo() : VYRAbendInfo(SectionNumber)
{
    // The environment can only raise the limit: std::max ignores a smaller number.
    if (int wanted = 0; VYRUnicodeString(VYRGetEnv("VYR_ABEND_DIALOG_INFO_NB")).ConvertToNum(&wanted, "%d"))
        maxLines = std::max(maxLines, wanted);
    SetInformationSpecs(SectionNumber, "DIALOG INFORMATIONS", maxLines, 0);
}

void VYRDlgAbendInfo::SetDialog(const char* at, const char* dialog, const char* type, const char* in)
{
    // Appending a null pointer to a std::string is undefined, so an incomplete entry is dropped
    // whole.
    if (!at || !dialog || !type || !in)
        return;
    if (std::ssize(lines) == maxLines)
        lines.pop_front();
    lines.push_back(std::string(dialog) + ", Type=" + type + ", In=" + in + ", At=" + at + "\n");
}

const char* VYRDlgAbendInfo::Dump()
{
    dumpBuffer.clear();
    for (int index = 0; const std::string& line : lines) {
        VYRUnicodeString number = "--";
        // Numbers run from 0 to 99; from the 101st line on, index stays at 100 and the line shows
        // "--".
        if (index < NumberedLines)
            number.BuildFromNum(index++, "%2d");
        dumpBuffer += "Dialog[" + number.str() + "]=" + line;
    }
    // The pointer leads into dumpBuffer, so the next Dump invalidates it.
    return lines.empty() ? nullptr : dumpBuffer.c_str();
}
