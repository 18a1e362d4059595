#pragma once

#include <X11/Intrinsic.h>

#include <memory>

namespace x11 {

/// A stored widget that becomes null when Xt destroys it. It does not own the widget, and may be copied freely.
/// A widget that is already being destroyed may be stored as null at once.
class WidgetRef {
public:
    WidgetRef() = default;
    WidgetRef(Widget widget);

    Widget get() const { return slot ? *slot : nullptr; }
    operator Widget() const { return get(); }
    Widget operator->() const { return get(); }

    /// Destroys the widget, unless that is already under way, and forgets it.
    void destroy();

private:
    std::shared_ptr<Widget> slot;
};

/// Not null and not being destroyed. The widget must come from a WidgetRef or straight from Xt.
bool isLive(Widget widget);

/// Whether a WidgetRef has been made for the widget and Xt has not destroyed it since. Reads nothing of the widget, so
/// it may be asked of a pointer that may have been freed; a widget that it answers for may be read.
bool isReferenced(Widget widget);

} // namespace x11
