#pragma once

#include "x11/Grab.h"
#include "x11/RootOutline.h"

#include <X11/Intrinsic.h>

#include <functional>

/// Follows the pointer under a grab while an outline shows what the release of button 1 will do.
///
/// No timer and no idle step runs meanwhile. Exposures and client messages are dispatched; other events that are not
/// input wait until the end.
class PointerTracker {
public:
    /// Given the pointer's place on the screen and the state of the buttons and modifier keys.
    using Moved = std::function<void(BPoint pointer, unsigned state)>;
    /// Given the key itself, never one of Motif's virtual ones.
    using Key = std::function<void(KeySym key, bool down)>;

    /// The widget must be live. Its window takes the grab.
    explicit PointerTracker(Widget widget, Cursor cursor = None, Window confineTo = None);

    /// True when button 1 was released; false after Escape, another press, or when the grab was refused. The grab and
    /// the outline are gone when it returns.
    bool run(const Moved& moved, const Key& key = {});
    /// For the functions given to run: ends it with this answer.
    void finish(bool accept);

    x11::RootOutline outline;

private:
    bool handleInput(XEvent& event, const Moved& moved, const Key& key);

    Display* display;
    x11::Grab pointer, keyboard;
    bool tracking = false, accepted = false;
};
