#include "x11/Loop.h"

namespace x11 {
namespace {

XtAppContext current = nullptr;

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

} // namespace x11
