/*
 * Keeps the widgets that want button 3 and a flag that says that their grabs are out of date.
 * Changes to the list, release() and invalidate() raise the flag; renew() alone grabs and lowers
 * it, so calling it at every idle step costs next to nothing.
 */
#include "application/GrabWindows.h"

#include <X11/StringDefs.h>
#include <X11/cursorfont.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<Widget> grabWindowList;
bool mustGrabAgain = false;
/// Lasts as long as the connection.
Cursor grabCursor = None;

void ungrab(Widget widget)
{
    // Before it is realized a widget has no window to ungrab.
    if (XtIsRealized(widget))
        XUngrabButton(XtDisplay(widget), Button3, AnyModifier, XtWindow(widget));
}

} // namespace

void registerGrabWindow(Widget widget)
{
    // A second entry would also bring a second destroy callback.
    if (!widget || std::ranges::count(grabWindowList, widget))
        return;
    if (grabCursor == None)
        grabCursor = XCreateFontCursor(XtDisplay(widget), XC_arrow);
    grabWindowList.push_back(widget);
    XtAddCallback(widget, XtNdestroyCallback, unRegisterGrabWindow, nullptr);
    ungrab(widget);
    mustGrabAgain = true;
}

void unRegisterGrabWindow(Widget widget, XtPointer, XtPointer)
{
    std::erase(grabWindowList, widget);
    mustGrabAgain = true;
}

void grabWindows::release()
{
    // The list itself stays, so that renew() can grab the same widgets again.
    std::ranges::for_each(grabWindowList, ungrab);
    mustGrabAgain = true;
}

void grabWindows::invalidate()
{
    mustGrabAgain = true;
}

void grabWindows::renew()
{
    if (!mustGrabAgain)
        return;
    mustGrabAgain = false;
    for (Widget widget : grabWindowList) {
        // GrabModeSync freezes pointer and keyboard at the press until the client calls
        // XAllowEvents.
        if (XtIsRealized(widget))
            XGrabButton(XtDisplay(widget), Button3, AnyModifier, XtWindow(widget), True, ButtonReleaseMask,
                        GrabModeSync, GrabModeSync, None, grabCursor);
    }
}
