#include "core/WidgetToDestroy.h"

#include "core/WidgetToPark.h"
#include "x11/Leaving.h"
#include "x11/Loop.h"
#include "x11/Passed.h"
#include "x11/RemovalFromTheEnd.h"
#include "x11/Timer.h"
#include "x11/Transfers.h"
#include "x11/Unmapped.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <X11/StringDefs.h>
#include <Xm/BulletinB.h>
#include <Xm/DrawingA.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

l_VYRDlgList WidgetToDestroy;

namespace {

int holds = 0;
bool askedDuringHold = false;

/// Destroys the queue from a timer, since timers run at the level of the loop that waits, outside Motif's work.
void destroyFromTheLoop(std::chrono::milliseconds pause)
{
    static auto& retry = *new x11::Timer;
    if (!retry.isPending())
        retry.start(pause, destroyQueuedWidgets);
}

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

/// What the loop below destroys itself: the widgets that do not go with a queued ancestor.
bool goesOnItsOwn(Widget widget)
{
    return x11::isLive(widget) && !awaitsDestruction(XtParent(widget));
}

/// Managers that keep no order, position or attachment of their own for their children.
bool ignoresTheOrderOfChildren(Widget parent)
{
    return XtClass(parent) == xmDrawingAreaWidgetClass || XtClass(parent) == xmBulletinBoardWidgetClass;
}

/// Each child that leaves costs its parent a search and a shift of those that follow. Gathered at the end of the list,
/// the last to go first, each is found at once and leaves nothing to shift. The parent keeps all its children and the
/// others keep their order; only the order of those that leave changes, and they are all unmanaged by now.
void lineUpToLeave(Widget parent, const std::vector<Widget>& leaving, x11::RemovalFromTheEnd& removal)
{
    const std::unordered_set<Widget> isLeaving(leaving.begin(), leaving.end());
    const std::span<Widget> children = x11::childrenOf(parent);
    const auto end = std::stable_partition(children.begin(), children.end(),
                                           [&](Widget child) { return !isLeaving.contains(child); });
    if (children.end() - end != static_cast<std::ptrdiff_t>(leaving.size()))
        return;
    std::ranges::reverse_copy(leaving, end);
    removal.cover(XtClass(parent));
}

void lineUpQueuedSiblings(x11::RemovalFromTheEnd& removal)
{
    std::unordered_map<Widget, std::vector<Widget>> byParent;
    for (const Widget widget : WidgetToDestroy.of<_WidgetRec>())
        if (goesOnItsOwn(widget) && !XtIsShell(widget) && !XtIsManaged(widget) && !x11::receivesTransfer(widget))
            byParent[XtParent(widget)].push_back(widget);
    for (const auto& [parent, siblings] : byParent)
        if (siblings.size() > 1 && ignoresTheOrderOfChildren(parent))
            lineUpToLeave(parent, siblings, removal);
}

/// Xt frees what is destroyed inside a nested dispatch as soon as that one ends, though the outer dispatch may still be
/// at work on it: a click whose notification waits for a modal dialog, in which the clicked button's window is deleted.
/// The widgets leave the screen at once, and a timer destroys them, since timers run at the level of the loop that
/// waits. Its pause keeps a loop that waits inside a nested dispatch from spinning.
void destroyOutsideNestedDispatch()
{
    using namespace std::chrono_literals;
    for (const Widget widget : WidgetToDestroy.of<_WidgetRec>())
        if (goesOnItsOwn(widget))
            x11::withdraw(widget);
    destroyFromTheLoop(20ms);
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
    if (holds > 0) {
        askedDuringHold = true;
        return;
    }
    if (x11::isNestedDispatch())
        return destroyOutsideNestedDispatch();

    parkQueuedWidgets();
    const auto hiddenParents = unmanageQueuedSiblings();
    x11::RemovalFromTheEnd removal;
    lineUpQueuedSiblings(removal);
    // Destroy callbacks may queue more widgets, or empty the queue in their turn.
    for (int index = 0; index < WidgetToDestroy.count; ++index) {
        parkQueuedWidgets();
        const Widget widget = WidgetToDestroy.of<_WidgetRec>()[index];
        dropFromQueue(widget);
        // Children go with their parent, which saves it a new layout for each of them.
        if (goesOnItsOwn(widget)) {
            if (XtIsWidget(widget))
                XtSetKeyboardFocus(widget, nullptr);
            x11::destroy(widget);
        }
    }
    WidgetToDestroy.empty();
}

DestructionHold::DestructionHold(Release release) : release(release)
{
    ++holds;
}

DestructionHold::~DestructionHold()
{
    if (--holds > 0 || !std::exchange(askedDuringHold, false))
        return;
    if (release == Release::AtOnce)
        destroyQueuedWidgets();
    else
        destroyFromTheLoop(std::chrono::milliseconds(0));
}

std::optional<DestructionHold> holdOutsideDispatch()
{
    if (!x11::isOutsideDispatch())
        return std::nullopt;
    return std::optional<DestructionHold>(std::in_place, DestructionHold::Release::FromTheLoop);
}

// Motif moves the focus through here, and the focus actions that Xt runs inside call the program back: a field commits
// what was typed, and the program may delete its window. Outside any dispatch, as when a window that is unmanaged or
// moved takes the focus from its field, Xt would free that at once, and the action would go on in the freed field.
//
// Xt takes the target for a descendant that dies before the subtree: it names the subtree in the target's destroy
// callbacks and, while the target has no window, in a handler that waits for one, and reads that name there. Motif may
// name a widget of another tree, as when a shell's child is resized: it then gives that child's keys to the shell's
// first child, meant to be the child itself, and the application's hidden shell holds many, some of them without a
// window. A target outside the subtree is taken for none: the subtree keeps its keys for itself.
extern "C" [[gnu::visibility("default")]] void XtSetKeyboardFocus(Widget subtree, Widget descendant)
{
    using MoveFocus = void(Widget, Widget);
    static MoveFocus* const xt = x11::passedTo<MoveFocus>("XtSetKeyboardFocus", "libXt.so.6");
    const std::optional<DestructionHold> hold = holdOutsideDispatch();
    xt(subtree, x11::liesIn(descendant, subtree) ? descendant : nullptr);
}
