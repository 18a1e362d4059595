/*
 * Decides whether a splash picture is wanted, finds its name in the resource catalog and shows it
 * in a shell of its own. LaunchSplashScreen() passes the name to SetSplashScreen(), which makes
 * one attempt per process. After that the picture looks after itself: a timer or a click takes it
 * down.
 */
#include "application/SplashScreen.h"

#include "VYREventLoop.h"
#include "VYRRscCatalog.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "images/Icon.h"
#include "x11/Bindings.h"
#include "x11/Handles.h"
#include "x11/Loop.h"
#include "x11/Resources.h"
#include "x11/Timer.h"

#include <Xm/Label.h>
#include <Xm/MwmUtil.h>

#include <utility>

using namespace std::chrono_literals;

namespace {

// Owns everything that the picture needs on the server. A null `shell` is the sign that the
// picture is gone; waitToBeSeen() relies on it.
class Splash {
public:
    /// False when the picture cannot be read.
    bool show(const VYRString& name, Widget topLevel);
    /// Runs a local loop for a second, or until the picture is clicked.
    void waitToBeSeen();

private:
    void hide();

    x11::OwnedColormap colormap;
    x11::OwnedPixmap picture;
    x11::WidgetRef shell;
    x11::Bindings bindings;
    x11::Timer hideTimer;
};

bool Splash::show(const VYRString& name, Widget topLevel)
{
    // With a colormap of its own the picture takes no colours from the windows that follow.
    DlgVisual visual = applicationVisual();
    Display* display = visual.display;
    colormap = {display, XCreateColormap(display, DefaultRootWindow(display), visual.visual, AllocNone)};
    // The picture is read with the same colormap that the shell gets below, since pixel values
    // mean nothing in another one.
    visual.colormap = colormap;

    Pixmap pixmap = None;
    int width = 0, height = 0;
    constexpr int noLookSuffix = 0, noCache = 1;
    ReadBmp(name, &visual, &pixmap, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, width, height, noLookSuffix,
            noCache);
    picture = {display, pixmap};
    if (!picture) {
        // The only Splash is never destroyed, so a failure has to free the colormap here.
        colormap.reset();
        return false;
    }

    const Screen* screen = XtScreen(topLevel);
    // The position centres the picture: 400 by 300 on a screen of 1280 by 1024 goes to x = 440, y
    // = 362.
    const x11::Args args(XmNmwmDecorations, MWM_DECOR_BORDER, XmNmwmFunctions, 0, XmNvisual, visual.visual, XmNdepth,
                         visual.depth, XmNcolormap, colormap, XmNwidth, width, XmNheight, height, XmNx,
                         (WidthOfScreen(screen) - width) / 2, XmNy, (HeightOfScreen(screen) - height) / 2);
    shell = XtCreatePopupShell("SplashScreen", transientShellWidgetClass, topLevel, args.data(), args.size());
    const Widget label = x11::create(XmCreateLabel, shell, "", XmNlabelType, XmPIXMAP, XmNlabelPixmap, picture,
                                     XmNmarginWidth, 0, XmNmarginHeight, 0, XmNwidth, width, XmNheight, height);
    XtManageChild(label);
    XtPopup(shell, XtGrabNone);

    // Whichever comes first, the five seconds or a click, calls hide(), which cancels the other.
    hideTimer.start(5s, [this] { hide(); });
    bindings.onEvent(label, ButtonPressMask, [this] { hide(); });
    return true;
}

void Splash::waitToBeSeen()
{
    // Declared before the timer that writes to it, so it outlives the timer.
    bool elapsed = false;
    x11::Timer timer;
    timer.start(1s, [&elapsed] { elapsed = true; });
    const VYREventLoop::Nested nested;
    x11::runUntil([&] { return elapsed || !shell; });
}

// Gives up the shell before the pixmap and the colormap that it displays.
void Splash::hide()
{
    bindings.clear();
    hideTimer.cancel();
    if (shell)
        XtPopdown(shell);
    shell.destroy();
    picture.reset();
    colormap.reset();
}

// Compares in upper case, so "no" and "No" count too; other values leave the picture on.
bool isTurnedOff()
{
    VYRString setting = VYRGetEnv("ZORBLSPLASHSCREEN");
    setting.ToUpper();
    return setting == "NO";
}

} // namespace

int IsSplashScreenToBeLaunched(VYRUnicodeString& arguments)
{
    arguments.ToLower();
    for (const char* token :
         {"regserver", "-h", "/h", "-help", "/help", "-?", "/?", "-embedding", "/embedding", "-batch", "/batch"}) {
        // With "/home/demo/model" the token "/h" is found at position 0, so the answer is 0.
        if (arguments.SearchSubString(token) >= 0)
            return 0;
    }
    return 1;
}

void LaunchSplashScreen()
{
    l_VYRInteractiveApplication* application = theApplication();
    VYRRscCatalog catalog;
    if (!application || !catalog.LoadRscCatalog(application->GetAPIObject()->GetApplicationName()))
        return;
    VYRString name;
    // The application's own entry goes first; the general one is read only when that is not found.
    if (catalog.GetCatalogRsc("ApplicationSplashScreen.Name", name) || catalog.GetCatalogRsc("SplashScreen.Name", name))
        application->SetSplashScreen(name);
}

void l_VYRInteractiveApplication::SetSplashScreen(VYRString& path)
{
    static bool isDone = SplashScreenIsDone();
    // The exchange stands last, so a call without a top-level widget or with the picture turned
    // off does not use up the single attempt. A picture that cannot be read does.
    if (!topLevel || isTurnedOff() || std::exchange(isDone, true))
        return;
    // Never destroyed: the program may end, and close its display, while the picture is still up.
    static Splash& splash = *new Splash;
    if (!splash.show(path, topLevel))
        return;
    // In this case no local loop runs: the requests are sent and the exposures that are waiting
    // are handled once.
    if (m_bApplicationThreadRunning) {
        XFlush(display);
        XmUpdateDisplay(topLevel);
    } else {
        splash.waitToBeSeen();
    }
}
