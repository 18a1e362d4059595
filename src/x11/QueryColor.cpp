// Motif asks the server for the colour of the foreground pixel each time that it draws anti-aliased text: a round trip
// for every label drawn, which on a remote display costs more than the drawing. The toolkit gives again what the
// server answered before where that answer cannot change: for the default colormap of a screen whose default visual is
// read-only. Any other query goes to the server, as it did. Programs reach this replacement through the link order
// (toolkit ahead of Xlib), as they reach the toolkit's XtPopup.

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <set>

// Last: it defines min and max as macros.
#include <X11/Xlibint.h>

namespace {

struct Answers {
    std::mutex lock;
    std::map<std::pair<Display*, unsigned long>, XColor> colours;
    std::set<Display*> watched;
};

/// Made on first use and never destroyed, so that it serves the static destructors of other libraries too.
Answers& answers()
{
    static auto& state = *new Answers;
    return state;
}

/// Nobody can store into the colormap, and the pixel is one of its own.
bool isFixed(Display* display, Colormap colormap, unsigned long pixel)
{
    for (int screen = 0; screen < ScreenCount(display); ++screen) {
        if (colormap != DefaultColormap(display, screen))
            continue;
        const Visual* visual = DefaultVisual(display, screen);
        switch (visual->c_class) {
        case TrueColor:
            return (pixel & ~(visual->red_mask | visual->green_mask | visual->blue_mask)) == 0;
        case StaticColor:
        case StaticGray:
            return pixel < static_cast<unsigned long>(visual->map_entries);
        default:
            return false;
        }
    }
    return false;
}

/// A later connection may get the same address.
int forget(Display* display, XExtCodes*)
{
    Answers& state = answers();
    const std::lock_guard guard(state.lock);
    std::erase_if(state.colours, [display](const auto& answer) { return answer.first.first == display; });
    state.watched.erase(display);
    return 0;
}

// A program that asks for many colours must not make the store grow without end.
constexpr std::size_t maximumKept = 1024;

} // namespace

extern "C" [[gnu::visibility("default")]] int XQueryColor(Display* display, Colormap colormap, XColor* colour)
{
    using Query = int(Display*, Colormap, XColor*);
    static Query* const server = reinterpret_cast<Query*>(dlsym(RTLD_NEXT, "XQueryColor"));
    if (!isFixed(display, colormap, colour->pixel))
        return server(display, colormap, colour);

    Answers& state = answers();
    const std::pair key{display, colour->pixel};
    {
        const std::lock_guard guard(state.lock);
        if (const auto known = state.colours.find(key); known != state.colours.end()) {
            *colour = known->second;
            return 1;
        }
    }
    const int result = server(display, colormap, colour);
    bool isNew = false;
    {
        const std::lock_guard guard(state.lock);
        if (state.colours.size() >= maximumKept)
            state.colours.clear();
        state.colours[key] = *colour;
        isNew = state.watched.insert(display).second;
    }
    // Outside the lock: closing a display calls forget, which takes it.
    if (isNew)
        XESetCloseDisplay(display, XAddExtension(display)->extension, forget);
    return result;
}
