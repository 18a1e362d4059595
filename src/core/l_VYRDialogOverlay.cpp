/*
 * Chooses the visual, depth and colormap for overlay use, taking the screen's defaults when the
 * root visual is itself an overlay and the application's own otherwise. The three getters go
 * through one function, so they follow the same choice. The search behind it runs once and, on
 * success, also converts four shared colours to the default colormap.
 */
#include "core/l_VYRDialog.h"

#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "x11/Memory.h"

#include <span>

namespace {

struct PopupVisual {
    Visual* visual = nullptr;
    int depth = 0;
    Colormap colormap = None;
};

/// One entry of the root window's list of overlay visuals, as Xlib hands it over.
struct OverlayEntry {
    long visualId, transparencyType, transparencyValue, layer;
};

/// Only a root visual that is itself an overlay, and has colours enough, will do.
bool rootVisualIsOverlay(Display* display)
{
    const int screen = DefaultScreen(display);
    Visual* rootVisual = DefaultVisual(display, screen);
    // True means the atom is not created: None tells that no one has defined the property on this
    // server.
    const Atom property = XInternAtom(display, "SERVER_OVERLAY_VISUALS", True);
    if (property == None || DefaultDepth(display, screen) < 8 || rootVisual->map_entries <= 254)
        return false;

    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long unread = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, RootWindow(display, screen), property, 0, 10000, False, property, &type, &format,
                       &count, &unread, &data);
    const x11::XlibMemory<OverlayEntry> entries(reinterpret_cast<OverlayEntry*>(data));
    if (type != property || format != 32)
        return false;
    // Xlib delivers format 32 items as C longs, which take 8 bytes on 64-bit systems. There, a
    // count of 8 makes 64 bytes, or two entries; an incomplete last entry is dropped by the
    // division.
    for (const OverlayEntry& entry : std::span(entries.get(), count * sizeof(long) / sizeof(OverlayEntry))) {
        if (static_cast<VisualID>(entry.visualId) == XVisualIDFromVisual(rootVisual) && entry.layer > 0)
            return true;
    }
    return false;
}

void allocateOverlayColors(Display* display, Colormap from, Colormap to)
{
    XResourceTable& table = GlobalXResources;
    for (Pixel* pixel : {&table.overlayDocumentBackground, &table.overlayDocumentForeground,
                         &table.overlayEditorBackground, &table.overlayEditorForeground}) {
        XColor color{};
        color.pixel = *pixel;
        // A pixel value has meaning only in its own colormap, so it is turned into RGB there
        // first. If allocation fails, the old pixel stays.
        XQueryColor(display, from, &color);
        if (XAllocColor(display, to, &color))
            *pixel = color.pixel;
    }
}

bool searchOverlay(Display* display, Colormap colormap)
{
    if (VYRGetEnv("SUN_NO_OVL") || !rootVisualIsOverlay(display))
        return false;
    allocateOverlayColors(display, colormap, DefaultColormap(display, DefaultScreen(display)));
    return true;
}

PopupVisual popupVisual()
{
    l_VYRInteractiveApplication* application = theApplication();
    // Returns before the static below is reached, so a call made too early does not fix the result
    // of the search.
    if (!application || !application->GetDisplay())
        return {};
    Display* display = application->GetDisplay();
    // Must not run twice: the colours are rewritten in place, and a second pass would look up
    // converted pixels in the old colormap.
    static const bool overlayFound = searchOverlay(display, application->GetColormap());
    if (!overlayFound)
        return {application->GetVisual(0), application->GetVisualInfo(0)->depth, application->GetColormap()};
    const int screen = DefaultScreen(display);
    return {DefaultVisual(display, screen), DefaultDepth(display, screen), DefaultColormap(display, screen)};
}

} // namespace

Visual* l_VYRDialog::GetOvlVisual()
{
    return popupVisual().visual;
}

Colormap l_VYRDialog::GetOvlColormap()
{
    return popupVisual().colormap;
}

int l_VYRDialog::GetOvlDepth()
{
    return popupVisual().depth;
}
