// Lends a window to another program, as a host that embeds one does. Given x, width and height, it shows a top-level
// window at (x, 100) that holds the lent window of that size at (20, 30), which holds a hidden window of its own. It
// prints the numbers of the three, then listens for presses in the lent window until it is killed.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display || argc != 4)
        return 2;
    const int x = std::atoi(argv[1]);
    const auto width = static_cast<unsigned>(std::atoi(argv[2])), height = static_cast<unsigned>(std::atoi(argv[3]));
    const Window top = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 500, 400, 0, 0, 0xFFFFFF);
    const Window lent = XCreateSimpleWindow(display, top, 20, 30, width, height, 0, 0, 0);
    const Window hidden = XCreateSimpleWindow(display, lent, 0, 0, 5, 5, 0, 0, 0);
    XSelectInput(display, lent, ButtonPressMask);
    XSelectInput(display, top, StructureNotifyMask);
    XMapWindow(display, lent);
    XMapWindow(display, top);
    // The window manager places a window when it maps it, and it is moved where it is wanted afterwards.
    for (XEvent event{}; event.type != MapNotify;)
        XNextEvent(display, &event);
    XMoveWindow(display, top, x, 100);
    XSync(display, False);
    printf("%lu %lu %lu\n", top, lent, hidden);
    fflush(stdout);
    for (XEvent event;;)
        XNextEvent(display, &event);
}
