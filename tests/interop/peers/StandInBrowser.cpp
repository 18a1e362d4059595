// Behaves as a browser does towards its runner. The first instance, and one with --new-window, shows a window until
// that is closed. Every instance appends its arguments, and any window's number, to the file that STAND_IN_LOG names.
// Asked to show "request:TEXT", it sends TEXT to the runner's port, as a page would, and appends the answer and a zero
// byte to the file that STAND_IN_ANSWERS names.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void sendRequest(std::string_view text)
{
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        AF_INET, htons(static_cast<uint16_t>(std::atoi(getenv("VYR_BROWSER_PORT")))), {htonl(INADDR_LOOPBACK)}, {}};
    std::string answer;
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(server, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size()))
        for (char chunk[512]; const ssize_t count = recv(server, chunk, sizeof chunk, 0);) {
            if (count < 0)
                break;
            answer.append(chunk, static_cast<std::size_t>(count));
        }
    std::ofstream(getenv("STAND_IN_ANSWERS"), std::ios::app) << answer << '\0';
}

} // namespace

int main(int argc, char** argv)
{
    if (constexpr std::string_view request = "request:"; argc == 2 && std::string_view(argv[1]).starts_with(request)) {
        sendRequest(std::string_view(argv[1]).substr(request.size()));
        return 0;
    }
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
