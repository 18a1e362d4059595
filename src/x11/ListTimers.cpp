#include "x11/ListTimers.h"

#include <X11/IntrinsicP.h>
#include <Xm/ListP.h>

#include <cstring>
#include <utility>

namespace x11 {
namespace {

/// The list's own action for a leave, which starts or forgets the timer; it starts a new one at once when it is due.
void beforeAction(Widget widget, XtPointer, String action, XEvent*, String*, Cardinal*)
{
    if (std::strcmp(action, "ListLeave") != 0 || !XmIsList(widget))
        return;
    if (const XtIntervalId timer = std::exchange(reinterpret_cast<XmListWidget>(widget)->list.DragID, 0))
        XtRemoveTimeOut(timer);
}

} // namespace

void keepOneListTimer(XtAppContext context)
{
    XtAppAddActionHook(context, beforeAction, nullptr);
}

} // namespace x11
