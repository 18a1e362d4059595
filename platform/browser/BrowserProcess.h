#pragma once

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

/// A browser and all that it starts, in a process group of their own, which ends with this object.
class BrowserProcess {
public:
    /// Null when the program cannot be run.
    static std::unique_ptr<BrowserProcess> start(const std::string& program, const std::string& url, unsigned port);
    ~BrowserProcess();

    /// Runs the program once more, which is how a browser is spoken to.
    bool tell(const std::vector<std::string>& arguments);
    bool owns(pid_t other) const;
    /// The other end of a connection on the loopback interface is held by one of this browser's processes.
    bool holdsOtherEndOf(int socket) const;
    /// The first process has ended with an error. A launcher that has done its work ends without one.
    bool hasFailed() const;

private:
    BrowserProcess(std::string program, unsigned port) : program(std::move(program)), port(port) {}
    bool hasEnded() const;

    std::string program;
    unsigned port;
    /// It is waited for last: until then no other process can get its number, which is the group's.
    pid_t leader = 0;
    std::vector<pid_t> messengers;
};
