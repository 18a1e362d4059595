/*
 * Reads a composite's child array straight out of its instance record, without copying it.
 */
#include "x11/Widgets.h"

#include <X11/IntrinsicP.h>

std::span<Widget> x11::childrenOf(Widget widget)
{
    if (!widget || !XtIsComposite(widget))
        return {};
    const CompositePart& composite = reinterpret_cast<CompositeWidget>(widget)->composite;
    return {composite.children, composite.num_children};
}
