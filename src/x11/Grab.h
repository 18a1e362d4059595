#pragma once

#include <X11/Xlib.h>

namespace x11 {

/// Holds a grab for as long as it lives. A grab that the server refused tests false.
class Grab {
public:
    static Grab pointer(Display* display, Window window, unsigned eventMask, Cursor cursor = None,
                        bool ownerEvents = false, Window confineTo = None);
    static Grab keyboard(Display* display, Window window, bool ownerEvents = false);
    static Grab server(Display* display);

    Grab() = default;
    Grab(Grab&& other) noexcept;
    Grab& operator=(Grab other) noexcept;
    ~Grab() { release(); }

    explicit operator bool() const { return display != nullptr; }
    void release();

private:
    enum class Device { Pointer, Keyboard, Server };

    Grab(Display* display, Device device) : display(display), device(device) {}

    Display* display = nullptr;
    Device device = Device::Pointer;
};

} // namespace x11
