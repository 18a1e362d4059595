// One life of the gallery under random input and mischievous callbacks. VYR_SOAK_SEED and VYR_SOAK_ACTIONS say which
// and how long; it is shorter when the input happens to quit the gallery. Timing has its say too, so a seed may need a
// few runs to fail again.

#include "rig/DialogTest.h"

#include "VYRDlgPushButton.h"
#include "application/SharedState.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "core/l_VYRDialog.h"
#include "gallery/Gallery.h"
#include "rig/LoopThread.h"
#include "soak/monkey/Hand.h"
#include "soak/monkey/Mischief.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

// Freed memory is overwritten, so that Motif, which no sanitizer watches, trips over it. Motif loses memory when input
// interrupts it, so leaks are left to soak_cycles.
extern "C" const char* __asan_default_options()
{
    return "max_free_fill_size=4096:detect_leaks=0:handle_abort=1";
}

namespace soak {
namespace {

constexpr int actionsOnATopic = 80;
constexpr int actionsOnADocument = 400;
constexpr unsigned secondsToHang = 25;

/// Without the menus and keys with which random input would start programs or end the window manager.
constexpr const char* tameWindowManager = "Buttons DefaultButtonBindings\n{\n<Btn1Down> icon|frame f.raise\n}\n"
                                          "Keys DefaultKeyBindings\n{\nAlt<Key>F12 window f.raise\n}\n"
                                          "Menu DefaultWindowMenu\n{\nRaise f.raise\n}\n";

int setting(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

pthread_t testThread;
std::atomic<bool> testThreadShown = false;
std::string describeServer;
Display* programConnection = nullptr;

/// Which requests Xlib has sent and which it has heard of: the one that a round trip waits for is the last sent. Only
/// the macros, which read fields without the display's lock: the interrupted thread may hold it.
void traceRequests()
{
    if (programConnection)
        trace("HANG; the program's connection: the last request sent is " +
              std::to_string(NextRequest(programConnection) - 1) + ", the last one answered or done is " +
              std::to_string(LastKnownRequestProcessed(programConnection)) + ", " +
              std::to_string(QLength(programConnection)) + " events are queued");
}

/// The rig starts the server and the window manager as children of the test.
pid_t childProcess(const std::string& name)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, command, state;
        pid_t parent = 0;
        if (stat >> pid >> command >> state >> parent && command == "(" + name + ")" && parent == getpid())
            return std::atoi(pid.c_str());
    }
    return 0;
}

/// A program that waits for an answer that never comes may wait for a server that another client holds: a new client
/// then gets no answer either, and the window manager's stack shows whether it holds the server and what it waits for.
/// Otherwise the queues of the sockets say whether the request still waits to be read by the server, or the answer to
/// be read by the program. Written before the hang, since the alarm's handler can only run it, and before the test
/// takes the tools off PATH.
std::string serverDescription(Display* program)
{
    const std::string test = std::to_string(getpid()), server = std::to_string(childProcess("Xvfb")),
                      manager = std::to_string(childProcess("mwm"));
    const auto stackOf = [](const std::string& what, const std::string& pid) {
        return "echo '> HANG; " + what + ":'; gdb -batch -nx -p " + pid +
               " -ex 'thread apply all bt' 2>/dev/null | grep '^#' | sed 's/^/    /'; ";
    };
    return "{ PATH='" + std::string(std::getenv("PATH")) +
           "'; if timeout 3 xprop -root -notype _MOTIF_WM_INFO >/dev/null 2>&1; then "
           "echo '> HANG; a new client gets answers from the server'; else "
           "echo '> HANG; a new client gets no answer from the server in 3 s: another client holds it'; fi; " +
           stackOf("the window manager", manager) + stackOf("the server", server) +
           "echo '> HANG; the connections of the test (the program on fd " + std::to_string(ConnectionNumber(program)) +
           ", the observer on fd " + std::to_string(ConnectionNumber(rig::observer())) +
           "), the server and the window manager (Recv-Q Send-Q):'; "
           "ss -x -p | grep -E 'pid=(" +
           test + "|" + server + "|" + manager + "),' | sed 's/^/    /'; } >&2";
}

/// The alarm then goes to the program's thread, and shows where that is. Only one of the two threads runs at a time, so
/// the test's is shown too, and first, before it can move on: the program may be idle, waiting for its turn, while the
/// test waits for something else. The program is then left to run for a while and shown again, since one that waits
/// for an answer and one that keeps itself busy, asking one round trip after another, look alike at one glance.
void reportHangs()
{
    testThread = pthread_self();
    std::signal(SIGALRM, [](int) {
        static unsigned long requestsAtFirst = 0;
        if (!testThreadShown) {
            trace("HANG; the test:");
            pthread_kill(testThread, SIGUSR1);
            while (!testThreadShown)
                sched_yield();
            trace("HANG; the program:");
            __sanitizer_print_stack_trace();
            traceRequests();
            requestsAtFirst = programConnection ? NextRequest(programConnection) : 0;
            alarm(2);
            return;
        }
        const unsigned long since = programConnection ? NextRequest(programConnection) - requestsAtFirst : 0;
        trace("HANG; the program two seconds later, " + std::to_string(since) + " requests on:");
        __sanitizer_print_stack_trace();
        traceRequests();
        std::fflush(stderr);
        std::ignore = std::system(describeServer.c_str());
        _exit(EXIT_FAILURE);
    });
    std::signal(SIGUSR1, [](int) {
        __sanitizer_print_stack_trace();
        testThreadShown = true;
        pause();
    });
    sigset_t alarms;
    sigemptyset(&alarms);
    sigaddset(&alarms, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarms, nullptr);
}

/// Windows vanish under requests that are on their way, and the toolkit ignores what the server says to that.
void traceComplaints()
{
    XSetErrorHandler([](Display*, XErrorEvent* error) {
        trace("X error " + std::to_string(error->error_code) + " in request " + std::to_string(error->request_code));
        return 0;
    });
    XtSetWarningHandler([](String message) { trace(std::string("Xt warning: ") + message); });
}

bool devicesAreFree()
{
    Display* display = rig::observer();
    const Window root = DefaultRootWindow(display);
    const int pointer = XGrabPointer(display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    const int keyboard = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XUngrabPointer(display, CurrentTime);
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    return pointer == GrabSuccess && keyboard == GrabSuccess && !rig::LoopThread::current()->holdsServerGrab();
}

/// What Xt and the server say of a shell: whether the program has put it up, and whether the window manager has let it
/// show (WM_STATE 1 is normal, 3 iconic; none before the window manager has taken it).
std::string stateOf(Widget shell)
{
    std::string state = std::string(XtName(shell)) + (XtIsRealized(shell) ? "" : " unrealized") +
                        (reinterpret_cast<ShellWidget>(shell)->shell.popped_up ? " popped up" : " down");
    if (!XtIsRealized(shell))
        return state;
    Display* display = rig::observer();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, XtWindow(shell), &attributes);
    constexpr const char* mapStates[] = {"unmapped", "unviewable", "viewable"};
    state += std::string(", ") + mapStates[attributes.map_state] + " at " + std::to_string(attributes.x) + "," +
             std::to_string(attributes.y);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, XtWindow(shell), XInternAtom(display, "WM_STATE", False), 0, 1, False, AnyPropertyType,
                       &type, &format, &count, &after, &data);
    state += count ? ", WM_STATE " + std::to_string(*reinterpret_cast<long*>(data)) : ", no WM_STATE";
    XFree(data);
    return state;
}

/// Every dialog and main window below a widget, shown or not.
void traceWindows(Widget widget)
{
    if (!XtIsWidget(widget))
        return;
    if (XtIsTransientShell(widget) || XtIsTopLevelShell(widget))
        trace("  " + stateOf(widget));
    if (XtIsComposite(widget)) {
        const CompositePart& part = reinterpret_cast<CompositeWidget>(widget)->composite;
        for (Cardinal child = 0; child < part.num_children; ++child)
            traceWindows(part.children[child]);
    }
    for (Cardinal popup = 0; popup < widget->core.num_popups; ++popup)
        traceWindows(widget->core.popup_list[popup]);
}

class Monkey : public rig::DialogTest {
protected:
    Monkey()
    {
        makeApplication = [] { return new gallery::Gallery; };
        rig::writeFile(".mwmrc", tameWindowManager);
        startDesktop();
        // What the gallery writes stays in the scratch folder, and it finds no browser to start.
        std::ignore = chdir(rig::scratchFolder().c_str());
        application();
        programConnection = XtDisplay(theApplication()->GetWidget());
        describeServer = serverDescription(programConnection);
        setenv("PATH", rig::scratchFolder().c_str(), 1);
        traceComplaints();
        reportHangs();
        rig::settle();
    }

    static bool isRunning() { return !rig::LoopThread::current()->hasEnded() && !theApplication()->hasEnded(); }

    /// The program may wait inside Xlib, as the pick of a widget for help on context does, where none of its code could
    /// run. A window that the test deleted meanwhile would leave the screen at once, the server would drop the pick's
    /// hold on the pointer, and the pick would wait for ever for a click or key on a window that could no longer come,
    /// since windows come in idle steps. A user ends such a wait before the program can do anything else: a click
    /// anywhere ends the pick while it holds the pointer, and one on a window of the program after that.
    void leaveXlib(Hand& hand)
    {
        for (int tries = 0; tries < 6 && isRunning() && rig::LoopThread::current()->waitsInXlib(); ++tries)
            if (tries % 2 == 0)
                hand.shakeLoose();
            else
                hand.act();
    }

    /// Brings back what has been deleted or hidden, and puts another topic in the place of the last.
    void restock(Hand& hand)
    {
        leaveXlib(hand);
        auto& program = static_cast<gallery::Gallery&>(application());
        mischief.enabled = false;
        if (topic && !dice.oneIn(4))
            delete topic.get();
        program.document().SetVisibility(VYRDlgShow);
        program.document().SetSensitivity(VYRDlgEnable);
        if (!dice.oneIn(4))
            topic = &program.open(*dice.among(gallery::Topic::all()));
        trace("restocked with " + (topic ? topic->GetName().str() : "no topic"));
        mischief.infest(program.document());
        mischief.enabled = true;
        rig::settle();
    }

    void playOnTopic(Hand& hand)
    {
        restock(hand);
        for (const int end = done + actionsOnATopic; done < end && isRunning();) {
            alarm(secondsToHang);
            const int count = hand.act();
            done += count;
            if (count == 0) {
                pickSomething(hand);
                break;
            }
            strikeSometimes();
        }
    }

    /// No window of the program shows, as while a loop waits for the click that picks a widget for its help, and the
    /// windows that the program shows come only after it. This ends such a loop, and counts, so that the life ends.
    void pickSomething(Hand& hand)
    {
        trace("nothing to act on");
        hand.escape();
        user.click(rig::Point{640, 512});
        ++done;
    }

    /// Not while the program waits inside Xlib, where nothing of it could run.
    void strikeSometimes()
    {
        if (isRunning() && !rig::LoopThread::current()->waitsInXlib() && dice.oneIn(8)) {
            mischief.strike();
            rig::settle();
        }
    }

    /// With the windows gone nothing may hold the devices, and a new window has to get its input.
    void clearAndCheck(Hand& hand)
    {
        leaveXlib(hand);
        mischief.enabled = false;
        mischief.deleteAll();
        rig::settle();
        hand.escape();
        // A pick for help on context asked just before may have started meanwhile, and holds the pointer by right.
        leaveXlib(hand);
        if (!rig::eventually(devicesAreFree, std::chrono::seconds(5))) {
            // The stacks show where the program waits, and so, most often, what holds the devices.
            trace(std::string("a grab is left behind; the program ") +
                  (rig::LoopThread::current()->waitsInXlib() ? "waits" : "does not wait") + " inside Xlib");
            kill(getpid(), SIGALRM);
            pause();
        }

        auto& window = *new VYRDlgDialog(&application(), "probe", VYRDlgNoButtons);
        auto& button = *new VYRDlgPushButton(&window, "Still there?");
        bool answered = false;
        on(button, button.GetPushBActivateNotification(), [&] { answered = true; });
        show(window);
        const auto probeShows = [&] { return rig::Thing(button).widget && rig::isShown(button); };
        // The alarm of the last action would cut the wait short before the windows are described. Should the program
        // stop taking turns, the rig gives up by itself.
        alarm(0);
        if (!rig::eventually(probeShows))
            hand.shakeLoose();
        if (!rig::eventually(probeShows)) {
            // The program still takes turns, so it waits in a loop of its own, which its stack shows.
            const l_VYRDialog* probe = letterOf(&window);
            trace("a new window never shows: the probe is " + std::string(probe && probe->built ? "" : "not ") +
                  "built, " + (fDisplayBlockedEntered ? "" : "no ") + "blocking display runs; the windows:");
            traceWindows(theApplication()->GetWidget());
            kill(getpid(), SIGALRM);
            pause();
        }
        user.click(button);
        EXPECT_TRUE(answered) << "input no longer arrives";
        leaveXlib(hand);
        delete &window;
    }

    const unsigned seed = setting("VYR_SOAK_SEED", 1);
    Dice dice{seed};
    Mischief mischief{seed + 1'000'000};
    VYRWeak<VYRDlgDialog> topic;
    int done = 0;
};

TEST_F(Monkey, CannotBreakTheGallery)
{
    Hand hand(seed + 2'000'000, theApplication()->GetWidget(), [this] { strikeSometimes(); });
    const int wanted = setting("VYR_SOAK_ACTIONS", 1000);
    while (done < wanted && isRunning() && !HasFailure()) {
        for (const int end = std::min(done + actionsOnADocument, wanted); done < end && isRunning();)
            playOnTopic(hand);
        if (isRunning())
            clearAndCheck(hand);
    }
    if (isRunning())
        leaveXlib(hand);
    mischief.enabled = false;
    mischief.deleteAll();
    std::printf("monkey seed %u: %d actions, %d deeds of mischief\n", seed, done, mischief.deeds);
    quit();
    alarm(0);
}

} // namespace
} // namespace soak
