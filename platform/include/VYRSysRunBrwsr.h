#pragma once

#include "VYRSockets.h"
#include "VYRUnicodeString.h"

#include <memory>

class BrowserProcess;
class RequestServer;

/// Starts a web browser, tells it what to show, and takes its requests on the loopback interface.
///
/// The program is the one that VYR_BROWSER names, else the browser of the given name, else x-www-browser. It is run as
/// `program URL`, again in that way to show another page, and as `program --new-window URL`; never through a shell. Its
/// windows are known by their _NET_WM_PID. Operations answer 0 or one of the negative codes.
class VYRSysRunBrwsr {
public:
    enum Failure { BadUrl = -1, CannotStart = -2, NoWindow = -3, NotRunning = -4, CannotListen = -5 };

    /// With `takeRequests` it listens on the loopback interface, on the port or for 0 on any free one. It serves only
    /// connections from the processes that it started, and answers 403 to any other.
    VYRSysRunBrwsr(int takeRequests, const VYRString& browser, unsigned short port);
    ~VYRSysRunBrwsr();

    /// Ends the browser of an earlier call, and waits for the new one's window. A size of 0 leaves that to the browser.
    /// An empty URL stands for the last one given; one that begins with '-' is refused.
    int Run(const VYRUnicodeString& url, const char* unused, int timeoutMilliseconds, int, int width, int height);
    /// Before Run it only remembers the URL.
    int SetURL(const VYRUnicodeString& url, const char* unused, int);
    /// `window` receives the new X window. A negative position leaves that to the browser.
    int OpenWindow(const VYRUnicodeString& url, const char* unused, int flags, int x, int y, int timeoutMilliseconds,
                   const char*, int* window);
    /// Ends the processes that this runner started, and no others.
    int Kill();

    int SetCallback(VYRSysRequestCallback callback, void* data, int);
    /// Removes the callback if it is that one.
    int ResetCallback(VYRSysRequestCallback callback, int);

    /// The X window that Run found; 0 when there is none.
    int GetWindowId() const { return windowId; }

    /// The port of the runner that last began to listen. The browser finds it in VYR_BROWSER_PORT.
    static unsigned int S_ThePort;

private:
    bool listen();
    bool acceptUrl(const VYRUnicodeString& url);

    const bool takesRequests;
    const VYRString browser;
    const unsigned short wantedPort;
    std::string currentUrl = "about:blank";
    int windowId = 0;
    std::unique_ptr<RequestServer> server;
    std::unique_ptr<BrowserProcess> process;
};
