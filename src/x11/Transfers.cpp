#include "x11/Transfers.h"

#include "x11/Leaving.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <X11/StringDefs.h>
#include <Xm/TransferP.h>
#include <Xm/Xm.h>

#include <algorithm>
#include <utility>
#include <vector>

/// The beginning of Motif's record of a transfer, which is in no installed header.
struct MotifTransfer {
    char head[0x34];
    unsigned flags;
};

namespace x11 {
namespace {

/// Motif ends a transfer when its last answer is in and this is set.
constexpr unsigned endOnLastAnswer = 0x8;

/// The widgets into which transfers are on their way, with their numbers. One that Xt destroyed meanwhile is null.
auto& arriving()
{
    static auto& counts = *new std::vector<std::pair<WidgetRef, int>>;
    return counts;
}

auto& waiting()
{
    static auto& widgets = *new std::vector<WidgetRef>;
    return widgets;
}

XtIntervalId retry = 0;

void destroyWaiting(XtPointer, XtIntervalId*)
{
    retry = 0;
    for (const WidgetRef& widget : std::exchange(waiting(), {}))
        if (widget)
            destroy(widget);
}

/// When the answer to its first question comes from the server, Motif asks its second inside the callback of that
/// answer. When Xt answers that one at once, from a selection that this program holds, Motif ends the transfer there,
/// and then again on the way out, calling the done procedures from their freed list. Once ended, it ends no more.
void transferEnded(Widget widget, XtEnum, XmTransferDoneCallbackStruct* done)
{
    static_cast<MotifTransfer*>(done->transfer_id)->flags &= ~endOnLastAnswer;
    answered(widget);
}

/// Motif calls this before it asks for anything, and its done procedures whichever way the transfer ends.
void transferStarts(Widget widget, XtPointer, XtPointer data)
{
    XmeTransferAddDoneProc(static_cast<XmDestinationCallbackStruct*>(data)->transfer_id, transferEnded);
    awaitAnswer(widget);
}

void widgetMade(Widget, XtPointer, XtPointer data)
{
    const auto* made = static_cast<XtCreateHookDataRec*>(data);
    if (XtHasCallbacks(made->widget, XmNdestinationCallback) != XtCallbackNoList)
        XtAddCallback(made->widget, XmNdestinationCallback, transferStarts, nullptr);
}

} // namespace

void followTransfers(Display* display)
{
    XtAddCallback(XtHooksOfDisplay(display), XtNcreateHook, widgetMade, nullptr);
}

void awaitAnswer(Widget requestor)
{
    const auto entry = std::ranges::find(arriving(), requestor, [](const auto& each) { return each.first.get(); });
    if (entry == arriving().end())
        arriving().emplace_back(requestor, 1);
    else
        ++entry->second;
}

/// The caller may still be in Xt's or Motif's hands, so the destruction waits for the loop.
void answered(Widget requestor)
{
    for (auto& [receiver, count] : arriving())
        if (receiver == requestor)
            --count;
    std::erase_if(arriving(), [](const auto& entry) { return !entry.first || entry.second == 0; });
    if (!waiting().empty() && !retry)
        retry = XtAppAddTimeOut(XtWidgetToApplicationContext(requestor), 0, destroyWaiting, nullptr);
}

bool receivesTransfer(Widget widget)
{
    return std::ranges::any_of(arriving(), [widget](const auto& entry) { return liesIn(entry.first.get(), widget); });
}

void destroyAfterTransfers(Widget widget)
{
    waiting().emplace_back(widget);
}

} // namespace x11
