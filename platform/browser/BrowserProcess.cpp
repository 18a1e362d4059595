#include "browser/BrowserProcess.h"

#include "VYRServices.h"

#include <csignal>
#include <spawn.h>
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

bool BrowserProcess::hasEnded() const
{
    return endOf(leader).si_pid != 0;
}

bool BrowserProcess::hasFailed() const
{
    const siginfo_t end = endOf(leader);
    return end.si_pid != 0 && end.si_status != 0;
}
