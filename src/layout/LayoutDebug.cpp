/*
 * Reads the diagnostic level from the environment and prints the layout's messages. The three
 * print functions differ only in the condition they hand to printIf, which writes and flushes.
 */
#include "layout/LayoutDebug.h"

#include "VYRServices.h"

#include <cstdarg>
#include <cstdio>

int VYRDlgdebug = DEBUG_LAYOUT("DEBUG_LAYOUT").value;

DEBUG_LAYOUT::DEBUG_LAYOUT(const char* name)
{
    const char* text = name ? VYRGetEnv(name) : nullptr;
    // The prefix sets the base: 0x10 gives 16, 010 gives 8, and text without a leading number
    // gives 0.
    if (text && std::sscanf(text, "%i", &value) != 1)
        value = 0;
}

namespace layout {

namespace {

void printIf(bool wanted, const char* format, std::va_list arguments)
{
    if (!wanted)
        return;
    std::vprintf(format, arguments);
    std::fflush(stdout);
}

} // namespace

void print(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    printIf(true, format, arguments);
    va_end(arguments);
}

void trace(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    printIf(traces(), format, arguments);
    va_end(arguments);
}

void printSolverTrace(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    printIf(traces() && VYRDevelopmentStage(), format, arguments);
    va_end(arguments);
}

} // namespace layout
