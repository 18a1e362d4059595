/*
 * Runs one browser at a time and passes it URLs, while a RequestServer takes the requests that its
 * pages send back. Run makes sure of the port first, because the browser is given it at the start,
 * then replaces any earlier browser and waits for a window. The operations return 0 on success.
 */
#include "VYRSysRunBrwsr.h"

#include "VYRServices.h"
#include "browser/BrowserProcess.h"
#include "browser/BrowserWindows.h"
#include "browser/RequestServer.h"

unsigned int VYRSysRunBrwsr::S_ThePort = 0;

VYRSysRunBrwsr::VYRSysRunBrwsr(int takeRequests, const VYRString& browser, unsigned short port)
    : takesRequests(takeRequests), browser(browser), wantedPort(port), server(std::make_unique<RequestServer>())
{
    // Any program of this machine could connect, and any page of another browser could post.
    server->admits = [this](int socket) { return process && process->holdsOtherEndOf(socket); };
    listen();
}

VYRSysRunBrwsr::~VYRSysRunBrwsr() = default;

// The constructor tries first, and Run tries again if that failed. When no requests are wanted
// this succeeds and the port stays 0.
bool VYRSysRunBrwsr::listen()
{
    if (!takesRequests)
        return true;
    if (!server->port() && server->listen(wantedPort))
        S_ThePort = server->port();
    return server->port() != 0;
}

bool VYRSysRunBrwsr::acceptUrl(const VYRUnicodeString& url)
{
    // The browser could take such a URL for a command-line option.
    if (url.str().starts_with('-'))
        return false;
    if (!url.IsNull())
        currentUrl = url.str();
    return true;
}

int VYRSysRunBrwsr::Run(const VYRUnicodeString& url, const char*, int timeoutMilliseconds, int, int width, int height)
{
    if (!acceptUrl(url))
        return BadUrl;
    if (!listen())
        return CannotListen;
    // Comes after the checks, so a bad URL or a missing port leaves the running browser alone. It
    // also empties `process`, which the loop below relies on.
    Kill();

    const char* chosen = VYRGetEnv("VYR_BROWSER");
    // A non-empty variable replaces both candidates, with no fallback.
    const auto programs =
        chosen && *chosen ? std::vector<std::string>{chosen} : std::vector<std::string>{browser.str(), "x-www-browser"};
    for (auto program = programs.begin(); !process && program != programs.end(); ++program)
        process = BrowserProcess::start(*program, currentUrl, server->port());
    if (!process)
        return CannotStart;

    BrowserWindows windows(*process);
    windowId = windows.awaitNew(timeoutMilliseconds);
    if (!windowId) {
        Kill();
        return NoWindow;
    }
    if (width > 0 && height > 0)
        windows.resize(windowId, width, height);
    return 0;
}

int VYRSysRunBrwsr::SetURL(const VYRUnicodeString& url, const char*, int)
{
    if (!acceptUrl(url))
        return BadUrl;
    // Without a browser the URL is only remembered, and a later Run with a null URL opens it.
    return !process || process->tell({currentUrl}) ? 0 : CannotStart;
}

int VYRSysRunBrwsr::OpenWindow(const VYRUnicodeString& url, const char*, int, int x, int y, int timeoutMilliseconds,
                               const char*, int* window)
{
    if (!acceptUrl(url))
        return BadUrl;
    if (!process)
        return NotRunning;

    BrowserWindows windows(*process);
    // Must precede the request, or a window that opens quickly would be ignored as an old one.
    windows.ignorePresent();
    if (!process->tell({"--new-window", currentUrl}))
        return CannotStart;
    const int opened = windows.awaitNew(timeoutMilliseconds);
    if (!opened)
        return NoWindow;
    if (x >= 0 && y >= 0)
        windows.move(opened, x, y);
    if (window)
        *window = opened;
    return 0;
}

int VYRSysRunBrwsr::Kill()
{
    process.reset();
    windowId = 0;
    return 0;
}

int VYRSysRunBrwsr::SetCallback(VYRSysRequestCallback callback, void* data, int)
{
    server->callback = callback;
    server->callbackData = data;
    return 0;
}

int VYRSysRunBrwsr::ResetCallback(VYRSysRequestCallback callback, int)
{
    // A callback that has since been replaced cannot remove its successor.
    if (server->callback == callback)
        server->callback = nullptr;
    return 0;
}
