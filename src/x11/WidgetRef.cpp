#include "x11/WidgetRef.h"

#include "x11/Leaving.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>

#include <unordered_map>

namespace x11 {
namespace {

// All references to one widget share one slot. The table is never destroyed, because widgets may die during exit.
auto& slots()
{
    static auto& table = *new std::unordered_map<Widget, std::shared_ptr<Widget>>;
    return table;
}

void clearSlot(Widget widget, XtPointer, XtPointer)
{
    if (const auto node = slots().extract(widget))
        *node.mapped() = nullptr;
}

} // namespace

WidgetRef::WidgetRef(Widget widget)
{
    if (const auto known = slots().find(widget); known != slots().end()) {
        slot = known->second;
    } else if (isLive(widget)) {
        slot = slots()[widget] = std::make_shared<Widget>(widget);
        XtAddCallback(widget, XtNdestroyCallback, clearSlot, nullptr);
    }
}

void WidgetRef::destroy()
{
    const Widget widget = get();
    slot.reset();
    if (isLive(widget))
        x11::destroy(widget);
}

bool isLive(Widget widget)
{
    return widget && !widget->core.being_destroyed;
}

bool isReferenced(Widget widget)
{
    return widget && slots().contains(widget);
}

} // namespace x11
