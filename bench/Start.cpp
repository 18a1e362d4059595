// From the start of a process to the first paint of a dialog with one button, and the resident memory then.

#include "Bench.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Cost {
    double milliseconds = 0, mebibytes = 0;
};

Cost start(const char* program)
{
    std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    char* const arguments[] = {path.data(), nullptr};
    // The toolkit always works in a locale that can show any text, whose input method takes time to open.
    setenv("LC_ALL", "C.UTF-8", 1);
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);

    Cost cost;
    pid_t child = 0;
    FILE* report = fdopen(channel[0], "r");
    cost.milliseconds = bench::millisecondsOf([&] {
        const bool started = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ) == 0;
        close(channel[1]);
        if (!started || fscanf(report, "%lf", &cost.mebibytes) != 1)
            throw std::runtime_error(path + " painted nothing");
    });
    fclose(report);
    waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
    return cost;
}

void compare(const char* name, double Cost::*measure)
{
    // The first start of each program after a build reads its libraries and the font caches from the disk.
    start("start_ours");
    start("start_plain");
    bench::compareRuns(
        name, [=] { return start("start_ours").*measure; }, [=] { return start("start_plain").*measure; });
}

const bench::Workload startUp("start", [] { compare("start", &Cost::milliseconds); });
const bench::Workload memory("memory", [] { compare("memory", &Cost::mebibytes); });

} // namespace
