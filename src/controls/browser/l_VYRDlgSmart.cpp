/*
 * Runs an outside browser through a VYRSysRunBrwsr and shows pages in it, on request with the
 * application blocked meanwhile. listenOn makes the runner, Run starts the browser, and showUrl
 * calls Run only when IsRunning finds no browser window. A timer then looks at that window every
 * second and drops the runner once it has gone. The debugging flag, set at construction, chooses
 * how a modal display blocks: with a message box, or with a nested event loop while the main
 * windows are insensitive. StopModal ends either kind.
 */
#include "controls/browser/l_VYRDlgSmart.h"

#include "VYRDlgNotify.h"
#include "VYRDlgServices.h"
#include "VYRDlgSmart.h"
#include "VYREventLoop.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "windows/l_VYRDlgNotify.h"
#include "x11/Loop.h"

#include <Xm/DrawingA.h>

#include <cstdarg>
#include <cstdio>

using namespace std::chrono_literals;

namespace {

constexpr int startTimeout = 60000, newWindowTimeout = 3000;
constexpr int newWindowFlags = 0x2020;

// The attribute lets the compiler check the arguments against the format. The flush brings each
// line out at once, even into a pipe or a file.
[[gnu::format(printf, 1, 2)]] void trace(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    fflush(stdout);
}

void printBanner(bool debugging)
{
    const char* rule = debugging ? "QTX ------------------------------------------------------------------- QTX"
                                 : "QTX -------------------------------------------------------------- QTX";
    const char* variant = debugging ? "    Version avec notify et sans effacement de la main window du browser    "
                                    : "    Version sans notify et effacement de la main window du browser    ";
    trace("\n%s\n%s\n%s\n", rule, variant, rule);
}

// If several bits are set, Netscape wins over Mozilla and Mozilla over IE; with none of them it is
// netscape.
const char* browserOf(unsigned long style)
{
    if (style & VYRDlgSmartNetscape)
        return "netscape";
    if (style & VYRDlgSmartMozilla)
        return "mozilla";
    return style & VYRDlgSmartIE ? "ie" : "netscape";
}

// Asks the X server, so each check costs a round trip. For a window that has gone the call answers
// 0, after BadWindow has been passed to the X error handler.
bool exists(Window window)
{
    XWindowAttributes attributes;
    return window && XGetWindowAttributes(l_VYRDialog::GetApplicationDisplay(), window, &attributes);
}

Widget shellAbove(const l_VYRDialog* window)
{
    const Widget main = window ? window->GetBaseWidget(1) : nullptr;
    return x11::isLive(main) ? XtParent(main) : nullptr;
}

} // namespace

l_VYRDlgSmart::l_VYRDlgSmart(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given), debugging(VYRGetEnv("RI449101")), browserName(browserOf(given))
{
    printBanner(debugging);
}

// Replaces any earlier runner. The port is kept, so that Run can make a new runner after the timer
// has dropped the old one.
void l_VYRDlgSmart::listenOn(unsigned short wantedPort)
{
    port = wantedPort;
    runner = std::make_unique<VYRSysRunBrwsr>(1, browserName, port);
}

void l_VYRDlgSmart::Build()
{
    // Has to come before the rectangle shrinks to 1 by 1, since the wanted size is meant for the
    // browser's window and not for this widget.
    takeBrowserSize();
    rect.width = rect.height = 1;
    if (GetApplicationWidget() && beginBuild()) {
        adoptWidget(
            x11::create(xmDrawingAreaWidgetClass, GetApplicationWidget(), name, XmNmarginWidth, 0, XmNmarginHeight, 0));
        markDirty(Dirty::Visibility);
    }
    update(0);
}

void l_VYRDlgSmart::takeBrowserSize()
{
    // The 1 by 1 left by Build does not count, so a later call keeps the size noted before.
    if (rect.width > 1 && rect.height > 1)
        browserSize = {rect.width, rect.height};
}

// Nobody could end a modal display any more.
void l_VYRDlgSmart::Destroy(unsigned char really)
{
    StopModal();
    // The timer's action uses this object, so it must not fire after the destruction.
    liveness.cancel();
    l_VYRDlgControl::Destroy(really);
}

VYRDlgResult l_VYRDlgSmart::Run(const VYRUnicodeString& page)
{
    takeBrowserSize();
    // True after BrwsrTimeOut has dropped the runner. The new one knows neither the page nor the
    // callback, so both are given to it again.
    if (!runner) {
        listenOn(port);
        runner->SetURL(url, nullptr, 0);
    }
    // A negative result means failure, and then neither the window nor the timer is touched.
    const int result = runner->Run(page, nullptr, startTimeout, 1, browserSize.width, browserSize.height);
    if (result < 0)
        return result;

    runner->SetCallback(requestCallback, requestData, 0);
    browserWindow = static_cast<Window>(runner->GetWindowId());
    if (!debugging)
        unmapMainBrwsrWindow();
    watchBrowser();
    trace("  0x%x = m_VYRSysRunBrwsr->GetWindowId()\n", runner->GetWindowId());
    return result;
}

VYRDlgResult l_VYRDlgSmart::Kill()
{
    StopModal();
    return runner ? runner->Kill() : VYRDlgFailure;
}

// Only remembers the page; the next Show or ShowModal loads it.
VYRDlgResult l_VYRDlgSmart::SetUrl(const VYRUnicodeString& page)
{
    if (!runner || page.IsNull())
        return VYRDlgFailure;
    url = page;
    return VYRDlgSuccess;
}

VYRDlgResult l_VYRDlgSmart::SetCallback(VYRSysRequestCallback callback, void* data)
{
    if (!runner)
        return VYRDlgFailure;
    requestCallback = callback;
    requestData = data;
    return runner->SetCallback(callback, data, 0);
}

VYRDlgResult l_VYRDlgSmart::ResetCallback(VYRSysRequestCallback callback)
{
    if (!runner)
        return VYRDlgFailure;
    // Or the next Run would bring it back.
    if (requestCallback == callback)
        requestCallback = nullptr;
    return runner->ResetCallback(callback, 0);
}

VYRDlgResult l_VYRDlgSmart::showUrl(bool modal, bool newWindow, int x, int y)
{
    if (!runner)
        return VYRDlgFailure;
    // UpdateDisplay and IsRunning can run callbacks that destroy this control. It is kept alive
    // until the return, and dying is asked before going on.
    const KeepAlive acrossCallbacks(*this);
    if (theApplication())
        theApplication()->UpdateDisplay();
    const bool running = IsRunning();
    if (dying)
        return VYRDlgFailure;
    // A fresh browser opens with the page itself, so newWindow, the position and the modal window
    // do not matter here.
    if (!running)
        return Run(url);
    if (!newWindow)
        return runner->SetURL(url, nullptr, 0);

    // One coordinate that is not positive drops both: 50 and 0 become -1 and -1.
    if (x <= 0 || y <= 0)
        x = y = -1;
    int opened = 0;
    const int result = runner->OpenWindow(url, nullptr, newWindowFlags, x, y, newWindowTimeout, nullptr, &opened);
    // Without a new window there is nothing to note as modal or to make transient.
    if (result < 0 || !opened)
        return result;
    if (modal) {
        if (modalBrowserWindow)
            VYRSysCheckFailure("ExpressionCheck:m_ModalBrwsrWindow == NULL", nullptr, nullptr, nullptr, __FILE__,
                               __LINE__);
        modalBrowserWindow = static_cast<Window>(opened);
        trace("    m_ModalBrwsrWindow = 0x%x\n", opened);
    }
    if (!debugging)
        setTransient(static_cast<Window>(opened));
    return result;
}

// ---- The modal display

VYRDlgResult l_VYRDlgSmart::ShowModal(const VYRUnicodeString& message, const VYRUnicodeString& boxTitle,
                                      const VYRUnicodeString& button, unsigned char newWindow, int x, int y)
{
    // The control may be destroyed while the display blocks, and the members are still used
    // afterwards.
    const KeepAlive acrossLoop(*this);
    const VYRDlgResult result = showUrl(true, newWindow, x, y);
    // A box left from an earlier display goes before a new one can be made.
    if (messageBox)
        std::exchange(messageBox, {})->RequestDelayedDestruction();
    if (result < 0)
        return result;

    if (debugging)
        displayMessageBox(message, boxTitle, button);
    else if (getTopLevelShell())
        displayBlocked();
    return result;
}

void l_VYRDlgSmart::displayBlocked()
{
    const VYREventLoop::Nested nested;
    setSensitivityMainWindow(false);
    // Lowered before the loop starts, so that a StopModal from one of its callbacks can end it.
    modalEnd = false;
    x11::runUntil([this] { return modalEnd; });
}

void l_VYRDlgSmart::displayMessageBox(const VYRUnicodeString& message, const VYRUnicodeString& boxTitle,
                                      const VYRUnicodeString& button)
{
    VYRDialog* parent = envelopeOf(father);
    if (!parent)
        return;
    parent->SetVisibility(VYRDlgShow);
    messageBox = new VYRDlgNotify(parent, "l_VYRDlgSmartNotify", VYRDlgModal);
    messageBox->SetOKTitle(button);
    // Blocks until the box is answered, or until StopModal ends it with the first button.
    messageBox->DisplayBlocked(message, boxTitle);
    modalBrowserWindow = None;
    // Asked again, because a ShowModal called during the blocked display may already have taken
    // the box away.
    if (messageBox)
        std::exchange(messageBox, {})->RequestDelayedDestruction();
}

VYRDlgResult l_VYRDlgSmart::StopModal()
{
    modalBrowserWindow = None;
    if (!debugging) {
        // Only the call that raises the flag makes the windows sensitive again, so StopModal can
        // be called repeatedly, as Destroy, Kill and IsRunning do.
        if (!std::exchange(modalEnd, true))
            setSensitivityMainWindow(true);
        return VYRDlgSuccess;
    }
    auto* box = static_cast<l_VYRDlgNotify*>(letterOf(messageBox.get()));
    if (!runner || !box || !x11::isLive(box->widget))
        return VYRDlgFailure;
    box->endWithFirstButton();
    return VYRDlgSuccess;
}

// ---- Liveness

bool l_VYRDlgSmart::IsRunning()
{
    const KeepAlive acrossCallbacks(*this);
    if (!runner) {
        reportDeath("  QTX case 1 GetSmartBrowserIsDeadNotification, killed.");
        return false;
    }
    // Settled before any callback runs, so the answer is about the browser found at the start.
    const bool alive = exists(browserWindow);
    // StopModal clears modalBrowserWindow, so its closing is reported once. The answer stays true
    // if the browser's main window is still there.
    if (modalBrowserWindow && !exists(modalBrowserWindow)) {
        StopModal();
        reportDeath("  QTX GetSmartBrowserIsDeadNotification, closed.");
    }
    if (!alive) {
        StopModal();
        reportDeath("  QTX case 2 GetSmartBrowserIsDeadNotification, killed.");
    }
    return alive;
}

void l_VYRDlgSmart::watchBrowser()
{
    // BrwsrTimeOut starts the timer anew only while the browser lives, so the checks stop with it.
    liveness.start(1000ms, [this] { BrwsrTimeOut(); });
}

// A callback that starts the browser anew also starts the timer, and then its browser must be left alone.
void l_VYRDlgSmart::BrwsrTimeOut()
{
    const KeepAlive acrossCallbacks(*this);
    if (IsRunning()) {
        if (!dying)
            watchBrowser();
        return;
    }
    if (!liveness.isPending())
        reportDeath("  QTX case 3 GetSmartBrowserIsDeadNotification, killed.");
    // Asked a second time, because a callback of reportDeath may have started a browser just now.
    if (!liveness.isPending()) {
        runner.reset();
        browserWindow = None; // The server will give the number to another client.
    }
}

void l_VYRDlgSmart::reportDeath(const char* line)
{
    trace("%s\n", line);
    Advise(sharedNotification<VYRDlgWindCloseNotification>());
}

// ---- The browser's windows and the application's

void l_VYRDlgSmart::unmapMainBrwsrWindow()
{
    // The user may have closed the window already, and unmapping it then would raise an X error.
    if (exists(browserWindow))
        XUnmapWindow(GetApplicationDisplay(), browserWindow);
}

void l_VYRDlgSmart::setSensitivityMainWindow(bool sensitive)
{
    if (const Widget shell = getTopLevelShell())
        XtSetSensitive(shell, sensitive);
    const auto displayed = l_VYRDlgWindowDisplayed_List.of<l_VYRDlgWindow>();
    // This list is counted from 1 and ends at a null entry.
    for (int i = 1; displayed[i]; ++i) {
        if (const Widget base = displayed[i]->GetBaseWidget(0))
            XtSetSensitive(base, sensitive);
        trace("%s\n", displayed[i]->GetName().CastToCharPtr());
    }
}

// The hint tells the window manager that the browser's window belongs to the application's main
// window.
void l_VYRDlgSmart::setTransient(Window window)
{
    if (VYRDlgAModalWindowIsDisplayed())
        trace("  QTX AModalWindowIsDisplayed, setTransient is refused\n");
    else if (const Window main = getMainWindow())
        XSetTransientForHint(GetApplicationDisplay(), window, main);
}

Window l_VYRDlgSmart::getMainWindow() const
{
    // A document window decides alone: if it has no live shell the answer is None, and the
    // application's shell is not tried.
    if (const l_VYRDialog* document = GetDocumentWindow())
        return shellAbove(document) ? XtWindow(shellAbove(document)) : None;
    // The application's own shell holds nothing but the areas of browser controls, which no window manager knows.
    const Widget shell = getTopLevelShell();
    return shell ? XtWindow(shell) : None;
}

// Asked at each use: the first window has no widgets yet when its controls are made.
Widget l_VYRDlgSmart::getTopLevelShell() const
{
    // Null as well while the first window has no live widget; ShowModal then returns without
    // blocking.
    return debugging || !theApplication() ? nullptr : shellAbove(theApplication()->firstWindow());
}
