#pragma once

#include <X11/Xlib.h>

namespace x11 {

/// Where the pointer is on the root window, and which buttons and modifier keys are down.
struct PointerState {
    int x = 0, y = 0;
    unsigned state = 0;
};

/// Takes a round trip.
inline PointerState queryPointer(Display* display)
{
    PointerState pointer;
    Window root = None, child = None;
    int x = 0, y = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &pointer.x, &pointer.y, &x, &y, &pointer.state);
    return pointer;
}

} // namespace x11
