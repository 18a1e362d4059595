#include "x11/ArrowTimers.h"

#include <X11/IntrinsicP.h>
#include <Xm/ArrowBGP.h>
#include <Xm/ArrowBP.h>

#include <utility>

namespace x11 {
namespace {

XtIntervalId& timerOf(Widget arrow)
{
    if (XmIsArrowButtonGadget(arrow))
        return reinterpret_cast<XmArrowButtonGadget>(arrow)->arrowbutton.timer;
    return reinterpret_cast<XmArrowButtonWidget>(arrow)->arrowbutton.timer;
}

/// Motif calls the disarm callbacks of an activation just before it starts that activation's timer. The new timer
/// draws the arrow released in its turn, so the old one is not missed.
void forgetEarlierTimer(Widget arrow, XtPointer, XtPointer)
{
    if (XtIntervalId& timer = timerOf(arrow))
        XtRemoveTimeOut(std::exchange(timer, 0));
}

void widgetMade(Widget, XtPointer, XtPointer data)
{
    const Widget widget = static_cast<XtCreateHookDataRec*>(data)->widget;
    if (XmIsArrowButton(widget) || XmIsArrowButtonGadget(widget))
        XtAddCallback(widget, XmNdisarmCallback, forgetEarlierTimer, nullptr);
}

} // namespace

void keepOneArrowTimer(Display* display)
{
    XtAddCallback(XtHooksOfDisplay(display), XtNcreateHook, widgetMade, nullptr);
}

} // namespace x11
