/*
 * Runs the workloads named on the command line, or all of them when none is named, and prints two
 * medians and their ratio for each comparison. Workload objects enter themselves in a registry
 * during static construction, so it is full before main reads it. For compare(), every sample
 * forks a child that starts the application, measures itself and sends one raw double back through
 * a pipe. The paint helpers drain Xt events and idle work inside that child.
 */
#include "Bench.h"

#include "VYREventLoop.h"
#include "VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "core/l_VYRDialog.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

// Odd, so that median() has a middle element.
constexpr int sampleCount = 5;
constexpr unsigned sampleSeconds = 120;

std::map<std::string, std::function<void()>>& workloads()
{
    // Built on the first call, so a Workload in another file can register whatever the order of
    // static construction. The map is sorted, so workloads run in order of name.
    static std::map<std::string, std::function<void()>> byName;
    return byName;
}

[[noreturn]] void fail(const std::string& reason)
{
    std::fprintf(stderr, "vyr_bench: %s\n", reason.c_str());
    std::exit(EXIT_FAILURE);
}

/// Does all that can be done without waiting. Answers whether there was anything.
bool work()
{
    XtAppContext context = l_VYRDialog::GetApplicationContext();
    bool worked = false;
    for (;; worked = true) {
        // XtAppProcessEvent would block on an empty queue, so it is reached only when something is
        // pending; idle work gets its turn after that.
        if (XtAppPending(context))
            XtAppProcessEvent(context, XtIMAll);
        else if (!VYREventLoop::RunIdle())
            return worked;
    }
}

void settle()
{
    // XSync makes the server carry out the requests sent so far, which can bring new events. The
    // loop ends after a round trip that brings no work.
    do
        XSync(l_VYRDialog::GetApplicationDisplay(), False);
    while (work());
}

bool isViewable(Widget widget)
{
    XWindowAttributes attributes;
    return XtIsRealized(widget) && XGetWindowAttributes(XtDisplay(widget), XtWindow(widget), &attributes) &&
           attributes.map_state == IsViewable;
}

[[noreturn]] void runSample(const Sample& sample, int output)
{
    // SIGALRM kills a child that hangs; its end of the pipe then closes and the parent's read
    // comes up short.
    alarm(sampleSeconds);
    char name[] = "vyr_bench";
    char* arguments[] = {name, nullptr};
    VYRInteractiveApplication application(nullptr, name);
    application.BuildApplicationEnvironment(1, arguments, environ);
    settle();

    const double cost = sample(application);
    _exit(write(output, &cost, sizeof cost) == sizeof cost ? EXIT_SUCCESS : EXIT_FAILURE);
}

double takeSample(const Sample& sample)
{
    int channel[2];
    // Otherwise the child would inherit unprinted lines and could print them again.
    std::fflush(nullptr);
    if (pipe(channel) != 0)
        fail("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0)
        runSample(sample, channel[1]);
    // If the parent kept this end open, read would wait forever for a child that died without
    // writing.
    close(channel[1]);

    double cost = 0;
    if (child < 0 || read(channel[0], &cost, sizeof cost) != sizeof cost)
        fail("a sample did not finish");
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return cost;
}

double median(std::array<double, sampleCount> costs)
{
    std::ranges::sort(costs);
    return costs[sampleCount / 2];
}

} // namespace

Workload::Workload(const char* name, std::function<void()> run)
{
    workloads().emplace(name, std::move(run));
}

void compare(const char* name, const Sample& ours, const Sample& floor)
{
    compareRuns(
        name, [&] { return takeSample(ours); }, [&] { return takeSample(floor); });
}

void compareRuns(const char* name, const std::function<double()>& ours, const std::function<double()>& floor)
{
    std::array<double, sampleCount> ourCosts;
    std::array<double, sampleCount> floorCosts;
    // The side that goes first in a turn changes each turn, so that neither always meets the machine as the other
    // leaves it.
    for (int turn = 0; turn < sampleCount; ++turn) {
        if (turn % 2 == 0) {
            ourCosts[turn] = ours();
            floorCosts[turn] = floor();
        } else {
            floorCosts[turn] = floor();
            ourCosts[turn] = ours();
        }
    }
    std::printf("%-24s %10.2f %10.2f %7.2f\n", name, median(ourCosts), median(floorCosts),
                median(ourCosts) / median(floorCosts));
}

void growth(const char* name, int size, const std::function<double(VYRInteractiveApplication&, int size)>& work)
{
    // The larger size stands in the column of ours, the smaller in that of the floor. A ratio near
    // 4 means linear cost, near 16 quadratic.
    compare(
        name, [&](VYRInteractiveApplication& application) { return work(application, 4 * size); },
        [&](VYRInteractiveApplication& application) { return work(application, size); });
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void finishPaint(Widget widget)
{
    // The window manager maps the window in its own time.
    for (work(); !isViewable(widget); work()) {
        pollfd connection{ConnectionNumber(XtDisplay(widget)), POLLIN, 0};
        // XPending comes first, since events that Xlib has already read would not wake poll. The
        // limit of 1 ms lets timers and idle work go on too.
        if (XPending(XtDisplay(widget)) == 0)
            poll(&connection, 1, 1);
    }
    settle();
}

void finishPaint(VYRDialog& object)
{
    work();
    finishPaint(object.GetLetterObject()->GetBaseWidget(1));
}

Widget plainShell()
{
    return XtCreatePopupShell("plain", topLevelShellWidgetClass, l_VYRDialog::GetApplicationWidget(), nullptr, 0);
}

XmRenderTable font()
{
    return GlobalXResources.documentFont;
}

} // namespace bench

int main(int argc, char** argv)
{
    const auto& all = bench::workloads();
    // Names are checked before the first run, so a misspelt one costs no measuring.
    for (int index = 1; index < argc; ++index)
        if (!all.contains(argv[index]))
            bench::fail(std::string("no workload is named ") + argv[index]);

    std::printf("%-24s %10s %10s %7s\n", "name", "ours", "floor", "ratio");
    for (const auto& [name, run] : all)
        if (argc == 1 || std::find(argv + 1, argv + argc, name) != argv + argc)
            run();
}
