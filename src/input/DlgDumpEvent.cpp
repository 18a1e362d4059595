/*
 * Prints events for someone watching a running program. DlgDumpEvent filters by level, printEvent
 * finds the event's name in a table, and printWidget describes the widget without trusting the
 * pointer to be a good one. Low levels print one family each, and only for live widgets, while
 * high ones name whatever comes except motion.
 */
#include "input/DlgDumpEvent.h"

#include "application/SharedState.h"

#include <X11/IntrinsicP.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int everyEvent = 5, flushOnly = 6;

struct EventKind {
    int type;
    const char* name;
    /// At which the widget is printed too; 0 for none.
    int level;
};

// clang-format off
#define KIND(type, level) {type, #type, level}
// The macro makes the name from the constant. MotionNotify is absent, so motion is not printed at
// any level.
constexpr EventKind eventKinds[] = {
    KIND(ButtonPress, 1), KIND(ButtonRelease, 1),
    KIND(KeyPress, 2), KIND(KeyRelease, 2), KIND(KeymapNotify, 2), KIND(CreateNotify, 2), KIND(DestroyNotify, 2),
    KIND(Expose, 3), KIND(GraphicsExpose, 3), KIND(NoExpose, 3), KIND(VisibilityNotify, 3),
    KIND(UnmapNotify, 3), KIND(MapNotify, 3), KIND(MapRequest, 3), KIND(MappingNotify, 3),
    KIND(EnterNotify, 4), KIND(LeaveNotify, 4), KIND(FocusIn, 4), KIND(FocusOut, 4),
    KIND(ReparentNotify, 0), KIND(ConfigureNotify, 0), KIND(ConfigureRequest, 0), KIND(GravityNotify, 0),
    KIND(ResizeRequest, 0), KIND(CirculateNotify, 0), KIND(CirculateRequest, 0), KIND(PropertyNotify, 0),
    KIND(SelectionClear, 0), KIND(SelectionRequest, 0), KIND(SelectionNotify, 0), KIND(ColormapNotify, 0),
    KIND(ClientMessage, 0),
};
#undef KIND
// clang-format on

unsigned addressOf(Widget widget)
{
    // Keeps the low 32 bits, enough to tell widgets apart in the output, to match the %x format.
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(widget));
}

/// Key, button and crossing events keep their time in the same place.
bool hasTime(const XEvent& event)
{
    // The types from KeyPress (2) to LeaveNotify (8) are consecutive, which lets one range cover
    // them and xkey.time serve for all.
    return event.type >= KeyPress && event.type <= LeaveNotify;
}

void printWidget(Widget widget)
{
    // The order matters: null comes first, then core.self, which in a proper widget points back to
    // the widget. The name is asked for only after that.
    if (!widget)
        std::printf(", widget NULL 0x%x\n", addressOf(widget));
    else if (widget->core.self != widget)
        std::printf(", widget pourri 0x%x\n", addressOf(widget));
    else if (widget->core.being_destroyed)
        std::printf(", widget en cours de destruction %s 0x%x\n", XtName(widget), addressOf(widget));
    else
        std::printf(", widget name %s 0x%x\n", XtName(widget), addressOf(widget));
}

void printEvent(const XEvent& event, Widget widget, int level)
{
    const auto kind = std::ranges::find(eventKinds, event.type, &EventKind::type);
    // Printed before the result of the search is looked at, so a type that the table lacks still
    // shows its number.
    if (level >= everyEvent && event.type != MotionNotify)
        std::printf("PreProcessEvent event type = %d ", event.type);
    if (kind == std::end(eventKinds))
        return;

    if (level >= everyEvent) {
        std::fputs(kind->name, stdout);
        // Kinds with level 0 have no widget worth showing and just end the line.
        if (kind->level != 0)
            printWidget(widget);
        else
            std::putchar('\n');
    } else if (level == kind->level && x11::isLive(widget) && hasTime(event)) {
        // The time of the event beside that of the last busy period, both in hexadecimal, for
        // comparison.
        std::printf("%s, time = %.8X busy = %.8X widget name %s 0x%x\n", kind->name,
                    static_cast<unsigned>(event.xkey.time), lastBusyTimestamp, XtName(widget), addressOf(widget));
    } else if (level == kind->level && x11::isLive(widget)) {
        std::fputs(kind->name, stdout);
        printWidget(widget);
    }
}

} // namespace

void DlgDumpEvent(XEvent* event, Widget widget, int level)
{
    if (!event || level == 0)
        return;
    // At level 0 not even the flush happens; every other level ends with it, so that the text is
    // visible while the program is stopped.
    if (level != flushOnly)
        printEvent(*event, widget, level);
    std::fflush(stdout);
}
