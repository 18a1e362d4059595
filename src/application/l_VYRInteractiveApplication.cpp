/*
 * Carries the application from start to end, either with a shell of its own or attached to one
 * that a host in the same process has published. With its own shell, RunApplication() fetches,
 * filters and dispatches the events; in a host the start waits for an idle notification. The
 * destructor takes things down in a fixed order and leaves a host's display alone.
 */
#include "application/l_VYRInteractiveApplication.h"

#include "VYRDisconnectionManager.h"
#include "VYRDlgSession.h"
#include "VYREventLoop.h"
#include "VYRServices.h"
#include "application/HostShell.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Loop.h"

#include <algorithm>
#include <cstring>

VYRString l_VYRInteractiveApplication::ResourceFileName;
VYRString l_VYRInteractiveApplication::IconSize{"normal"};
VYRString l_VYRInteractiveApplication::EditStack{"settings"};

namespace {

void detectLanguage()
{
    using Application = l_VYRInteractiveApplication;
    static constexpr std::pair<const char*, unsigned char*> languages[] = {
        {"Japanese", &Application::IsJapanese}, {"Chinese", &Application::IsChinese},
        {"Korean", &Application::IsKorean},     {"French", &Application::IsFrench},
        {"Russian", &Application::IsRussian},
    };
    VYRString current;
    GetThreadLocaleLanguageName(current);
    for (const auto& [name, flag] : languages) {
        // The first name contained in the locale's name wins: "Chinese_Taiwan" fails on Japanese,
        // then sets IsChinese and ends the search. Without a match no flag changes.
        if (std::strstr(current, name)) {
            *flag = 1;
            return;
        }
    }
}

} // namespace

l_VYRInteractiveApplication::l_VYRInteractiveApplication(VYRCommand*, const VYRString& resourceFile,
                                                         VYRInteractiveApplication* envelope)
    : envelope(envelope), idleCommand(new VYRCommand(nullptr, "OnIdle"))
{
    if (VYRGetEnv("VYRDlgNoBusyCursor"))
        m_BusyCursor = 0;
    // Tested second, so it wins when both variables are set.
    if (VYRGetEnv("VYRDlgBusyCursor"))
        m_BusyCursor = 1;
    ResourceFileName = resourceFile;
    The_l_VYRInteractiveApplication = this;
    detectLanguage();

    // The start is put off to an idle notification because the envelope gets its letter only after
    // this constructor has returned.
    if (const Widget host = hostShell::published()) {
        embedded = true;
        attachTo(host);
        envelope->Subscribe(VYRIdleSubscription, idleCommand, this, StartWP);
        InitialisationsDiverses();
    }
}

l_VYRInteractiveApplication::~l_VYRInteractiveApplication()
{
    // A work procedure that is still waiting must not run once the object is gone.
    if (endWork)
        XtRemoveWorkProc(endWork);
    // Goes while the display and its Xt context still exist.
    idleLoop.reset();
    if (ownShell)
        closeDisplay();
    idleCommand->LogicalDeath();
    idleCommand->Release();
    Static = nullptr;
    The_l_VYRInteractiveApplication = nullptr;
    if (sReturnCode == 0)
        VYRErrorNormalEnd(0);
    // A session that Destroy has not ended goes back to its manager.
    static_cast<void>(session.release());
}

void l_VYRInteractiveApplication::closeDisplay()
{
    // Withdrawn first, so that nobody finds the address of a shell that is about to be destroyed.
    hostShell::withdraw(ownShell);
    VYRDisconnectionManager::GetManager()->SetWidget(nullptr);
    // The null member also ends the loop in RunApplication().
    const XtAppContext context = std::exchange(appContext, nullptr);
    topLevel.destroy();
    x11::setContext(nullptr);
    // Waits until the server has handled the requests that the destruction sent.
    XSync(display, False);
    VYRDialogDisplay = display = nullptr;
    // When the process ends next, that closes the connection. Closing it here would strand what Motif never frees, and
    // a leak checker would then fail every program.
    if (sReturnCode != 0)
        XtDestroyApplicationContext(context);
}

void l_VYRInteractiveApplication::StartWP(VYRCommand*, int, void* data)
{
    if (data)
        static_cast<l_VYRInteractiveApplication*>(data)->Start();
}

void l_VYRInteractiveApplication::Start()
{
    // Idle notifications come again and again; unsubscribing first makes this start happen once.
    // If the application is already ending, it does not begin at all.
    envelope->RemoveSubscribe(VYRIdleSubscription, idleCommand);
    if (endingState == Ending::No)
        envelope->BeginApplication();
}

void l_VYRInteractiveApplication::BeginApplication()
{
    envelope->BeginApplication();
    // Subscribers are told only after the envelope's own BeginApplication() has returned.
    if (VYRNotification* begin = sharedNotification<VYRBeginNotification>())
        envelope->SendNotification(envelope, begin);
}

void l_VYRInteractiveApplication::RunApplication()
{
    while (appContext && !endFlag) {
        XEvent event;
        // This blocks while nothing arrives, so a new value of `endFlag` is noticed only after
        // another event.
        XtAppNextEvent(appContext, &event);
        // A false answer keeps the event from the widgets.
        if (PreProcessEvent(&event))
            XtDispatchEvent(&event);
        // Out here nothing is busy or blocked any more.
        if (std::exchange(workLeftOver, false))
            registerDifferUpdate();
    }
}

const VYRListValVYRUnicodeString& l_VYRInteractiveApplication::GetArgs()
{
    // Only missing arguments are added. With argc 3 the first call appends 0, 1 and 2; the next
    // starts at 3 and adds nothing, so the list does not grow.
    for (int i = argumentList.Size(); i < argc; ++i)
        argumentList.Append(argv[i]);
    return argumentList;
}

void l_VYRInteractiveApplication::GetArgs(int* count, char*** vector) const
{
    if (count)
        *count = argc;
    // The caller gets the application's own array, not a copy.
    if (vector)
        *vector = argv;
}

void l_VYRInteractiveApplication::SetSession(VYRDlgSession* newSession)
{
    // Takes ownership and deletes the previous session. Resetting to the pointer already held
    // would delete the session and keep its address.
    if (newSession != session.get())
        session.reset(newSession);
}

void l_VYRInteractiveApplication::AddWindow(l_VYRDialog* window)
{
    if (window)
        windowList.push_back(window);
}

void l_VYRInteractiveApplication::RemoveWindow(l_VYRDialog* window)
{
    // Takes out the first match only, so a window that was added twice must be removed twice. An
    // unknown window is ignored.
    if (const auto entry = std::ranges::find(windowList, window); entry != windowList.end())
        windowList.erase(entry);
}

void l_VYRInteractiveApplication::SetDialogBitmapName(int index, const VYRString& name)
{
    // Several indices share one picture: 2 sets the logo, 6 the bottom of the dialog boxes, while
    // 4, 5 and 8 change nothing.
    if (index >= 0 && index <= 3)
        applicationLogo = name;
    else if (index == 6 || index == 7)
        dialogBoxBottom = name;
}
