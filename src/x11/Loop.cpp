#include "x11/Loop.h"
#include "x11/Passed.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>

namespace x11 {
namespace {

XtAppContext current = nullptr;
int dispatchDepth = 0;

void noteDestroyed(Widget, XtPointer destroyed, XtPointer)
{
    *static_cast<bool*>(destroyed) = true;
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
extern "C" [[gnu::visibility("default")]] Boolean XtDispatchEvent(XEvent* event)
{
    using Dispatch = Boolean(XEvent*);
    static Dispatch* const xt = x11::passedTo<Dispatch>("XtDispatchEvent", "libXt.so.6");
    ++x11::dispatchDepth;
    const Boolean dispatched = xt(event);
    --x11::dispatchDepth;
    return dispatched;
}
