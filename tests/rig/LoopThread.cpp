/*
 * Passes control back and forth between the test's thread and a second thread that runs the
 * program's event loop; `turn`, guarded by the mutex, says which may go on. step() gives the
 * program its turn and blocks until the turn comes back: from an input handler when Xt is about to
 * wait, from the replaced Xlib calls when they find no event, or from the end of the loop. The
 * queue and the flags have no lock of their own, because they are touched by the side that has the
 * turn, and each hand-over through the mutex makes them visible to the other.
 */
#include "rig/LoopThread.h"

#include <cstdio>
#include <dlfcn.h>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace rig {
namespace {

LoopThread* running = nullptr;

[[noreturn]] void giveUp(const char* why)
{
    fflush(nullptr);
    fprintf(stderr, "%s\n", why);
    _exit(1);
}

template <class Function>
Function* replaced(Function&, const char* name)
{
    // RTLD_NEXT finds the definition behind our own; the plain name would call the replacement
    // again without end. The unnamed reference only supplies the type.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

LoopThread* loopOn(Display* display)
{
    return running && running->display() == display ? running : nullptr;
}

} // namespace

LoopThread::LoopThread(Display* display, std::function<void()> loop)
    : connection(display), wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    const XtAppContext context = XtDisplayToApplicationContext(display);
    hook = XtAppAddBlockHook(context, aboutToWait, this);
    input = XtAppAddInput(context, wakeUp, reinterpret_cast<XtPointer>(XtInputReadMask), waiting, this);
    running = this;
    thread = std::thread([this, loop = std::move(loop)] {
        // The first step() comes after construction, so `thread` is already assigned when the
        // program first compares thread ids.
        awaitProgramTurn();
        loop();
        ended = true;
        pass(Turn::Test);
    });
}

LoopThread::~LoopThread()
{
    // join() would block for ever on a loop that still waits for its turn.
    if (!ended)
        giveUp("The test is over, but the event loop has not ended: is a blocking display still up?");
    thread.join();
    running = nullptr;
    XtRemoveInput(input);
    XtRemoveBlockHook(hook);
    close(wakeUp);
}

LoopThread* LoopThread::current()
{
    return running;
}

void LoopThread::step()
{
    // The wait below could not end here, as the thread that must pass the turn back would be the
    // one waiting.
    if (isCallingThread())
        giveUp("A callback cannot act as the user or wait: only the test's own body can.");
    if (ended)
        return;
    pass(Turn::Program);
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, 30s, [this] { return turn == Turn::Test; }))
        giveUp("The program never came back to wait for input.");
}

void LoopThread::post(std::function<void()> function)
{
    posted.push_back(std::move(function));
}

void LoopThread::yieldToTest()
{
    pass(Turn::Test);
    awaitProgramTurn();
}

void LoopThread::yieldFromXlib()
{
    inXlib = true;
    yieldToTest();
    inXlib = false;
}

// The turn is not passed here, because Xt also comes by while it waits for the window manager inside XtSetValues. It
// leaves inputs alone there.
void LoopThread::aboutToWait(XtPointer self)
{
    auto& loop = *static_cast<LoopThread*>(self);
    // The write makes our input ready, so Xt calls waiting() instead of blocking.
    if (loop.isCallingThread())
        eventfd_write(loop.wakeUp, 1);
}

void LoopThread::waiting(XtPointer self, int*, XtInputId*)
{
    auto& loop = *static_cast<LoopThread*>(self);
    eventfd_t count = 0;
    // The read comes first because it resets the counter: left unread, the input would stay ready
    // and Xt would call again and again.
    if (eventfd_read(loop.wakeUp, &count) != 0 || !loop.isCallingThread())
        return;
    // The test may post during this turn, so the queue is looked at again afterwards. With two
    // functions queued, the second runs at the next call, before the test gets a turn.
    if (loop.posted.empty())
        loop.yieldToTest();
    if (!loop.posted.empty()) {
        const auto function = std::move(loop.posted.front());
        // Removed before the call, since the function may enter a nested loop that comes back
        // here.
        loop.posted.pop_front();
        function();
    }
}

void LoopThread::pass(Turn to)
{
    const std::lock_guard lock(mutex);
    turn = to;
    changed.notify_all();
}

void LoopThread::awaitProgramTurn()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return turn == Turn::Program; });
}

} // namespace rig

// Drag loops wait in Xlib, where Xt's hooks do not reach, so the test program replaces the calls that they wait in.
extern "C" {

int XNextEvent(Display* display, XEvent* event)
{
    static const auto real = rig::replaced(XNextEvent, "XNextEvent");
    if (auto* loop = rig::loopOn(display); loop && loop->isCallingThread())
        while (!XQLength(display) && !XPending(display))
            loop->yieldFromXlib();
    return real(display, event);
}

int XMaskEvent(Display* display, long mask, XEvent* event)
{
    static const auto real = rig::replaced(XMaskEvent, "XMaskEvent");
    auto* loop = rig::loopOn(display);
    if (!loop || !loop->isCallingThread())
        return real(display, mask, event);
    // The check takes a matching event off the queue and fills in `event`, so the real call is not
    // needed afterwards.
    while (!XCheckMaskEvent(display, mask, event))
        loop->yieldFromXlib();
    return 0;
}

// Motif's tear-off waits for the release in XWindowEvent, and other loops wait for one event in XIfEvent.
int XWindowEvent(Display* display, Window window, long mask, XEvent* event)
{
    static const auto real = rig::replaced(XWindowEvent, "XWindowEvent");
    auto* loop = rig::loopOn(display);
    if (!loop || !loop->isCallingThread())
        return real(display, window, mask, event);
    while (!XCheckWindowEvent(display, window, mask, event))
        loop->yieldFromXlib();
    return 0;
}

int XIfEvent(Display* display, XEvent* event, Bool (*predicate)(Display*, XEvent*, XPointer), XPointer argument)
{
    static const auto real = rig::replaced(XIfEvent, "XIfEvent");
    auto* loop = rig::loopOn(display);
    if (!loop || !loop->isCallingThread())
        return real(display, event, predicate, argument);
    while (!XCheckIfEvent(display, event, predicate, argument))
        loop->yieldFromXlib();
    return 0;
}

int XGrabServer(Display* display)
{
    static const auto real = rig::replaced(XGrabServer, "XGrabServer");
    // While this is noted, settle() does not wait for the window manager, whose requests the
    // server holds up.
    if (auto* loop = rig::loopOn(display))
        loop->noteServerGrab(true);
    // The grab must be in force before the test's next request: the server would stall one that it meets on the way.
    const int status = real(display);
    XSync(display, False);
    return status;
}

int XUngrabServer(Display* display)
{
    static const auto real = rig::replaced(XUngrabServer, "XUngrabServer");
    if (auto* loop = rig::loopOn(display))
        loop->noteServerGrab(false);
    return real(display);
}
}
