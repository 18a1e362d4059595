/*
 * Prints trace lines to standard output for names listed in VYR_TRACE. The list is read once, at
 * construction, so later changes do not matter to an existing trace.
 */
#include "VYRTrace.h"

#include "services/Process.h"

#include <algorithm>
#include <cstdio>

VYRTrace::VYRTrace(const char* name)
    : traceName(name),
      active(std::ranges::count(platform::splitList(platform::environmentText("VYR_TRACE")), traceName.str()) > 0)
{
}

void VYRTrace::Print(const VYRString& text) const
{
    if (!active)
        return;
    std::printf("%s: %s\n", traceName.CastToCharPtr(), text.CastToCharPtr());
    std::fflush(stdout);
}
