#pragma once

#include <Xm/Xm.h>

#include <functional>

class VYRDialog;
class VYRInteractiveApplication;

/// Times the toolkit beside the same work in plain Motif. Each workload has a file of its own:
///
///     const bench::Workload grid("grid", [] { bench::compare("grid", showOurs, showPlain); });
namespace bench {

/// Registers work under the name by which the command line chooses it.
struct Workload {
    Workload(const char* name, std::function<void()> run);
};

/// Does some work once and answers what it cost. Each call has a process of its own, with the application started.
using Sample = std::function<double(VYRInteractiveApplication&)>;

/// Prints `name ours floor ratio`, from the medians of five samples each, taken in turns; each turn the other side goes
/// first.
void compare(const char* name, const Sample& ours, const Sample& floor);

/// The same for work that starts its own processes.
void compareRuns(const char* name, const std::function<double()>& ours, const std::function<double()>& floor);

/// Prints the same for work of four times the size beside work of that size.
void growth(const char* name, int size, const std::function<double(VYRInteractiveApplication&, int size)>& work);

double millisecondsOf(const std::function<void()>& work);

/// Lets the program work until the window that holds the thing is on screen and the server has drawn all of it.
void finishPaint(Widget widget);
void finishPaint(VYRDialog& object);

/// For plain Motif: a new top-level shell, and the font that the toolkit's labels and buttons have.
Widget plainShell();
XmRenderTable font();

} // namespace bench
