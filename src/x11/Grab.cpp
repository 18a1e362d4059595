/*
 * Takes pointer, keyboard and server grabs and lets go of them when the owning object ends. A
 * non-null display marks a grab as held, so moving from an object clears its display, and a
 * refused grab starts without one.
 */
#include "x11/Grab.h"

#include <utility>

namespace x11 {

Grab Grab::pointer(Display* display, Window window, unsigned eventMask, Cursor cursor, bool ownerEvents,
                   Window confineTo)
{
    const int status = XGrabPointer(display, window, ownerEvents, eventMask, GrabModeAsync, GrabModeAsync, confineTo,
                                    cursor, CurrentTime);
    return {status == GrabSuccess ? display : nullptr, Device::Pointer};
}

Grab Grab::keyboard(Display* display, Window window, bool ownerEvents)
{
    const int status = XGrabKeyboard(display, window, ownerEvents, GrabModeAsync, GrabModeAsync, CurrentTime);
    return {status == GrabSuccess ? display : nullptr, Device::Keyboard};
}

Grab Grab::server(Display* display)
{
    XGrabServer(display);
    return {display, Device::Server};
}

Grab::Grab(Grab&& other) noexcept : display(std::exchange(other.display, nullptr)), device(other.device) {}

// The old grab ends up in the parameter, whose destructor releases it on return.
Grab& Grab::operator=(Grab other) noexcept
{
    // A second grab of a device replaces the first on the server, so letting go of the first would end both.
    if (other.display == display && other.device == device)
        display = nullptr;
    std::swap(display, other.display);
    std::swap(device, other.device);
    return *this;
}

void Grab::release()
{
    if (!display)
        return;
    switch (device) {
    case Device::Pointer:
        XUngrabPointer(display, CurrentTime);
        break;
    case Device::Keyboard:
        XUngrabKeyboard(display, CurrentTime);
        break;
    case Device::Server:
        XUngrabServer(display);
        break;
    }
    // Flushing sends the ungrab at once instead of leaving it in Xlib's buffer, and clearing the
    // display makes a second release do nothing.
    XFlush(std::exchange(display, nullptr));
}

} // namespace x11
