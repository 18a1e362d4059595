#pragma once

#include <X11/Intrinsic.h>

#include <span>

namespace x11 {

/// Valid until a child is made or destroyed; empty for null and for a widget that is no composite.
std::span<Widget> childrenOf(Widget widget);

/// The nearest shell, the widget itself included; null for null.
inline Widget shellOf(Widget widget)
{
    while (widget && !XtIsShell(widget))
        widget = XtParent(widget);
    return widget;
}

/// Whether the widget is the ancestor or lies below it; false for a null widget.
inline bool liesIn(Widget widget, Widget ancestor)
{
    while (widget && widget != ancestor)
        widget = XtParent(widget);
    return widget != nullptr;
}

/// Leaves a null widget alone.
inline void setManaged(Widget widget, bool managed)
{
    if (widget && managed)
        XtManageChild(widget);
    else if (widget)
        XtUnmanageChild(widget);
}

} // namespace x11
