// Context help and easy warnings.

#include "application/l_VYRInteractiveApplication.h"

#include "application/GrabWindows.h"
#include "core/l_VYRDialog.h"
#include "help/HelpShell.h"
#include "input/DialogProbe.h"
#include "windows/PowerInputBar.h"
#include "windows/l_VYRDlgWindow.h"
#include "x11/Pointer.h"
#include "x11/Timer.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <cstdio>
#include <utility>

namespace {

constexpr int easyWarningsKept = 6;

void showEasyWarning(l_VYRDialog* window, const VYRUnicodeString& text)
{
    if (!window)
        return;
    window->SetPrivateEasyWarning(text);
    window->PrivateEasyWarning();
}

} // namespace

void l_VYRInteractiveApplication::QueryHelpOnContext(l_VYRDlgWindow* window)
{
    if (envelope->IsCapture()) {
        std::fputs("Help On Context is not available for Record\n", stderr);
        std::fflush(stderr);
        return;
    }
    static x11::Timer timer;
    static bool isRequested = false;
    if (envelope->IsReplay() || !appContext || std::exchange(isRequested, true))
        return;
    // By then the menu or button that asked has let go of the pointer. A window that has gone meanwhile takes its
    // request along, or the first click on whatever took its place would be spent on the pick.
    const bool hasAsker = window && window->widget;
    timer.start(std::chrono::milliseconds(50),
                [this, hasAsker, asker = x11::WidgetRef(hasAsker ? x11::shellOf(window->widget) : nullptr)] {
                    if (!hasAsker || x11::isLive(asker))
                        ContextHelpTimeOut();
                    isRequested = false;
                });
}

void l_VYRInteractiveApplication::ContextHelpTimeOut()
{
    const x11::PointerState pointer = x11::queryPointer(display);
    const x11::WidgetRef shell = x11::shellOf(widgetAtPoint(display, DefaultRootWindow(display), pointer.x, pointer.y));
    if (!shell)
        return;
    closeHelpShell();
    if (!x11::isLive(shell))
        return;
    // The pick reads the events itself and thaws nothing. Should the server take its hold on the pointer away (its
    // window iconified, say), a right press on another window of the program would set off the program's passive grab,
    // which freezes the pointer and keyboard of the whole screen until the program lets the next event through: the
    // pick would wait for ever for the release. The grabs come back at the next idle step.
    grabWindows::release();
    XEvent event{};
    const Widget picked = XmTrackingEvent(shell, question(), False, &event);
    callNearestHelp(picked, XmCR_HELP, event);
}

void l_VYRInteractiveApplication::SetEasyWarning(const VYRUnicodeString& text, const VYRUnicodeString&)
{
    showEasyWarning(firstWindow(), text);
    PowerInputBar::PrivateSetEasyWarningEnable();
    for (l_VYRDialog* window : windowList)
        if (PowerInputBar* bar =
                window->IsAKindOf(Kind::Window) ? static_cast<l_VYRDlgWindow*>(window)->GetStatusBar() : nullptr)
            bar->invalidate(Dirty::Sensitivity);

    easyWarningHistory.Append(text);
    easyWarningHistory.RemoveDuplicates();
    if (easyWarningHistory.Size() > easyWarningsKept)
        easyWarningHistory.RemovePosition(1);
}

void l_VYRInteractiveApplication::DisplayEasyWarningHistory()
{
    VYRUnicodeString newestFirst;
    for (int position = easyWarningHistory.Size(); position >= 1; --position)
        newestFirst += easyWarningHistory[position] + (position > 1 ? "\n\n" : "");
    if (!newestFirst.IsNull())
        showEasyWarning(firstWindow(), newestFirst);
}
