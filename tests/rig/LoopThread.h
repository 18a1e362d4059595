#pragma once

#include <X11/Intrinsic.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rig {

/// Runs a program's real event loop on a second thread that takes turns with the test: only one of them ever runs.
/// The test has its turn whenever the program waits for input, however deeply its loops are nested, and may then call
/// the toolkit as a timer's callback might.
class LoopThread {
public:
    LoopThread(Display* display, std::function<void()> loop);
    /// A loop that has not ended cannot be left behind, so that ends the process as a failure.
    ~LoopThread();

    /// Lets the program run until it waits again. One that never waits ends the process as a failure.
    void step();
    /// Has the program call a function at its next turn. The function may enter a loop of its own.
    void post(std::function<void()> function);

    bool hasEnded() const { return ended; }
    /// The program waits inside Xlib, as Motif's drag loops do, where none of its callbacks could run.
    bool waitsInXlib() const { return inXlib; }
    bool holdsServerGrab() const { return serverGrabbed; }
    Display* display() const { return connection; }

    // For the Xlib functions that the rig replaces.
    static LoopThread* current();
    bool isCallingThread() const { return std::this_thread::get_id() == thread.get_id(); }
    void yieldToTest();
    void yieldFromXlib();
    void noteServerGrab(bool grabbed) { serverGrabbed = grabbed; }

private:
    enum class Turn { Test, Program };

    static void aboutToWait(XtPointer self);
    static void waiting(XtPointer self, int*, XtInputId*);
    void pass(Turn to);
    void awaitProgramTurn();

    Display* connection;
    int wakeUp = -1;
    XtBlockHookId hook = 0;
    XtInputId input = 0;
    std::deque<std::function<void()>> posted;
    bool ended = false;
    bool inXlib = false;
    bool serverGrabbed = false;

    std::mutex mutex;
    std::condition_variable changed;
    Turn turn = Turn::Test;
    std::thread thread;
};

} // namespace rig
