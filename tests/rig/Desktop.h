#pragma once

#include "rig/Process.h"

#include <optional>

namespace rig {

struct DesktopOptions {
    int depth = 24;
    bool windowManager = true;
    int width = 1280;
    int height = 1024;
};

/// An X server and mwm of the test's own; DISPLAY names it from now on.
class Desktop {
public:
    explicit Desktop(const DesktopOptions& options = {});
    ~Desktop();

private:
    void startServer(const DesktopOptions& options);
    void startWindowManager();

    std::optional<Process> server;
    std::optional<Process> windowManager;
};

} // namespace rig
