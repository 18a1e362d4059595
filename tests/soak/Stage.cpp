/*
 * Starts one toolkit application at first use and runs its Xt event loop in the calling thread
 * until nothing is left to do. settle() is the core: a block hook puts a mark in the event queue
 * when Xt is about to sleep, and the loop ends when it takes out a mark that is still current.
 * settleUntil() repeats this with short sleeps for conditions that depend on other processes.
 * show() and destroy() end with settle(), so their callers go on with the queue drained.
 */
#include "soak/Stage.h"

#include "VYRDlgDialog.h"
#include "VYRDlgDocument.h"
#include "VYRDlgLabel.h"
#include "VYRInteractiveApplication.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDialog.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer asks for this text and leaves out leaks whose stack passes through a module
    // that matches.
    return "leak:libfontconfig.so\n";
}

namespace soak {
namespace {

/// No real event has this type.
constexpr int quietMark = LASTEvent + 1;

/// Xt has run all of its work procedures, and would now sleep.
void markIfQuiet(XtPointer)
{
    // The round trip brings in events that earlier requests have caused. Without it the queue
    // could look empty while such an event is still on its way.
    XSync(display(), False);
    if (XEvent mark{}; XEventsQueued(display(), QueuedAlready) == 0) {
        mark.type = quietMark;
        mark.xany.display = display();
        // The serial dates the mark. Any request sent after this raises NextRequest(), so settle()
        // sees that work went on and does not stop at this mark.
        mark.xany.serial = NextRequest(display());
        XPutBackEvent(display(), &mark);
    }
}

bool isOnScreen(Widget widget)
{
    // The order matters: a widget that is not realized has no window to ask about. IsViewable also
    // needs every ancestor to be mapped, the window manager's frame among them.
    XWindowAttributes window;
    return widget && XtIsRealized(widget) && XGetWindowAttributes(display(), XtWindow(widget), &window) &&
           window.map_state == IsViewable;
}

template <class Window>
Window* shownWindow(const char* name, unsigned long style)
{
    auto* window = new Window(application(), name, style);
    if constexpr (std::is_same_v<Window, VYRDlgDialog>)
        new VYRDlgLabel(window, "resident");
    window->SetRectDimensions(20, 20, 400, 500);
    show(window);
    return window;
}

} // namespace

VYRInteractiveApplication* application()
{
    // The check below goes through the new object, because display() would call application()
    // again while this initializer is still running.
    static auto* const started = [] {
        static char name[] = "soak", noSplashScreen[] = "-batch";
        static char* arguments[] = {name, noSplashScreen, nullptr};
        auto* made = new VYRInteractiveApplication(nullptr, "");
        made->BuildApplicationEnvironment(2, arguments, environ);
        require(made->GetLetterObject()->GetDisplay(), "a display");
        return made;
    }();
    return started;
}

Display* display()
{
    return application()->GetLetterObject()->GetDisplay();
}

VYRDlgDialog* hostDialog()
{
    static auto* const dialog = shownWindow<VYRDlgDialog>("hostDialog", VYRDlgNoButtons);
    return dialog;
}

VYRDlgDocument* hostDocument()
{
    static auto* const document = shownWindow<VYRDlgDocument>("hostDocument", VYRDlgMDIDocument);
    return document;
}

void settle()
{
    const XtAppContext context = XtDisplayToApplicationContext(display());
    // Static, so that the hook is added once and not again at each call.
    [[maybe_unused]] static const XtBlockHookId hook = XtAppAddBlockHook(context, markIfQuiet, nullptr);
    for (XEvent event;;) {
        XtAppNextEvent(context, &event);
        // An older mark is from a shell's wait for the window manager, in the middle of some work.
        const bool quiet = event.type == quietMark && event.xany.serial == NextRequest(display());
        // Marks too: Xt frees some of what destroyed widgets had only when it next dispatches.
        if (event.type == quietMark || application()->GetLetterObject()->PreProcessEvent(&event))
            XtDispatchEvent(&event);
        if (quiet)
            return;
    }
}

void settleUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (settle(); !condition(); settle()) {
        require(std::chrono::steady_clock::now() < deadline, "an end to the waiting");
        usleep(500);
    }
}

void show(VYRDialog* object)
{
    object->SetVisibility(VYRDlgShow);
    const l_VYRDialog* letter = object->GetLetterObject();
    // The window manager maps a window in its own time, possibly after settle() has found the
    // queue empty, so one settle() is not enough. Objects of other kinds pass at once.
    settleUntil([letter] { return !letter->IsAKindOf(Kind::Window) || isOnScreen(letter->widget); });
    // Asking for the window's attributes was a round trip, which may have brought in more events.
    settle();
}

void destroy(VYRDialog* object)
{
    delete object;
    settle();
}

void require(bool holds, const char* expected)
{
    if (holds)
        return;
    std::fprintf(stderr, "soak: expected %s\n", expected);
    std::abort();
}

} // namespace soak
