#pragma once

#include <X11/Intrinsic.h>

#include <cstdio>
#include <unistd.h>

/// Once the widget has been painted, prints the resident memory in MiB and ends the process.
inline void endAtFirstPaint(Widget widget)
{
    const auto painted = [](Widget exposed, XtPointer, XEvent*, Boolean*) {
        XSync(XtDisplay(exposed), False);
        long size = 0, resident = 0;
        if (FILE* usage = fopen("/proc/self/statm", "r"); usage && fscanf(usage, "%ld %ld", &size, &resident) == 2)
            printf("%f\n", static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20));
        fflush(stdout);
        _exit(0);
    };
    XtAddEventHandler(widget, ExposureMask, False, painted, nullptr); // Xt calls it after the widget's own drawing.
}
