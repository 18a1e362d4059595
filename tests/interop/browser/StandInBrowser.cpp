// Behaves as a browser does towards its runner. The first instance, and one with --new-window, shows a window until
// that is closed. Every instance appends its arguments, and any window's number, to the file that STAND_IN_LOG names.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    const Atom instance = XInternAtom(display, "StandInBrowser", False);
    const bool isFirst = XGetSelectionOwner(display, instance) == None;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 100, 0, 0, 0xFFFFFF);

    std::string line = std::to_string(getpid()) + " " + std::to_string(window);
    for (int i = 1; i < argc; ++i)
        line += std::string(" [") + argv[i] + "]";
    std::ofstream(getenv("STAND_IN_LOG"), std::ios::app) << line + "\n";
    if (!isFirst && argc == 2)
        return 0;

    if (isFirst)
        XSetSelectionOwner(display, instance, window, CurrentTime);
    long process = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&process), 1);
    XMapWindow(display, window);
    for (XEvent event{}; event.type != ClientMessage;)
        XNextEvent(display, &event);
    _exit(0);
}
