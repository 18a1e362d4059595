#include "core/WidgetToDestroy.h"

#include "core/WidgetToPark.h"
#include "x11/Leaving.h"
#include "x11/Loop.h"
#include "x11/Timer.h"
#include "x11/Unmapped.h"
#include "x11/WidgetRef.h"

#include <X11/StringDefs.h>

#include <chrono>
#include <list>
#include <unordered_map>
#include <vector>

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

/// A parent looks at all its children whenever one is unmanaged, so siblings leave it together. The server does the
/// same unless the parent is off the screen, where it is kept until the answer is dropped.
std::list<x11::Unmapped> unmanageQueuedSiblings()
{
    constexpr std::size_t worthAFlicker = 500;
    std::list<x11::Unmapped> hiddenParents;
    std::unordered_map<Widget, std::vector<Widget>> byParent;
    for (const Widget widget : WidgetToDestroy.of<_WidgetRec>())
        if (x11::isLive(widget) && XtIsManaged(widget) && !awaitsDestruction(XtParent(widget)))
            byParent[XtParent(widget)].push_back(widget);
    for (auto& [parent, siblings] : byParent) {
        // The callbacks of an earlier group may have destroyed some.
        std::erase_if(siblings, [](Widget widget) { return !indexInQueue().contains(widget); });
        if (siblings.size() >= worthAFlicker && XtIsManaged(parent))
            hiddenParents.emplace_back(parent);
        if (siblings.size() > 1)
            XtUnmanageChildren(siblings.data(), static_cast<Cardinal>(siblings.size()));
    }
    return hiddenParents;
}

/// Xt frees what is destroyed inside a nested dispatch as soon as that one ends, though the outer dispatch may still be
/// at work on it: a click whose notification waits for a modal dialog, in which the clicked button's window is deleted.
/// The widgets leave the screen at once, and a timer destroys them, since timers run at the level of the loop that
/// waits. Its pause keeps a loop that waits inside a nested dispatch from spinning.
void destroyOutsideNestedDispatch()
{
    using namespace std::chrono_literals;
    for (const Widget widget : WidgetToDestroy.of<_WidgetRec>())
        if (x11::isLive(widget) && !awaitsDestruction(XtParent(widget)))
            x11::withdraw(widget);
    static auto& retry = *new x11::Timer;
    if (!retry.isPending())
        retry.start(20ms, destroyQueuedWidgets);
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
    if (x11::isNestedDispatch())
        return destroyOutsideNestedDispatch();

    parkQueuedWidgets();
    const auto hiddenParents = unmanageQueuedSiblings();
    // Destroy callbacks may queue more widgets, or empty the queue in their turn.
    for (int index = 0; index < WidgetToDestroy.count; ++index) {
        parkQueuedWidgets();
        const Widget widget = WidgetToDestroy.of<_WidgetRec>()[index];
        dropFromQueue(widget);
        // Children go with their parent, which saves it a new layout for each of them.
        if (x11::isLive(widget) && !awaitsDestruction(XtParent(widget))) {
            if (XtIsWidget(widget))
                XtSetKeyboardFocus(widget, nullptr);
            x11::destroy(widget);
        }
    }
    WidgetToDestroy.empty();
}
