#pragma once

#include "VYRCommand.h"
#include "VYREventLoop.h"
#include "rig/Process.h"

#include <gmock/gmock.h>

#include <algorithm>

/// A loop without a display. It runs idle work only when asked to, as a real one does.
class PlainLoop : public VYREventLoop {
public:
    PlainLoop() { Install(this); }
    void RequestIdle() override { EXPECT_FALSE(std::exchange(requested, true)); }

    void runUntil(const std::function<bool()>& done)
    {
        while (!done() && std::exchange(requested, false))
            RunIdle();
    }
    void run()
    {
        runUntil([] { return false; });
    }

private:
    bool requested = false;
};

class Ping : public VYRNotification {
    VYR_DECLARE_CLASS;
};

/// What a piece of code writes on standard error.
inline std::string complaintsOf(const std::function<void()>& code)
{
    testing::internal::CaptureStderr();
    code();
    return testing::internal::GetCapturedStderr();
}

MATCHER_P(IsOneLineNaming, file, "")
{
    return arg.find(file) != std::string::npos && std::ranges::count(arg, '\n') == 1;
}

MATCHER(Succeeded, "")
{
    *result_listener << "status " << arg.status << ", output:\n" << arg.output;
    return arg.status == 0;
}

inline std::string scratch(const std::string& name)
{
    return rig::scratchFolder() + '/' + name;
}
