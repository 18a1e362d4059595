/*
 * Gives Xlib resources an owner that frees them through the function named in its type. A zero
 * handle means that nothing is owned; moving hands the handle over and leaves zero behind, so the
 * old owner frees nothing.
 */
#pragma once

#include <X11/Xlib.h>

#include <utility>

namespace x11 {

/// Owns something on the server and frees it there. It must not outlive its display.
template <class Handle, int (*free)(Display*, Handle)>
class Owned {
public:
    Owned() = default;
    Owned(Display* display, Handle handle) : display(display), handle(handle) {}
    Owned(Owned&& other) noexcept : display(other.display), handle(other.release()) {}
    // Swapping puts the old handle in the parameter, which frees it with its own display on
    // return.
    Owned& operator=(Owned other) noexcept
    {
        std::swap(display, other.display);
        std::swap(handle, other.handle);
        return *this;
    }
    ~Owned() { reset(); }

    Handle get() const { return handle; }
    operator Handle() const { return handle; }

    // Gives up the handle without freeing it; that is then the caller's task.
    Handle release() { return std::exchange(handle, Handle{}); }
    void reset()
    {
        if (handle)
            free(display, release());
    }

private:
    Display* display = nullptr;
    Handle handle{};
};

using OwnedPixmap = Owned<Pixmap, XFreePixmap>;
using OwnedCursor = Owned<Cursor, XFreeCursor>;
using OwnedWindow = Owned<Window, XDestroyWindow>;
using OwnedColormap = Owned<Colormap, XFreeColormap>;
using OwnedFont = Owned<XFontStruct*, XFreeFont>;
using OwnedGC = Owned<GC, XFreeGC>;

inline OwnedGC createGC(Display* display, Drawable drawable, unsigned long mask = 0, XGCValues values = {})
{
    return {display, XCreateGC(display, drawable, mask, &values)};
}

inline OwnedPixmap createPixmap(Display* display, Drawable drawable, int width, int height, int depth)
{
    // X refuses a pixmap with a zero side, so 0 by 20 becomes 1 by 20.
    return {display, XCreatePixmap(display, drawable, width > 0 ? width : 1, height > 0 ? height : 1, depth)};
}

} // namespace x11
