#pragma once

#include "x11/WidgetRef.h"

namespace x11 {

/// Keeps a widget off the screen while it is rearranged. Null is accepted.
class Unmapped {
public:
    explicit Unmapped(Widget widget) : widget(widget)
    {
        if (isRealized())
            XtUnmapWidget(widget);
    }
    Unmapped(const Unmapped&) = delete;
    Unmapped& operator=(const Unmapped&) = delete;
    ~Unmapped()
    {
        if (isRealized())
            XtMapWidget(widget.get());
    }

private:
    bool isRealized() const { return widget && XtIsRealized(widget.get()); }

    WidgetRef widget;
};

} // namespace x11
