#pragma once

#include <string>
#include <string_view>

/// An HTTP request that a browser has sent to its runner. Only the processes of the browser that the runner started are
/// heard, the others get 403; but any page that the browser shows can send one: treat it as untrusted.
struct VYRSysSHRequest {
    std::string method;
    /// The path with its query, as sent: "/apply?part=12".
    std::string target;
    std::string body;
};

/// The connection on which a request came. It is closed when the callback returns.
class VYRSockets {
public:
    /// Takes the descriptor over.
    explicit VYRSockets(int descriptor) : descriptor(descriptor) {}
    VYRSockets(const VYRSockets&) = delete;
    VYRSockets& operator=(const VYRSockets&) = delete;
    ~VYRSockets();

    /// Sends the one answer to the request; false when there has been one, or the browser does not take it.
    bool Respond(int status, std::string_view body = {}, std::string_view contentType = "text/html; charset=utf-8");
    int GetDescriptor() const { return descriptor; }

private:
    int descriptor;
    bool answered = false;
};

/// Runs on the thread of the event loop. Unless it has responded itself, 0 gives the browser "no content" and anything
/// else an error.
using VYRSysRequestCallback = int (*)(VYRSockets*, VYRSysSHRequest*, void* data);
