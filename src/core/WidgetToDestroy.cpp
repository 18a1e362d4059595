#include "core/WidgetToDestroy.h"

#include "x11/WidgetRef.h"

#include <X11/StringDefs.h>

#include <unordered_map>

l_VYRDlgList WidgetToDestroy;

namespace {

auto& indexInQueue()
{
    static auto& indexes = *new std::unordered_map<Widget, int>;
    return indexes;
}

void dropFromQueue(Widget widget, XtPointer = nullptr, XtPointer = nullptr)
{
    if (const auto node = indexInQueue().extract(widget))
        WidgetToDestroy.data[node.mapped()] = nullptr;
}

} // namespace

void destroyWidgetLater(Widget widget)
{
    if (!x11::isLive(widget) || !indexInQueue().emplace(widget, WidgetToDestroy.count).second)
        return;
    WidgetToDestroy.insertTail(widget);
    XtAddCallback(widget, XtNdestroyCallback, dropFromQueue, nullptr);
}

bool awaitsDestruction(Widget widget)
{
    if (indexInQueue().empty())
        return false;
    while (widget && !indexInQueue().contains(widget))
        widget = XtParent(widget);
    return widget != nullptr;
}

void destroyQueuedWidgets()
{
    if (WidgetToDestroy.count == 0)
        return;

    // Destroy callbacks may queue more widgets, or empty the queue in their turn.
    for (int index = 0; index < WidgetToDestroy.count; ++index) {
        const Widget widget = WidgetToDestroy.of<_WidgetRec>()[index];
        dropFromQueue(widget);
        // Children go with their parent, which saves it a new layout for each of them.
        if (x11::isLive(widget) && !awaitsDestruction(XtParent(widget))) {
            if (XtIsWidget(widget))
                XtSetKeyboardFocus(widget, nullptr);
            XtDestroyWidget(widget);
        }
    }
    WidgetToDestroy.empty();
}
