#include "x11/Leaving.h"

#include "x11/Private.h"
#include "x11/Widgets.h"

#include <Xm/BulletinBP.h>

namespace x11 {
namespace {

bool liesIn(Widget widget, Widget ancestor)
{
    while (widget && widget != ancestor)
        widget = XtParent(widget);
    return widget != nullptr;
}

/// A bulletin board remembers the button that had the focus last, however deep that lies, but hears only of the end of
/// its own children.
void resignDefaultButton(Widget leaving)
{
    for (Widget above = XtParent(leaving); above && !XtIsShell(above); above = XtParent(above))
        if (XmIsBulletinBoard(above) && liesIn(BB_DynamicDefaultButton(above), leaving))
            _XmBulletinBoardSetDynDefaultButton(above, nullptr);
}

/// The server ends a grab when its window goes, but Xt's record of it stays.
void releaseGrab(XtDeviceRec& device, void (*ungrab)(Widget, Time), Widget leaving)
{
    if (device.grabType != XtNoServerGrab && liesIn(device.grab.widget, leaving)) {
        if (XtIsRealized(device.grab.widget))
            ungrab(device.grab.widget, CurrentTime);
        device.grabType = XtNoServerGrab;
    }
}

void clearAncestorCache(Widget widget)
{
    _XtClearAncestorCache(widget);
    for (const Widget child : childrenOf(widget))
        clearAncestorCache(child);
}

} // namespace

void prepareToLeave(Widget leaving)
{
    resignDefaultButton(leaving);
    // Xt remembers the ancestors of the widgets that last had to do with a key.
    _XtGetPerDisplayInput(XtDisplayOfObject(leaving))->traceDepth = 0;
    clearAncestorCache(leaving);
}

void destroy(Widget widget)
{
    prepareToLeave(widget);
    const XtPerDisplayInput input = _XtGetPerDisplayInput(XtDisplayOfObject(widget));
    releaseGrab(input->pointer, XtUngrabPointer, widget);
    releaseGrab(input->keyboard, XtUngrabKeyboard, widget);
    XtDestroyWidget(widget);
}

} // namespace x11
