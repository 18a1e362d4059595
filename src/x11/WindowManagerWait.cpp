// When a shell asks for a new geometry, Xt waits inside the request for the window manager's answer, for at most the
// shell's wmTimeout, and then takes the request as granted. It waits in a loop: look through Xlib's queue for the
// answer (dropping older configure events of the shell on the way), then wait for something new. But once the program
// has a block hook, which any part of it may add, that second step calls the hooks and then returns at once, without
// counting any time, while any event sits in the queue; and the loop dispatches none of them. A window manager that
// moves a window by its frame answers nothing until the release, so the program spun at full speed for as long as the
// user held the button.
//
// Xt's shells are the only caller that asks for a wait of this shape: for events alone, with a limit. While events
// are queued, it waits here instead for new ones to come from the server, and counts the time as Xt does. All else
// stays Xt's: what it looks for, what it drops, and what it does when the time is up. Only the block hooks are not
// called on this way, since no public call reaches them.

#include "x11/Passed.h"

#include <X11/Intrinsic.h>

#include <chrono>
#include <poll.h>
#include <vector>

namespace x11 {
namespace {

using Clock = std::chrono::steady_clock;

class Connections {
public:
    explicit Connections(XtAppContext app) { XtGetDisplays(app, &displays, &count); }
    ~Connections() { XtFree(reinterpret_cast<char*>(displays)); }
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    Display** begin() const { return displays; }
    Display** end() const { return displays + count; }

private:
    Display** displays = nullptr;
    Cardinal count = 0;
};

bool isWindowManagerWait(_XtBoolean ignoreEvents, _XtBoolean ignoreTimers, _XtBoolean ignoreInputs,
                         _XtBoolean ignoreSignals, _XtBoolean block, const unsigned long* howLong)
{
    return !ignoreEvents && ignoreTimers && ignoreInputs && ignoreSignals && block && howLong;
}

bool holdsEvents(const Connections& connections)
{
    for (Display* display : connections)
        if (XQLength(display) > 0)
            return true;
    return false;
}

Bool nothing(Display*, XEvent*, XPointer)
{
    return False;
}

/// The length of the queue once all that the server has sent is read. XEventsQueued and XPending read nothing while
/// the queue holds events; a search that finds nothing reads first.
int readEvents(Display* display)
{
    XEvent unused;
    XCheckIfEvent(display, &unused, nothing, nullptr);
    return XQLength(display);
}

unsigned long millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<unsigned long>(left) : 0;
}

/// Waits until one of the connections brings an event that was not queued on entry, and answers its index; -1 when
/// the time runs out first. What is left of the time is written back, as Xt does.
int awaitNewEvent(const Connections& connections, unsigned long& milliseconds)
{
    std::vector<int> queued;
    std::vector<pollfd> sockets;
    for (Display* display : connections) {
        queued.push_back(XQLength(display));
        sockets.push_back({ConnectionNumber(display), POLLIN, 0});
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        for (size_t index = 0; index < sockets.size(); ++index)
            if (readEvents(connections.begin()[index]) > queued[index]) {
                milliseconds = millisecondsUntil(deadline);
                return static_cast<int>(index);
            }
        milliseconds = millisecondsUntil(deadline);
        if (milliseconds == 0)
            return -1;
        poll(sockets.data(), sockets.size(), static_cast<int>(milliseconds));
    }
}

} // namespace
} // namespace x11

extern "C" [[gnu::visibility("default")]] int _XtWaitForSomething(XtAppContext app, _XtBoolean ignoreEvents,
                                                                  _XtBoolean ignoreTimers, _XtBoolean ignoreInputs,
                                                                  _XtBoolean ignoreSignals, _XtBoolean block,
                                                                  _XtBoolean dropLock, unsigned long* howLong)
{
    using Wait =
        int(XtAppContext, _XtBoolean, _XtBoolean, _XtBoolean, _XtBoolean, _XtBoolean, _XtBoolean, unsigned long*);
    static Wait* const xt = x11::passedTo<Wait>("_XtWaitForSomething", "libXt.so.6");
    // Xt's own wait is right while nothing is queued.
    if (x11::isWindowManagerWait(ignoreEvents, ignoreTimers, ignoreInputs, ignoreSignals, block, howLong))
        if (const x11::Connections connections(app); x11::holdsEvents(connections))
            return x11::awaitNewEvent(connections, *howLong);
    return xt(app, ignoreEvents, ignoreTimers, ignoreInputs, ignoreSignals, block, dropLock, howLong);
}
