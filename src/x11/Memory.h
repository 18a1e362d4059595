#pragma once

#include <X11/Intrinsic.h>

#include <memory>

namespace x11 {

struct XtDeleter {
    void operator()(void* memory) const { XtFree(static_cast<char*>(memory)); }
};
struct XlibDeleter {
    void operator()(void* memory) const { XFree(memory); }
};
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

/// Memory that Xt or Motif has handed out.
template <class T>
using XtMemory = std::unique_ptr<T, XtDeleter>;

/// Memory that Xlib has handed out.
template <class T>
using XlibMemory = std::unique_ptr<T, XlibDeleter>;

/// An image together with its pixel data, which must come from malloc.
using Image = std::unique_ptr<XImage, ImageDeleter>;

} // namespace x11
