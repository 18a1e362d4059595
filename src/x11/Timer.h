#pragma once

#include <X11/Intrinsic.h>

#include <chrono>
#include <functional>

namespace x11 {

/// One Xt time-out, cancelled with its owner. Its action may restart it or delete it.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    /// Runs the action once, in place of any that is pending. Does nothing while there is no x11::context().
    void start(std::chrono::milliseconds delay, std::function<void()> action);
    void cancel();
    bool isPending() const { return id != 0; }

private:
    static void expired(XtPointer client, XtIntervalId*);

    XtIntervalId id = 0;
    std::function<void()> pending;
};

} // namespace x11
