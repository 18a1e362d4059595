#pragma once

#include "VYRSockets.h"
#include "VYRThrMessageQueue.h"

#include <functional>
#include <thread>

/// Reads HTTP requests from the loopback interface on a thread of its own, so that a slow client holds nobody up, and
/// hands each whole one that comes from an admitted peer to a callback on the thread of the event loop.
class RequestServer : private VYRThrMessageQueue {
public:
    ~RequestServer() override;

    bool listen(unsigned short wantedPort);
    /// 0 while it is not listening.
    unsigned port() const { return boundPort; }

    /// Asked on the thread of the event loop whether the other end of a connection may be served.
    std::function<bool(int socket)> admits;
    VYRSysRequestCallback callback = nullptr;
    void* callbackData = nullptr;

private:
    void serve();
    int MessageHandler(VYRThrMessage_var message) override;

    int listener = -1;
    unsigned boundPort = 0;
    std::thread thread;
};
