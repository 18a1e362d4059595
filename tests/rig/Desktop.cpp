/*
 * Starts an Xvfb and, if wanted, mwm, and waits until both can be used. The constructor starts the
 * server first, for startServer() sets DISPLAY, which the window manager and the observer's
 * connection need. The destructor stops them in reverse.
 */
#include "rig/Desktop.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace rig {
namespace {

bool hasProperty(Display* display, Window window, const char* name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    // Asking for a length of 0 is enough, since the type stays None only if the property does not
    // exist.
    XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 0, False, AnyPropertyType, &type, &format,
                       &count, &rest, &data);
    XFree(data);
    return type != None;
}

void awaitProperty(Display* display, Window window, const char* name)
{
    // Nothing announces the property here, so it is polled every 2 ms until the deadline passes.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!hasProperty(display, window, name)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("mwm did not start");
        std::this_thread::sleep_for(2ms);
    }
}

} // namespace

Desktop::Desktop(const DesktopOptions& options)
{
    startServer(options);
    if (options.windowManager)
        startWindowManager();
}

Desktop::~Desktop()
{
    // The window manager goes first, while its server is still there.
    windowManager.reset();
    server->kill(SIGTERM); // Lets it remove its socket.
    server->wait();
}

void Desktop::startServer(const DesktopOptions& options)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");

    const std::string screen =
        std::to_string(options.width) + "x" + std::to_string(options.height) + "x" + std::to_string(options.depth);
    // With -displayfd the server picks a free display number itself and writes it to the pipe once
    // it is ready. Without -noreset it would reset whenever its last client leaves.
    std::vector<std::string> command{"Xvfb",    "-displayfd", std::to_string(ends[1]),
                                     "-screen", "0",          screen,
                                     "-dpi",    "96",         "-nolisten",
                                     "tcp",     "-noreset",   "-extension",
                                     "GLX"};
    if (options.depth == 16)
        command.insert(command.end(), {"-extension", "Composite"});
    server.emplace(command);
    // The child has its own copy of this end by now. If it stayed open here, the read below would
    // never see the end of the pipe when Xvfb dies early.
    close(ends[1]);

    std::string display = ":";
    // The number arrives digit by digit up to a line break, so "9" and "7" make ":97".
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(ends[0]);
    // Only the colon is left if the pipe closed before any digit came.
    if (display.size() == 1)
        throw std::runtime_error("Xvfb did not start: " + server->output());
    setenv("DISPLAY", display.c_str(), 1);
}

void Desktop::startWindowManager()
{
    // A server grab that comes while the observer has a request on its way stalls the observer too, for good.
    windowManager.emplace(std::vector<std::string>{"mwm", "-xrm", "*freezeOnConfig: False"},
                          Environment{{"HOME", scratchFolder()}, {"LC_ALL", "C"}});

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("cannot reach Xvfb: " + server->output());
    const Window root = DefaultRootWindow(display);
    awaitProperty(display, root, "_MOTIF_WM_INFO");
    // The property on the root shows only that mwm is there. WM_STATE on a mapped window shows
    // that it manages windows as well.
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display, probe);
    awaitProperty(display, probe, "WM_STATE");
    // The pointer starts in the middle of the screen, where it would hover over every new window.
    XWarpPointer(display, None, root, 0, 0, 0, 0, DisplayWidth(display, 0) - 1, DisplayHeight(display, 0) - 1);
    // Closing the connection also destroys the probe window.
    XCloseDisplay(display);
}

} // namespace rig
