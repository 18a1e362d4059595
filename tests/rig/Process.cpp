/*
 * Runs functions or programs as child processes and reports how they ended and what they printed.
 * Both constructors go through start(), which forks with output and errors joined in one memory
 * file; hasEnded() and wait() then collect the child once and keep its status. The rest serves
 * tests that are processes themselves: a guard on exit(0), a rerun of the current test, and a
 * scratch folder whose path a rerun inherits through the environment.
 */
#include "rig/Process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Being weak, its address is null when no leak checker is linked in, which the caller tests first.
extern "C" __attribute__((weak)) int __lsan_do_recoverable_leak_check();

namespace rig {
namespace {

constexpr const char* rerunVariable = "VYR_TEST_RERUN";
constexpr const char* scratchVariable = "VYR_TEST_SCRATCH";

bool exitAllowed = false;

class ScratchFolder {
public:
    ScratchFolder()
    {
        // An inherited folder leaves `owner` at 0, so the rerun does not delete what its parent
        // still uses.
        if (const char* inherited = getenv(rerunVariable) ? getenv(scratchVariable) : nullptr) {
            path = inherited;
            return;
        }
        path = std::filesystem::temp_directory_path() / "vyr-test-XXXXXX";
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make " + path);
        owner = getpid();
    }

    ~ScratchFolder()
    {
        std::error_code ignored;
        // A forked child holds a copy of this object but has another process id, so its exit(0)
        // leaves the folder alone.
        if (owner == getpid())
            std::filesystem::remove_all(path, ignored);
    }

    std::string path;

private:
    pid_t owner = 0;
};

int statusOf(int waitStatus)
{
    // An exit with 1 gives 1; death by SIGKILL, signal 9, gives 137.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

} // namespace

Process::Process(const std::function<void()>& body, const Environment& environment)
{
    start(environment, [&] {
        body();
        const bool leaked = __lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check();
        const bool failed = leaked || testing::Test::HasFailure();
        fflush(nullptr);
        // Leaving through exit() lets the platform layer turn a failed replay into the status.
        allowExit();
        if (failed)
            _exit(1);
        exit(0);
    });
}

Process::Process(const std::vector<std::string>& arguments, const Environment& environment)
{
    start(environment, [&] {
        std::vector<char*> pointers;
        for (const std::string& argument : arguments)
            pointers.push_back(const_cast<char*>(argument.c_str()));
        pointers.push_back(nullptr);
        execvp(pointers[0], pointers.data());
        // Reached only when execvp fails; start() then ends the child with 127.
        perror(pointers[0]);
    });
}

void Process::start(const Environment& environment, const std::function<void()>& child)
{
    // Made before the fork, or parent and child would each make a folder of their own.
    scratchFolder();
    outputFile = memfd_create("output", MFD_CLOEXEC);
    fcntl(outputFile, F_SETFL, O_APPEND);
    // Text still buffered would be copied into the child and printed twice.
    fflush(nullptr);
    pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot fork");
    if (pid > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies lack the close-on-exec flag of the original, so they stay open in a program that
    // is run.
    dup2(outputFile, STDOUT_FILENO);
    dup2(outputFile, STDERR_FILENO);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    try {
        child();
    } catch (const std::exception& error) {
        fprintf(stderr, "%s\n", error.what());
    }
    // The child must not return from here, or it would carry on with the parent's test.
    _exit(127);
}

Process::~Process()
{
    kill(SIGKILL);
    wait();
    close(outputFile);
}

bool Process::hasEnded()
{
    if (int waitStatus = 0; !status && waitpid(pid, &waitStatus, WNOHANG) == pid)
        status = statusOf(waitStatus);
    return status.has_value();
}

std::string Process::output() const
{
    // Opening it through /proc gives a read position of its own, so reading starts at the
    // beginning and does not disturb the writers.
    return readFile("/proc/self/fd/" + std::to_string(outputFile));
}

Outcome Process::wait()
{
    if (int waitStatus = 0; !status && waitpid(pid, &waitStatus, 0) == pid)
        status = statusOf(waitStatus);
    return {status.value_or(-1), output()};
}

void Process::kill(int signal)
{
    // Once the child has been collected, its id may belong to another process.
    if (!status)
        ::kill(pid, signal);
}

void allowExit()
{
    exitAllowed = true;
}

void guardAgainstEarlyExit()
{
    on_exit(
        [](int status, void*) {
            // Before allowExit(), exit(0) becomes `exitedEarly`; afterwards it does so only if an
            // expectation failed. A status such as 1 already tells of failure and stays.
            if (status != 0 || (exitAllowed && !testing::Test::HasFailure()))
                return;
            fflush(nullptr);
            fputs("The process was told to exit before its test had passed.\n", stderr);
            _exit(exitedEarly);
        },
        nullptr);
}

std::optional<Outcome> rerunWith(const Environment& environment)
{
    // The mark stops the new process from starting yet another one.
    if (getenv(rerunVariable))
        return std::nullopt;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    Environment marked = environment;
    marked[rerunVariable] = "1";
    marked[scratchVariable] = scratchFolder();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    return Process({std::filesystem::read_symlink("/proc/self/exe"), filter}, marked).wait();
}

const std::string& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path;
}

std::string writeFile(const std::string& name, const std::string& content)
{
    const auto path = std::filesystem::path(scratchFolder()) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace rig
