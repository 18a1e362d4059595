#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rig {

using Environment = std::map<std::string, std::string>;

struct Outcome {
    int status = -1;    ///< The exit status, or 128 plus the signal.
    std::string output; ///< Standard output and standard error together.
};

/// A child process that is killed with its owner, and with the test if that dies first.
class Process {
public:
    /// Runs a function in a copy of this process, which must not have started the application. The status is 1 when an
    /// expectation failed there or memory leaked, and `exitedEarly` when the function never returned.
    explicit Process(const std::function<void()>& body, const Environment& environment = {});
    /// Runs a program, looked up along PATH.
    explicit Process(const std::vector<std::string>& arguments, const Environment& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    int id() const { return pid; }
    bool hasEnded();
    /// What it has written so far.
    std::string output() const;
    Outcome wait();
    void kill(int signal);

private:
    void start(const Environment& environment, const std::function<void()>& child);

    int pid = 0;
    int outputFile = -1;
    std::optional<int> status;
};

/// The status of a test process that was told to exit with 0 before its test had finished.
constexpr int exitedEarly = 70;

/// Lets exit(0) through in this process, for a test of the exit itself.
void allowExit();

/// Keeps exit(0), which deleting the application calls, from passing an unfinished test.
void guardAgainstEarlyExit();

/// For what the library reads when it is loaded: runs the current test again in a new process with these variables and
/// answers how that went. In that new process it answers nothing, and the test goes on to its real work.
std::optional<Outcome> rerunWith(const Environment& environment);

/// An empty folder that lasts as long as the test; its child processes share it.
const std::string& scratchFolder();

/// Writes a file under the scratch folder, making folders as needed, and answers its whole path.
std::string writeFile(const std::string& name, const std::string& content);
std::string readFile(const std::string& path);

} // namespace rig
