#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// The nearest shell, the widget itself included; null for null.
inline Widget shellOf(Widget widget)
{
    while (widget && !XtIsShell(widget))
        widget = XtParent(widget);
    return widget;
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
