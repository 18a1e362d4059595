// Motif asks the server for the colour of the foreground pixel each time that it draws anti-aliased text: a round trip
// for every label drawn, which on a remote display costs more than the drawing. The toolkit gives again what the
// server answered before, to a question or to an allocation, where that answer cannot change: for a colormap of a
// read-only visual that is a screen's default or the toolkit's own. Any other query goes to the server, as it did.
// Programs reach this replacement through the link order (toolkit ahead of Xlib), as they reach the toolkit's XtPopup.

#include "x11/QueryColor.h"
#include "x11/Passed.h"

#include <map>
#include <mutex>
#include <set>
#include <tuple>

// Last: it defines min and max as macros.
#include <X11/Xlibint.h>

namespace {

struct Answers {
    std::mutex lock;
    std::map<std::tuple<Display*, Colormap, unsigned long>, XColor> colours;
    std::map<std::pair<Display*, Colormap>, const Visual*> ownColormaps;
    std::set<Display*> watched;
};

/// Made on first use and never destroyed, so that it serves the static destructors of other libraries too.
Answers& answers()
{
    static auto& state = *new Answers;
    return state;
}

/// The visual of a screen's default colormap, or of one that the toolkit made; null for any other. Takes the lock.
const Visual* visualOf(Display* display, Colormap colormap)
{
    for (int screen = 0; screen < ScreenCount(display); ++screen) {
        if (colormap == DefaultColormap(display, screen))
            return DefaultVisual(display, screen);
    }
    Answers& state = answers();
    const std::lock_guard guard(state.lock);
    const auto own = state.ownColormaps.find({display, colormap});
    return own == state.ownColormaps.end() ? nullptr : own->second;
}

/// Nobody can store into the colormap, and the pixel is one of its own.
bool isFixed(Display* display, Colormap colormap, unsigned long pixel)
{
    const Visual* visual = visualOf(display, colormap);
    switch (visual ? visual->c_class : PseudoColor) {
    case TrueColor:
        return (pixel & ~(visual->red_mask | visual->green_mask | visual->blue_mask)) == 0;
    case StaticColor:
    case StaticGray:
        return pixel < static_cast<unsigned long>(visual->map_entries);
    default:
        return false;
    }
}

/// A later connection may get the same address.
int forget(Display* display, XExtCodes*)
{
    Answers& state = answers();
    const std::lock_guard guard(state.lock);
    std::erase_if(state.colours, [display](const auto& answer) { return std::get<Display*>(answer.first) == display; });
    std::erase_if(state.ownColormaps, [display](const auto& own) { return own.first.first == display; });
    state.watched.erase(display);
    return 0;
}

/// Called without the lock: closing a display calls forget, which takes it.
void forgetOnClose(Display* display, bool isNew)
{
    if (isNew)
        XESetCloseDisplay(display, XAddExtension(display)->extension, forget);
}

// A program that asks for many colours must not make the store grow without end.
constexpr std::size_t maximumKept = 1024;

/// Takes the lock.
void keep(Display* display, const std::tuple<Display*, Colormap, unsigned long>& key, const XColor& colour)
{
    Answers& state = answers();
    bool isNew = false;
    {
        const std::lock_guard guard(state.lock);
        if (state.colours.size() >= maximumKept)
            state.colours.clear();
        state.colours[key] = colour;
        isNew = state.watched.insert(display).second;
    }
    forgetOnClose(display, isNew);
}

/// The colour that the server gave a pixel when it was allocated is the colour that it answers for that pixel later.
void keepAllocated(Display* display, Colormap colormap, const XColor& allocated)
{
    if (!isFixed(display, colormap, allocated.pixel))
        return;
    XColor colour{allocated.pixel, allocated.red, allocated.green, allocated.blue, DoRed | DoGreen | DoBlue, 0};
    keep(display, {display, colormap, colour.pixel}, colour);
}

} // namespace

extern "C" [[gnu::visibility("default")]] int XQueryColor(Display* display, Colormap colormap, XColor* colour)
{
    using Query = int(Display*, Colormap, XColor*);
    static Query* const server = x11::passedTo<Query>("XQueryColor", "libX11.so.6");
    if (!isFixed(display, colormap, colour->pixel))
        return server(display, colormap, colour);

    Answers& state = answers();
    const std::tuple key{display, colormap, colour->pixel};
    {
        const std::lock_guard guard(state.lock);
        if (const auto known = state.colours.find(key); known != state.colours.end()) {
            *colour = known->second;
            return 1;
        }
    }
    const int result = server(display, colormap, colour);
    keep(display, key, *colour);
    return result;
}

// Motif and Xt allocate the colours that they then draw with, and Motif asks for them again: the allocation's answer
// serves those questions too.
extern "C" [[gnu::visibility("default")]] Status XAllocColor(Display* display, Colormap colormap, XColor* colour)
{
    using Allocate = Status(Display*, Colormap, XColor*);
    static Allocate* const server = x11::passedTo<Allocate>("XAllocColor", "libX11.so.6");
    const Status allocated = server(display, colormap, colour);
    if (allocated)
        keepAllocated(display, colormap, *colour);
    return allocated;
}

extern "C" [[gnu::visibility("default")]] Status XAllocNamedColor(Display* display, Colormap colormap, const char* name,
                                                                  XColor* shown, XColor* exact)
{
    using Allocate = Status(Display*, Colormap, const char*, XColor*, XColor*);
    static Allocate* const server = x11::passedTo<Allocate>("XAllocNamedColor", "libX11.so.6");
    const Status allocated = server(display, colormap, name, shown, exact);
    if (allocated)
        keepAllocated(display, colormap, *shown);
    return allocated;
}

void x11::rememberOwnColormap(Display* display, Colormap colormap, const Visual* visual)
{
    Answers& state = answers();
    bool isNew = false;
    {
        const std::lock_guard guard(state.lock);
        state.ownColormaps[{display, colormap}] = visual;
        isNew = state.watched.insert(display).second;
    }
    forgetOnClose(display, isNew);
}
