#include "application/l_VYRInteractiveApplication.h"

#include "VYRDisconnectionManager.h"
#include "VYRRecord.h"
#include "VYRServices.h"
#include "application/DefaultResources.h"
#include "application/ErrorHandlers.h"
#include "application/HostShell.h"
#include "application/SplashScreen.h"
#include "application/XtEventLoop.h"
#include "core/l_VYRDialog.h"
#include "core/l_VYRDlgStatic.h"
#include "core/l_VYRDlgXResources.h"
#include "x11/ArrowTimers.h"
#include "x11/ListTimers.h"
#include "x11/Loop.h"
#include "x11/Resources.h"
#include "x11/String.h"
#include "x11/TearOffDrags.h"
#include "x11/Transfers.h"

#include <Xm/Display.h>
#include <langinfo.h>
#include <malloc.h>

#include <array>
#include <clocale>
#include <string_view>

namespace {

using Application = l_VYRInteractiveApplication;

/// Takes the user's locale. In the C locale Motif would cut and miscount every text beyond ASCII, so there, and when
/// the user's locale is not installed, texts are UTF-8.
String chooseLocale(Display*, String language, XtPointer)
{
    std::setlocale(LC_ALL, language);
    if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968" || !XSupportsLocale()) {
        if (!std::setlocale(LC_CTYPE, "C.UTF-8") || !XSupportsLocale())
            std::setlocale(LC_CTYPE, "C");
    }
    XSetLocaleModifiers("");
    return std::setlocale(LC_CTYPE, nullptr);
}

/// Xt removes the options that it knows from the vector, so it gets a copy.
Widget initializeXt(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + std::max(argc, 1));
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    const std::string_view program = argv[0];
    const char* className = argv[0] + (program.rfind('/') + 1);
    XtAppContext context = nullptr;
    return XtAppInitialize(&context, className, nullptr, 0, &count, arguments.data(), nullptr, nullptr, 0);
}

void realizeInvisibly(Widget shell)
{
    Display* display = XtDisplay(shell);
    x11::set(shell, XtNmappedWhenManaged, False, XtNx, DisplayWidth(display, 0) / 2, XtNy,
             DisplayHeight(display, 0) / 2, XtNwidth, 1, XtNheight, 1);
    XtRealizeWidget(shell);
}

void parkPointerForReplay(Display* display)
{
    if (VYRRecord::GetMain()->IsReplay() && VYRGetEnv("VYRRecordResetMouse"))
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 0, 0);
}

/// One round trip for all of them.
template <std::size_t count>
std::array<Atom, count> internAll(Display* display, std::array<const char*, count> names, Bool onlyIfExists)
{
    std::array<Atom, count> atoms{};
    XInternAtoms(display, const_cast<char**>(names.data()), count, onlyIfExists, atoms.data());
    return atoms;
}

void internAtoms(Display* display)
{
    // The 3D mouse's driver makes its atoms; without one they stay None.
    const auto [motion, press, release, passThrough] =
        internAll<4>(display,
                     {"SpaceballMotionEventType", "SpaceballButtonPressEventType", "SpaceballButtonReleaseEventType",
                      "SpaceballPassThruCommandEventType"},
                     True);
    Application::Atom_SpaceMotion = motion;
    Application::Atom_SpaceButtonPress = press;
    Application::Atom_SpaceButtonRelease = release;
    Application::Atom_SpacePassThruCommand = passThrough;
    const auto [enter, leave] = internAll<2>(display, {"DIALOGENTER", "DIALOGLEAVE"}, False);
    Application::Atom_Enter = enter;
    Application::Atom_Leave = leave;
}

void measureCharacterCell()
{
    const x11::String widest("W");
    l_VYRDialog::m_dwCharacterWidth = XmStringWidth(GlobalXResources.editorFont, widest);
    l_VYRDialog::m_dwCharacterHeight = XmStringHeight(GlobalXResources.editorFont, widest);
    l_VYRDialog::m_dwEditorCharacterWidth = l_VYRDialog::m_dwCharacterWidth;
    l_VYRDialog::m_dwEditorCharacterHeight = l_VYRDialog::m_dwCharacterHeight;
}

Application::Server serverOf(Display* display)
{
    static constexpr std::pair<const char*, Application::Server> vendors[] = {
        {"Hewlett-Packard", Application::HewlettPackardServer},
        {"International", Application::InternationalServer},
        {"Silicon", Application::SiliconServer},
        {"Sun Microsystems", Application::SunServer},
    };
    for (const auto& [name, server] : vendors) {
        if (std::string_view(XServerVendor(display)).starts_with(name))
            return server;
    }
    return Application::OtherServer;
}

} // namespace

void l_VYRInteractiveApplication::BuildApplicationEnvironment(int count, char** arguments, char** environment)
{
    if (!arguments || !arguments[0] || ownShell)
        return;
    argc = count;
    argv = arguments;
    envp = environment;
    if (embedded)
        return;

    XtSetLanguageProc(nullptr, chooseLocale, nullptr);
    if (!VYRGetEnv("DISPLAY"))
        VYRPutEnv("DISPLAY=:0.0");
    if (VYRDlgBouchon)
        return;

    openDisplay();
    InitialisationsDiverses();
    VYRUnicodeString commandLine;
    for (const VYRUnicodeString& argument : GetArgs())
        commandLine += argument;
    if (IsSplashScreenToBeLaunched(commandLine))
        LaunchSplashScreen();
    envelope->VYRApplication::BuildApplicationEnvironment(argc, argv, envp);
}

void l_VYRInteractiveApplication::openDisplay()
{
    ownShell = initializeXt(argc, argv);
    attachTo(ownShell);
    installErrorHandlers(appContext);
    hostShell::publish(ownShell);
    VYRDisconnectionManager::GetManager()->SetWidget(&ownShell);
    realizeInvisibly(ownShell);
}

void l_VYRInteractiveApplication::attachTo(Widget shell)
{
    topLevel = shell;
    VYRDialogDisplay = display = XtDisplayOfObject(shell);
    appContext = XtDisplayToApplicationContext(display);
    x11::setContext(appContext);
    idleLoop = std::make_unique<XtEventLoop>(display);
}

void l_VYRInteractiveApplication::InitialisationsDiverses()
{
    InitVisual();
    parkPointerForReplay(display);
    internAtoms(display);
    x11::followTransfers(display);
    x11::keepOneArrowTimer(display);
    x11::endTearOffDrags(appContext);
    x11::keepOneListTimer(appContext);
    // The toolkit runs drags itself. It still receives Motif's, for the files dropped on a document.
    x11::set(XmGetXmDisplay(display), XmNdragInitiatorProtocolStyle, XmDRAG_NONE);
    InitLook();
    loadLookResources();
    InitPixmapBackground();
    InitActions();
    defaultResources::addTextKeys(topLevel);
    defaultResources::limitWaitForWindowManager(topLevel);
    XtSetKeyTranslator(display, DialogKeyProc);
    measureCharacterCell();
    l_VYRDialog::initcursor();
    // The watch comes from the cursor theme, which reads files: made now, it does not hold up the first window, whose
    // first notification shows it. The theme's watch is an animation whose frames are all read and then freed at once:
    // their pages go back to the system instead of staying with the program.
    if (m_BusyCursor == 1) {
        makeWatchCursor();
        malloc_trim(0);
    }
    l_VYRDialog::initBulle();
    l_VYRDlgWidgetExpose::installLabelHook();
    m_Server = serverOf(display);
}

void l_VYRInteractiveApplication::loadLookResources()
{
    sharedBlock = std::make_unique<l_VYRDlgStatic>();
    Static = sharedBlock.get();

    const bool smoothText = mainVisualInfo.depth > 8 && !IsJapanese && !IsChinese && !IsKorean;
    defaultResources::addFont(topLevel, smoothText);
    // Never shown: it makes the conversions use the toolkit's visual and colormap.
    l_VYRDlgXResources::InitXResources(
        XtVaCreatePopupShell("tmp", overrideShellWidgetClass, topLevel, XtNvisual, mainVisualInfo.visual, XtNdepth,
                             XtArgVal{mainVisualInfo.depth}, XtNcolormap, colormap, nullptr));
    if (!embedded)
        defaultResources::spreadLook(topLevel, colormap);
}
