/*
 * Collects HTTP requests on one thread and answers them on another. The serve loop polls the
 * listener and the open connections, and each Connection gathers bytes until parse finds a whole
 * request. That connection then goes through the message queue to MessageHandler, which asks
 * admits, runs the callback and responds. A Connection owns its socket, so destroying it closes
 * the connection.
 */
#include "browser/RequestServer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

enum HttpStatus { NoContent = 204, BadRequest = 400, Forbidden = 403, NotFound = 404, ServerError = 500 };

constexpr std::size_t largestRequest = 1 << 20;
constexpr std::size_t mostConnections = 32;

struct Connection : VYRThrMessage {
    enum Progress { Incomplete, Complete, Broken };

    explicit Connection(int descriptor) : socket(descriptor) {}

    // Accepted sockets are blocking, hence MSG_DONTWAIT. A peer that closes before its request is
    // whole gives a count of 0 and is Broken. The size is tested before appending, so the buffer
    // can pass the limit by at most one chunk.
    Progress receive()
    {
        char chunk[4096];
        const ssize_t count = recv(socket.GetDescriptor(), chunk, sizeof chunk, MSG_DONTWAIT);
        if (count <= 0 || received.size() > largestRequest)
            return Broken;
        received.append(chunk, count);
        return parse();
    }

    // Starts again from the first byte after each chunk. With "Content-Length: 5" and only "hel"
    // after the blank line, the body has 3 of 5 bytes and the result is Incomplete.
    Progress parse()
    {
        const std::size_t headEnd = received.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            return Incomplete;
        std::string head = received.substr(0, headEnd), version;
        std::istringstream(head) >> request.method >> request.target >> version;
        if (!request.target.starts_with('/') || !version.starts_with("HTTP/1."))
            return Broken;

        std::size_t length = 0;
        constexpr std::string_view lengthField = "\r\ncontent-length:";
        // Field names ignore case. The method and target were taken out before this, so they keep
        // theirs.
        std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
        if (const std::size_t field = head.find(lengthField); field != std::string::npos) {
            // If only spaces follow, the position is clamped to the end, and from_chars reports an
            // error on the empty range.
            const std::size_t digits = std::min(head.find_first_not_of(' ', field + lengthField.size()), head.size());
            if (std::from_chars(head.data() + digits, head.data() + head.size(), length).ec != std::errc() ||
                length > largestRequest)
                return Broken;
        }
        // Without a length field the body is empty and the request is complete. Bytes beyond the
        // length are dropped.
        request.body = received.substr(headEnd + 4, length);
        return request.body.size() == length ? Complete : Incomplete;
    }

    VYRSockets socket;
    VYRSysSHRequest request;
    std::string received;
};

} // namespace

VYRSockets::~VYRSockets()
{
    close(descriptor);
}

bool VYRSockets::Respond(int status, std::string_view body, std::string_view contentType)
{
    // Only the first answer is sent, so a callback can respond itself and the later call in
    // MessageHandler does nothing.
    if (std::exchange(answered, true))
        return false;
    std::ostringstream text;
    text << "HTTP/1.0 " << std::to_string(status) << " \r\nContent-Type: " << contentType
         << "\r\nContent-Length: " << std::to_string(body.size()) << "\r\n\r\n"
         << body;
    const std::string answer = text.str();

    const timeval patience{2, 0};
    // The socket blocks, so this bounds how long a client that does not read can hold up the
    // sender.
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    return send(descriptor, answer.data(), answer.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(answer.size());
}

RequestServer::~RequestServer()
{
    if (listener < 0)
        return;
    shutdown(listener, SHUT_RDWR); // The thread sees a hang-up.
    // The thread must be finished before the listener is closed, or it could poll a number already
    // given to another file.
    thread.join();
    close(listener);
}

bool RequestServer::listen(unsigned short wantedPort)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(wantedPort), {htonl(INADDR_LOOPBACK)}, {}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // For port 0 the system picks a free one, and getsockname writes it back into the address.
    if (bind(descriptor, generic, size) || ::listen(descriptor, SOMAXCONN) || getsockname(descriptor, generic, &size)) {
        close(descriptor);
        return false;
    }
    // Set before the thread starts, because serve reads it.
    listener = descriptor;
    boundPort = ntohs(address.sin_port);
    thread = std::thread(&RequestServer::serve, this);
    return true;
}

void RequestServer::serve()
{
    for (std::vector<std::unique_ptr<Connection>> open;;) {
        std::vector<pollfd> watched;
        for (const auto& connection : open)
            watched.push_back({connection->socket.GetDescriptor(), POLLIN, 0});
        // The listener goes last, so that watched[i] still belongs to open[i].
        watched.push_back({listener, POLLIN, 0});
        if ((poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) || (watched.back().revents & ~POLLIN))
            return;

        for (std::size_t i = 0; i < open.size(); ++i) {
            const auto progress = watched[i].revents ? open[i]->receive() : Connection::Incomplete;
            if (progress == Connection::Complete)
                PutMsg(open[i].release());
            else if (progress == Connection::Broken)
                std::exchange(open[i], nullptr)->socket.Respond(BadRequest);
        }
        // Finished slots are only nulled in the loop above, which keeps the indexes in step with
        // the poll results.
        std::erase(open, nullptr);

        if (const int descriptor = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); descriptor >= 0)
            open.push_back(std::make_unique<Connection>(descriptor));
        // When a 33rd connection arrives, the oldest is closed without an answer.
        if (open.size() > mostConnections)
            open.erase(open.begin());
    }
}

// The callback may delete the server.
int RequestServer::MessageHandler(VYRThrMessage_var message)
{
    // The message keeps the connection alive through the callback. After the callback only the
    // connection is touched, no member of this object.
    auto& connection = static_cast<Connection&>(*message.get());
    if (!admits || !admits(connection.socket.GetDescriptor()))
        connection.socket.Respond(Forbidden);
    else if (!callback)
        connection.socket.Respond(NotFound);
    else
        connection.socket.Respond(callback(&connection.socket, &connection.request, callbackData) ? ServerError
                                                                                                  : NoContent);
    return 0;
}
