#pragma once

/// The level of the layout's diagnostics, read once at load from the environment variable DEBUG_LAYOUT.
extern int VYRDlgdebug;

/// An environment variable read as a decimal, octal or hexadecimal integer; 0 when it is unset or no number.
struct DEBUG_LAYOUT {
    explicit DEBUG_LAYOUT(const char* name);

    int value = 0;
};

namespace layout {

inline bool dumpsGrid()
{
    return VYRDlgdebug >= 1;
}
inline bool tracesCells()
{
    return VYRDlgdebug == 1;
}
inline bool traces()
{
    return VYRDlgdebug >= 2;
}

/// Every line is then drawn, and margins and gaps widen to make room for it.
inline bool drawsLines()
{
    return VYRDlgdebug == 1 || VYRDlgdebug == 3;
}

/// Prints on standard output and flushes.
[[gnu::format(printf, 1, 2)]] void print(const char* format, ...);
/// The same, from level 2 on.
[[gnu::format(printf, 1, 2)]] void trace(const char* format, ...);
/// The same, from level 2 on and in a development stage only.
[[gnu::format(printf, 1, 2)]] void printSolverTrace(const char* format, ...);

/// The solver traces each step, tens of thousands of times in a large grid: the level is checked before the call.
template <class... Arguments>
void traceSolver(const char* format, Arguments... arguments)
{
    if (!traces())
        return;
    if constexpr (sizeof...(Arguments) == 0)
        printSolverTrace("%s", format);
    else
        printSolverTrace(format, arguments...);
}

} // namespace layout
