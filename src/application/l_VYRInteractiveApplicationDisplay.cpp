/*
 * Prepares what the windows are drawn with: the visual and its colormap, the background and select
 * colours, and the special cursors. InitVisual comes first, because both the select colour and the
 * no-entry cursor are allocated in the colormap it creates. Each cursor is created at the first
 * request and then kept in its field. Apart from this, the code tells whether the display is on
 * another machine and adapts Motif's key translation.
 */
#include "application/l_VYRInteractiveApplication.h"

#include "application/Actions.h"
#include "x11/Handles.h"
#include "x11/Memory.h"
#include "x11/QueryColor.h"
#include "x11/Resources.h"

#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <Xm/VirtKeys.h>
#include <sys/utsname.h>

#include <bit>
#include <string_view>

namespace {

constexpr int FullColorDepth = 24;
constexpr int LeastTrueColorDepth = 9;

// The search is limited to the default screen. When nothing matches, Xlib returns null with a
// count of 0, which gives an empty vector.
std::vector<XVisualInfo> visualsLike(Display* display, long mask, XVisualInfo wanted)
{
    wanted.screen = DefaultScreen(display);
    int count = 0;
    const x11::XlibMemory<XVisualInfo> found(XGetVisualInfo(display, mask | VisualScreenMask, &wanted, &count));
    return {found.get(), found.get() + count};
}

/// A visual with an alpha channel would make the windows see-through, and Motif cannot draw smooth text on it.
bool isOpaque(const XVisualInfo& visual)
{
    // Three masks of 8 bits make 24 colour bits: enough at depth 24, but at depth 32 they leave 8
    // bits over and the visual is refused.
    return std::popcount(visual.red_mask | visual.green_mask | visual.blue_mask) >= visual.depth;
}

/// A disc crossed by a white bar.
Cursor makeNoEntryCursor(Display* display, Colormap colormap)
{
    constexpr int size = 16;
    constexpr int hotSpot = 7;
    static constexpr unsigned char sourceBits[] = {0x00, 0x00, 0xc0, 0x03, 0xf0, 0x0f, 0xf8, 0x1f, 0xfc, 0x3f, 0xfc,
                                                   0x3f, 0xfe, 0x7f, 0x02, 0x40, 0x02, 0x40, 0xfe, 0x7f, 0xfc, 0x3f,
                                                   0xfc, 0x3f, 0xf8, 0x1f, 0xf0, 0x0f, 0xc0, 0x03, 0x00, 0x00};
    static constexpr unsigned char maskBits[] = {0xc0, 0x03, 0xf0, 0x0f, 0xf8, 0x1f, 0xfc, 0x3f, 0xfe, 0x7f, 0xfe,
                                                 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfe, 0x7f,
                                                 0xfe, 0x7f, 0xfc, 0x3f, 0xf8, 0x1f, 0xf0, 0x0f, 0xc0, 0x03};
    const auto bitmap = [display](const unsigned char* bits) {
        const auto* data = reinterpret_cast<const char*>(bits);
        return x11::OwnedPixmap(display, XCreateBitmapFromData(display, DefaultRootWindow(display), data, size, size));
    };
    const auto grey = [display, colormap](unsigned short level) {
        XColor color{};
        color.red = color.green = color.blue = level;
        XAllocColor(display, colormap, &color);
        return color;
    };
    XColor black = grey(0);
    XColor white = grey(0xFFFF);
    // The two bitmaps are temporaries, freed at the end of this statement. X allows that as soon
    // as the cursor has been created.
    return XCreatePixmapCursor(display, bitmap(sourceBits), bitmap(maskBits), &black, &white, hotSpot, hotSpot);
}

/// The host of "transport/host:display" or "host::display"; empty for a local connection.
std::string_view hostOf(std::string_view displayName)
{
    if (displayName.find(':') == std::string_view::npos)
        return {};
    // Without a slash, find gives npos, the largest value, and the comparison fails.
    // "tcp/alpha:0.0" becomes "alpha:0.0" here and "alpha" below.
    if (const auto slash = displayName.find('/'); slash < displayName.find(':'))
        displayName.remove_prefix(slash + 1);
    auto host = displayName.substr(0, displayName.rfind(':'));
    // "alpha::0" is cut at its last colon to "alpha:", so the first colon of the pair must go too.
    // ":0" gives an empty host.
    if (host.ends_with(':'))
        host.remove_suffix(1);
    return host;
}

} // namespace

void l_VYRInteractiveApplication::InitVisual()
{
    XVisualInfo wanted{};
    wanted.c_class = TrueColor;
    for (const XVisualInfo& visual : visualsLike(display, VisualClassMask, wanted)) {
        // Takes ever deeper visuals until one has 24 bits. From depths 16, 24 and 30 in that order
        // it takes 16, then 24, and refuses 30 because 24 is already enough.
        if (isOpaque(visual) && visual.depth > mainVisualInfo.depth && mainVisualInfo.depth < FullColorDepth)
            mainVisualInfo = visual;
    }
    // The server tells nothing about gamma, so full colour counts as linear.
    if (mainVisualInfo.depth >= FullColorDepth)
        linearVisualInfo = mainVisualInfo;

    // With no opaque TrueColor visual of at least 9 bits, the screen's default visual is used,
    // whatever its class.
    if (mainVisualInfo.depth < LeastTrueColorDepth) {
        wanted.visualid = XVisualIDFromVisual(DefaultVisual(display, DefaultScreen(display)));
        const auto defaults = visualsLike(display, VisualIDMask, wanted);
        if (defaults.empty())
            return;
        mainVisualInfo = defaults.front();
    }
    // A window whose visual differs from its parent's needs a colormap made for that same visual;
    // otherwise the server answers BadMatch.
    colormap = XCreateColormap(display, DefaultRootWindow(display), mainVisualInfo.visual, AllocNone);
    x11::rememberOwnColormap(display, colormap, mainVisualInfo.visual);
}

void l_VYRInteractiveApplication::InitPixmapBackground()
{
    backgroundPixel = x11::get<Pixel>(topLevel, XtNbackground);
    // Motif derives the select colour from the background. The null arguments decline the
    // foreground and the two shadow colours.
    XmGetColors(XtScreen(topLevel), colormap, backgroundPixel, nullptr, nullptr, nullptr, &selectPixel);
}

void l_VYRInteractiveApplication::InitActions()
{
    addActions(appContext);
}

void l_VYRInteractiveApplication::makeWatchCursor()
{
    // Without a display the cursor stays None, and a later call can still make it.
    if (watchCursor == None && display)
        watchCursor = XCreateFontCursor(display, XC_watch);
}

Cursor l_VYRInteractiveApplication::noEntry()
{
    if (noEntryCursor == None && display)
        noEntryCursor = makeNoEntryCursor(display, colormap);
    return noEntryCursor;
}

Cursor l_VYRInteractiveApplication::question()
{
    if (questionCursor == None && display)
        questionCursor = XCreateFontCursor(display, XC_question_arrow);
    return questionCursor;
}

int l_VYRInteractiveApplication::IsARemoteConnexion()
{
    // XDisplayName(nullptr) reads the DISPLAY variable, so the answer needs no open connection.
    const std::string_view host = hostOf(XDisplayName(nullptr));
    if (host.empty() || host == "unix" || host == "localhost")
        return 0;
    utsname machine{};
    // The prefix test lets a host with a domain match a bare node name. If uname fails, the
    // display counts as remote.
    return uname(&machine) != 0 || !host.starts_with(machine.nodename);
}

void DialogKeyProc(Display* display, KeyCode keycode, Modifiers modifiers, Modifiers* examined, KeySym* keysym)
{
    XmTranslateKey(display, keycode, modifiers, examined, keysym);
    // Tested after Motif's translation, so a keypad Enter that a virtual binding has already
    // turned into another keysym keeps that one.
    if (*keysym == XK_KP_Enter)
        *keysym = osfXK_Activate;
}
