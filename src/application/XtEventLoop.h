#pragma once

#include "VYREventLoop.h"

#include <X11/Intrinsic.h>

/// Runs the platform layer's idle work and thread messages in whatever Xt loop is running, for as long as it lives.
class XtEventLoop : public VYREventLoop {
public:
    explicit XtEventLoop(Display* display);
    XtEventLoop(const XtEventLoop&) = delete;
    XtEventLoop& operator=(const XtEventLoop&) = delete;
    ~XtEventLoop() override;

    void RequestIdle() override;
    bool HasPendingEvents() override;

private:
    static Boolean becameIdle(XtPointer loop);

    Display* display;
    XtWorkProcId idleWork = 0;
    XtInputId wakeUpInput;
};
