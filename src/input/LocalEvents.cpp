/*
 * Gives a local event loop the treatment of single events that it must do for itself. Messages of
 * the 3D mouse are recognised by their atoms and moved to a top-level shell, crossings are turned
 * into client messages and dispatched at once, and button presses are timed to find double clicks.
 * The crossing code also updates the shared bGrabMode and VYRDlgLastEnterLeaveTime.
 */
#include "input/LocalEvents.h"

#include "application/l_VYRInteractiveApplication.h"

using Application = l_VYRInteractiveApplication;

bool isSpaceMouseMessage(const XEvent& event)
{
    // A message type of None is turned away first, since it would equal any of the four atoms that
    // is itself still None.
    if (event.type != ClientMessage || event.xclient.message_type == None)
        return false;
    const Atom type = event.xclient.message_type;
    return type == Application::Atom_SpaceMotion || type == Application::Atom_SpaceButtonPress ||
           type == Application::Atom_SpaceButtonRelease || type == Application::Atom_SpacePassThruCommand;
}

void readdressSpaceMouse(XEvent& event)
{
    if (!isSpaceMouseMessage(event))
        return;
    Widget widget = XtWindowToWidget(event.xany.display, event.xany.window);
    while (widget && !XtIsTopLevelShell(widget))
        widget = XtParent(widget);
    // With no top-level shell above, the event keeps its window.
    if (widget)
        event.xany.window = XtWindow(widget);
}

void announceCrossing(const XCrossingEvent& crossing)
{
    // Ordinary crossings leave bGrabMode as it was; only the start or end of a grab changes it.
    if (crossing.mode == NotifyGrab || crossing.mode == NotifyUngrab)
        bGrabMode = crossing.mode == NotifyGrab;
    VYRDlgLastEnterLeaveTime = crossing.time;

    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.serial = crossing.serial;
    message.xclient.display = crossing.display;
    message.xclient.window = crossing.window;
    message.xclient.message_type = crossing.type == EnterNotify ? Application::Atom_Enter : Application::Atom_Leave;
    message.xclient.format = 32;
    XtDispatchEvent(&message);
}

bool completesDoubleClick(const XButtonEvent& press, Time& lastPressTime)
{
    // The exchange stores this press whatever the answer, so a third quick press counts as a
    // double click again. Cutting the difference to 32 bits keeps it right when the server's clock
    // wraps: from 4294967290 to 4 is 10 ms.
    const auto interval = static_cast<std::uint32_t>(press.time - std::exchange(lastPressTime, press.time));
    return interval < static_cast<std::uint32_t>(XtGetMultiClickTime(press.display));
}
