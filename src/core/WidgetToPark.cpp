#include "core/WidgetToPark.h"

#include "core/l_VYRDialog.h"
#include "x11/WidgetRef.h"

#include <list>

namespace {

auto& queue()
{
    static auto& requests = *new std::list<std::pair<x11::WidgetRef, bool>>;
    return requests;
}

} // namespace

void parkWidgetLater(Widget widget, bool move)
{
    queue().emplace_back(widget, move);
    l_VYRDialog::registerDifferUpdate();
}

void parkQueuedWidgets()
{
    // The callbacks for the loss of the focus may add to the queue.
    while (!queue().empty()) {
        const Widget widget = queue().front().first;
        const bool move = queue().front().second;
        queue().pop_front();
        l_VYRDialog::ReparentWidget(widget, l_VYRDialog::GetApplicationWidget(), move);
    }
}
