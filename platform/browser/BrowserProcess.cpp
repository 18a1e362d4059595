#include "browser/BrowserProcess.h"

#include "VYRServices.h"

#include <arpa/inet.h>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// A null group starts a new one. Answers 0 on failure.
pid_t spawn(std::vector<std::string> arguments, std::string extraVariable, pid_t group)
{
    std::vector<char*> argv, envp{extraVariable.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    for (char** variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, group);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    return error ? 0 : child;
}

/// si_pid stays 0 while the child runs. The child is not reaped.
siginfo_t endOf(pid_t child)
{
    siginfo_t info{};
    waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT);
    return info;
}

/// As the kernel lists it in /proc/net/tcp: the address's four bytes as one word, then the port.
std::string listedAs(const sockaddr_in& address)
{
    char text[16];
    snprintf(text, sizeof text, "%08X:%04X", address.sin_addr.s_addr, ntohs(address.sin_port));
    return text;
}

/// The inode of the socket that has `local` for its own address and `remote` for its peer's.
std::optional<std::string> socketInode(const sockaddr_in& local, const sockaddr_in& remote)
{
    std::ifstream table("/proc/net/tcp");
    std::string line, slot, own, peer, state, queues, timer, retransmits, user, timeout, inode;
    std::getline(table, line); // The titles.
    while (std::getline(table, line)) {
        std::istringstream(line) >> slot >> own >> peer >> state >> queues >> timer >> retransmits >> user >> timeout >>
            inode;
        if (own == listedAs(local) && peer == listedAs(remote))
            return "socket:[" + inode + "]";
    }
    return {};
}

bool holdsSocket(pid_t process, const std::string& inode)
{
    std::error_code error;
    for (const auto& descriptor :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", error))
        if (std::filesystem::read_symlink(descriptor.path(), error) == inode)
            return true;
    return false;
}

} // namespace

std::unique_ptr<BrowserProcess> BrowserProcess::start(const std::string& program, const std::string& url, unsigned port)
{
    std::unique_ptr<BrowserProcess> process(new BrowserProcess(program, port));
    return process->tell({url}) ? std::move(process) : nullptr;
}

BrowserProcess::~BrowserProcess()
{
    if (!leader)
        return;
    // A browser that is asked first can save its state.
    kill(-leader, SIGTERM);
    for (int patience = 50; patience > 0 && !hasEnded(); --patience)
        VYRSleep(10);
    kill(-leader, SIGKILL);
    messengers.push_back(leader);
    for (const pid_t child : messengers) {
        // It may have left the group.
        if (waitpid(child, nullptr, WNOHANG) == 0 && kill(child, SIGKILL) == 0)
            waitpid(child, nullptr, 0);
    }
}

bool BrowserProcess::tell(const std::vector<std::string>& arguments)
{
    std::erase_if(messengers, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t child = spawn(command, "VYR_BROWSER_PORT=" + std::to_string(port), leader);
    if (child && leader)
        messengers.push_back(child);
    else if (child)
        leader = child;
    return child != 0;
}

bool BrowserProcess::owns(pid_t other) const
{
    return other > 0 && getpgid(other) == leader;
}

// Only a process of the same user can be looked into, and only a connection from this machine is listed.
bool BrowserProcess::holdsOtherEndOf(int socket) const
{
    sockaddr_in own{}, peer{};
    socklen_t ownSize = sizeof own, peerSize = sizeof peer;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&own), &ownSize) ||
        getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) || peer.sin_family != AF_INET ||
        peer.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
        return false;
    const std::optional<std::string> inode = socketInode(peer, own);
    if (!inode)
        return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        pid_t process = 0;
        const std::string name = entry.path().filename();
        if (std::from_chars(name.data(), name.data() + name.size(), process).ec == std::errc() && owns(process) &&
            holdsSocket(process, *inode))
            return true;
    }
    return false;
}

bool BrowserProcess::hasEnded() const
{
    return endOf(leader).si_pid != 0;
}

bool BrowserProcess::hasFailed() const
{
    const siginfo_t end = endOf(leader);
    return end.si_pid != 0 && end.si_status != 0;
}
