#pragma once

/// How this layer reaches the program's event loop. The toolkit's application supplies one; with Xt:
///
///     RequestIdle()        XtAppAddWorkProc of a procedure that calls RunIdle() and returns True
///     HasPendingEvents()   XSync, then XPending
///     once, at Install     XtAppAddInput of WakeUpDescriptor() with a procedure that calls HandleWakeUp()
///
/// Idle work that is queued while no loop is installed waits for one.
class VYREventLoop {
public:
    /// Uninstalls the loop.
    virtual ~VYREventLoop();

    /// Asks for one call of RunIdle() when no event is pending. At most one request is open at a time, but the next
    /// may come while RunIdle() is on the stack, so that nested loops are served too.
    virtual void RequestIdle() = 0;
    /// Asked before each replayed step, which waits until the display has caught up with the step before.
    virtual bool HasPendingEvents() { return false; }

    /// Makes `loop` the process's loop (not owned); null for none.
    static void Install(VYREventLoop* loop);
    /// Runs the oldest piece of idle work. Answers false when there was none.
    static bool RunIdle();

    /// A file descriptor that becomes readable when another thread posts a message.
    static int WakeUpDescriptor();
    /// Delivers the posted messages.
    static void HandleWakeUp();

    /// Every local loop that lets the user act holds one of these while it runs. A capture leaves out what is sent
    /// from inside a callback or idle work, because the program will do that again at replay; within this scope
    /// notifications count as the user's again, and are recorded.
    class Nested {
    public:
        Nested();
        ~Nested();
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
    };
};
