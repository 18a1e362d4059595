#include "x11/Geometry.h"

#include "x11/Resources.h"
#include "x11/WidgetRef.h"

#include <X11/IntrinsicP.h>

namespace x11 {

void move(Widget widget, int x, int y)
{
    if (isLive(widget))
        XtMoveWidget(widget, toPosition(x), toPosition(y));
}

void resize(Widget widget, int width, int height)
{
    if (isLive(widget))
        XtResizeWidget(widget, toDimension(width), toDimension(height), widget->core.border_width);
}

} // namespace x11
