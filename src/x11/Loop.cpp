#include "x11/Loop.h"
#include "x11/Focus.h"
#include "x11/Leaving.h"
#include "x11/Passed.h"
#include "x11/Private.h"
#include "x11/Widgets.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <Xm/ManagerP.h>
#include <Xm/RowColumnP.h>
#include <Xm/VirtKeys.h>

#include <algorithm>
#include <optional>
#include <span>

namespace x11 {
namespace {

XtAppContext current = nullptr;
int dispatchDepth = 0;

/// The request number and time that the server put on a key or button event, and which event it was: its kind and its
/// key or button.
struct InputStamp {
    unsigned long serial = 0;
    Time time = 0;
    int type = 0;
    unsigned int detail = 0;

    bool isSameMoment(const InputStamp& other) const { return serial == other.serial && time == other.time; }
    bool operator==(const InputStamp&) const = default;
};
/// The last key or button event handed to a menu.
InputStamp lastForMenus;

void noteDestroyed(Widget, XtPointer destroyed, XtPointer)
{
    *static_cast<bool*>(destroyed) = true;
}

/// The beginning of a translation table, and the actions that Xt binds for it in a widget (`core.tm.proc_table`): one
/// entry for each of the table's state trees, of the second kind when the table holds accelerators. None of them is in
/// an installed header.
struct TranslationsHead {
    unsigned char hasBindings, operation;
    unsigned short numStateTrees;
};
struct BoundTrees {
    unsigned int isComplex;
    XtActionProc* first;
};
struct BoundAcceleratorTrees {
    unsigned int isComplex;
    XtPointer acceleratorContext;
    struct Tree {
        Widget source;
        XtTranslations translations;
        XtActionProc* procs;
    } first;
};

/// Whether one of the widget's state trees has no actions bound, which Xt would run through a null table all the same.
bool hasUnboundTree(Widget widget)
{
    const auto* table = reinterpret_cast<const TranslationsHead*>(widget->core.tm.translations);
    const auto* bound = reinterpret_cast<const BoundTrees*>(widget->core.tm.proc_table);
    if (!table || !bound)
        return false;
    const std::span trees(&bound->first, table->numStateTrees);
    const std::span acceleratorTrees(&reinterpret_cast<const BoundAcceleratorTrees*>(bound)->first,
                                     table->numStateTrees);
    return bound->isComplex
               ? std::ranges::any_of(acceleratorTrees, [](const auto& tree) { return tree.procs == nullptr; })
               : std::ranges::any_of(trees, [](XtActionProc* procs) { return procs == nullptr; });
}

/// Whether the widget may be handed an event that its translations match, binding their actions first where a live,
/// realized widget lacks them, as Xt does when it realizes a widget. A widget that Xt is destroying gets no actions
/// bound, and one without a window is not due any event.
bool hasActionsBound(Widget widget)
{
    if (!XtIsWidget(widget) || !hasUnboundTree(widget))
        return true;
    if (widget->core.being_destroyed || !XtIsRealized(widget))
        return false;
    _XtBindActions(widget, &widget->core.tm);
    return !hasUnboundTree(widget);
}

/// Whether a widget belongs to a menu bar, a menu or an option menu, which take the keys by their own grabs.
bool isInMenu(Widget widget)
{
    for (; widget && !XtIsShell(widget); widget = XtParent(widget))
        if (XmIsRowColumn(widget) && RC_Type(widget) != XmWORK_AREA)
            return true;
    return false;
}

/// Motif keeps, as a manager's active child, the child on the way to the keyboard focus, and counts on a key reaching
/// the manager itself only while that child is a gadget: the manager's help action hands the key on as to a gadget,
/// and a widget has no entry there.
bool takesKeysForGadgets(Widget manager, Widget holder)
{
    if (!XmIsManager(manager))
        return false;
    const Widget active = reinterpret_cast<XmManagerWidget>(manager)->manager.active_child;
    // Read only while it is still a child, so that a stale name is never followed.
    return active && std::ranges::count(childrenOf(manager), active) && XtIsWidget(active) && liesIn(holder, active);
}

/// The widget to which Motif gives the keys of the window, when Xt is about to give a key elsewhere; null otherwise.
/// Xt gives a key to the widget under the pointer when its record of the shell's focus is empty. Motif's menu bar,
/// pressed outside its entries, empties that record and leaves it so, and Motif then answers a click on its focus
/// widget with nothing, for that widget has the keys already. A key for a menu bar or a menu stays where Xt gives it:
/// menus take the keys by their own grabs, and while a menu is open its cascade is the bar's active child, which holds
/// Motif's focus too, so the bar's Escape would go to the cascade and leave the menu open.
Widget motifKeyHolder(Widget widget, const XEvent& event)
{
    if ((event.type != KeyPress && event.type != KeyRelease) || !isLive(widget) || isInMenu(widget))
        return nullptr;
    const Widget shell = shellOf(widget);
    const Widget holder = focusWidget(shell);
    if (!holder || liesIn(widget, holder) || shellOf(holder) != shell)
        return nullptr;
    const bool xtNamesNone = XtGetKeyboardFocusWidget(shell) == shell;
    return xtNamesNone || takesKeysForGadgets(widget, holder) ? holder : nullptr;
}

/// The way that an arrow key moves the keys of a menu, or none for another key.
std::optional<XmTraversalDirection> menuArrow(Widget widget, const XKeyEvent& key)
{
    Modifiers examined = 0;
    KeySym symbol = NoSymbol;
    XtTranslateKeycode(XtDisplay(widget), static_cast<KeyCode>(key.keycode), key.state, &examined, &symbol);
    constexpr std::pair<KeySym, XmTraversalDirection> arrows[] = {{osfXK_Up, XmTRAVERSE_UP},
                                                                  {osfXK_Down, XmTRAVERSE_DOWN},
                                                                  {osfXK_Left, XmTRAVERSE_LEFT},
                                                                  {osfXK_Right, XmTRAVERSE_RIGHT}};
    for (const auto& [arrow, direction] : arrows)
        if (symbol == arrow)
            return direction;
    return std::nullopt;
}

/// Whether an arrow key that comes to an entry of a menu, or to the menu itself, has nowhere to go. Motif moves the
/// keys from the widget that the arrow comes to, to the entry that its traversal finds, and uses that entry without
/// looking: when the widget can no longer take the keys (withdrawn while it still held the menu's focus) and no entry
/// of the menu can, it finds none and reads through a null widget. Such an arrow would move nothing anyway.
bool isDeadEndMenuArrow(Widget widget, const XEvent& event)
{
    if (event.type != KeyPress || !isLive(widget) || XtIsShell(widget))
        return false;
    const Widget menu = XmIsRowColumn(widget) ? widget : XtParent(widget);
    if (!XmIsRowColumn(menu) || (RC_Type(menu) != XmMENU_PULLDOWN && RC_Type(menu) != XmMENU_POPUP))
        return false;
    const auto direction = menuArrow(widget, event.xkey);
    // Motif moves nothing while the pointer drags through the menu, nor from a menu that names no active entry.
    if (!direction || _XmGetInDragMode(widget))
        return false;
    if (XmIsRowColumn(widget) && !reinterpret_cast<XmManagerWidget>(widget)->manager.active_child)
        return false;
    return _XmNavigate(widget, *direction) == nullptr;
}

/// Motif's menus take a key or button event for one that they have handled already when it bears the same request
/// number and time as the last, whatever its kind: Xt may hand one event to an entry and to its menu. The server stamps
/// events alike that come before the program reads any, as keys typed ahead do, and a click of less than a millisecond
/// or one that a program sends: all but the first were lost. A torn-off menu pressed beside its entries lost the
/// release and stayed in its drag, holding the keyboard and the pointer. A key typed ahead after an arrow, which tore
/// the pane off at its control, left the menu that the pane came from counted as open; closing it later, Motif marked
/// its pane withdrawn, though the pane had moved to its torn-off window, and the arrows there found no entry to go to.
/// Motif is told of a moment just before such an event, which it then counts as new; a second delivery of the same
/// event still counts as seen.
void letMenusSeeEventsStampedAlike(Widget widget, XEvent& event)
{
    if (event.type < KeyPress || event.type > ButtonRelease || !isLive(widget) || !isInMenu(widget))
        return;
    const bool isKey = event.type == KeyPress || event.type == KeyRelease;
    const InputStamp stamp{event.xany.serial, isKey ? event.xkey.time : event.xbutton.time, event.type,
                           isKey ? event.xkey.keycode : event.xbutton.button};
    if (stamp.isSameMoment(lastForMenus) && stamp != lastForMenus && !_XmIsEventUnique(&event)) {
        XEvent before = event;
        --before.xany.serial;
        _XmRecordEvent(&before);
    }
    lastForMenus = stamp;
}

/// Whether a key or a press comes to the window of a widget that Xt is destroying.
bool isInputForDyingWidget(const XEvent& event)
{
    if (event.type < KeyPress || event.type > ButtonRelease)
        return false;
    const Widget widget = XtWindowToWidget(event.xany.display, event.xany.window);
    return widget && widget->core.being_destroyed;
}

} // namespace

void setContext(XtAppContext context)
{
    current = context;
}

XtAppContext context()
{
    return current;
}

void runUntil(const std::function<bool()>& done)
{
    while (current && !done())
        XtAppProcessEvent(current, XtIMAll);
}

void wakeLoop(Widget widget, const char* atomName)
{
    if (!widget || !XtIsRealized(widget))
        return;
    Display* display = XtDisplayOfObject(widget);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.send_event = True;
    event.xclient.display = display;
    event.xclient.window = XtWindowOfObject(widget);
    event.xclient.message_type = XInternAtom(display, atomName, False);
    event.xclient.format = 8;
    XSendEvent(display, event.xclient.window, True, NoEventMask, &event);
    XFlush(display);
}

void dispatchPendingEvents()
{
    while (current && (XtAppPending(current) & XtIMXEvent))
        XtAppProcessEvent(current, XtIMXEvent);
}

/// Xt keeps the state of its dispatch to itself, but shows it in how it destroys: a probe that goes at once tells.
bool isDispatching(Widget anyWidget)
{
    Widget root = anyWidget;
    while (XtParent(root))
        root = XtParent(root);
    bool destroyed = false;
    const Widget probe = XtCreateWidget("dispatchProbe", objectClass, root, nullptr, 0);
    XtAddCallback(probe, XtNdestroyCallback, noteDestroyed, &destroyed);
    XtDestroyWidget(probe);
    if (!destroyed)
        XtRemoveCallback(probe, XtNdestroyCallback, noteDestroyed, &destroyed);
    return !destroyed;
}

bool isNestedDispatch()
{
    return dispatchDepth > 1;
}

bool isOutsideDispatch()
{
    return dispatchDepth == 0;
}

} // namespace x11

// Every dispatch passes here, Xt's own loops' too, which is how the depth is known.
//
// A key or a press for a widget that Xt is destroying leaves Xt's record of the last widget to take one naming that
// widget once it is freed. Motif sends such a key to every shell that it bids farewell as Xt destroys it. The next
// widget made at the freed address would take its first key through that record, as if it held the keys itself, so the
// record is forgotten.
extern "C" [[gnu::visibility("default")]] Boolean XtDispatchEvent(XEvent* event)
{
    using Dispatch = Boolean(XEvent*);
    static Dispatch* const xt = x11::passedTo<Dispatch>("XtDispatchEvent", "libXt.so.6");
    const bool forDyingWidget = x11::isInputForDyingWidget(*event);
    ++x11::dispatchDepth;
    const Boolean dispatched = xt(event);
    --x11::dispatchDepth;
    if (forDyingWidget)
        x11::forgetLastInputTaker(event->xany.display);
    return dispatched;
}

// Xt calls the actions of a matched translation through the widget's table of bound actions without looking, so a
// widget that has a translation tree without them would have its actions called through a null table. Xt binds none
// for a widget that it is destroying: realized, or given other translations, in that time, and left alive and on the
// screen, such a widget is on its way out, and whatever reaches it is dropped. A live widget with a window is bound
// here, as Xt binds it when it realizes it, and takes the event; one without a window takes none. An arrow that Motif's
// traversal of a menu could take nowhere is dropped too, and a key or button event stamped as the one before it reaches
// a menu as an event of its own. Xt hands every event to its widget here, after its grabs and the keyboard focus have
// had their say, in every loop.
//
// A key that Xt gives elsewhere than to the widget that Motif names as holder of the window's keys, while Xt's record
// of the window's focus is empty, or to a manager above that widget, goes to the widget, and Xt's record names the
// widget again, so that the next keys go there by themselves.
extern "C" [[gnu::visibility("default")]] Boolean XtDispatchEventToWidget(Widget widget, XEvent* event)
{
    using Dispatch = Boolean(Widget, XEvent*);
    static Dispatch* const xt = x11::passedTo<Dispatch>("XtDispatchEventToWidget", "libXt.so.6");
    // Before anything reads the dying widget's records.
    if (widget && widget->core.being_destroyed && x11::hasUnboundTree(widget))
        return False;
    if (x11::isDeadEndMenuArrow(widget, *event))
        return False;
    if (const x11::WidgetRef holder{x11::motifKeyHolder(widget, *event)}) {
        // Xt tells the holder that it has the keys, and that runs the program's focus callbacks.
        x11::resumeKeyboardFocus(x11::shellOf(holder));
        if (!x11::isLive(holder) || !XtIsRealized(holder))
            return False;
        widget = holder;
        event->xkey.window = XtWindow(widget);
    }
    if (widget && !x11::hasActionsBound(widget))
        return False;
    x11::letMenusSeeEventsStampedAlike(widget, *event);
    return xt(widget, event);
}
