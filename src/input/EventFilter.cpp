#include "application/ListTracking.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDialog.h"
#include "core/l_VYRDlgStatic.h"
#include "help/HelpShell.h"
#include "help/l_VYRDlgAccelerator.h"
#include "input/KeyFilter.h"
#include "input/LocalEvents.h"
#include "x11/Modal.h"

#include <X11/keysym.h>
#include <Xm/CascadeB.h>
#include <Xm/List.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

using Application = l_VYRInteractiveApplication;

/// An event on its way through the filters. Its widget is null when the window has none or it is being destroyed.
struct Incoming {
    Application& application;
    XEvent& event;
    Widget widget;

    bool isButton() const { return event.type == ButtonPress || event.type == ButtonRelease; }
    bool isCrossing() const { return event.type == EnterNotify || event.type == LeaveNotify; }
    bool isDisappearance() const { return event.type == DestroyNotify || event.type == UnmapNotify; }
};

Verdict dropIgnoredWidgets(const Incoming& in)
{
    if (!in.isButton())
        return Verdict::Continue;
    DispatchButtonPressByPLE = 0;
    return in.widget && DlgWidgetListIgnored.contains(in.widget) ? Verdict::Swallow : Verdict::Continue;
}

Verdict trackListButton(const Incoming& in)
{
    if (in.widget && XmIsList(in.widget))
        in.application.RI544898(in.widget, &in.event);
    return Verdict::Continue;
}

Verdict trackSharedScrollBar(const Incoming& in)
{
    if (!DlgScrollBarOwner || !in.widget)
        return Verdict::Continue;

    constexpr std::string_view boardPrefix = "bboard[";
    const std::string_view name = XtName(in.widget);
    ListTracking& list = *DlgScrollBarOwner;
    if (in.event.type == Expose && name.starts_with(boardPrefix)) {
        if (list.isTrackingScroll())
            list.onExpose(std::atoi(name.data() + boardPrefix.size()));
        else
            list.setVerticalScrollBarPosition(1);
    } else if (name == "vsb" && list.isTrackingScroll()) {
        if (in.event.type == ButtonPress)
            list.onScrollStart();
        else if (in.event.type == MotionNotify)
            list.onScroll();
        else if (in.event.type == ButtonRelease)
            list.onScrollStop();
    }
    return Verdict::Continue;
}

/// The 3D mouse talks to whichever window has the focus; the first window is the one that listens.
Verdict redirectSpaceMouse(const Incoming& in)
{
    if (!isSpaceMouseMessage(in.event) || !in.application.firstWindow())
        return Verdict::Continue;
    const Widget base = in.application.firstWindow()->GetBaseWidget(1);
    if (!x11::isLive(base) || !x11::isLive(XtParent(base)))
        return Verdict::Continue;
    in.event.xany.window = XtWindow(XtParent(base));
    return Verdict::Dispatch;
}

Verdict dropDyingWidgets(const Incoming& in)
{
    return !in.isDisappearance() && awaitsDestruction(in.widget) ? Verdict::Swallow : Verdict::Continue;
}

/// A menu must not open on a click that was made while the application was busy.
Verdict filterBusyClicks(const Incoming& in)
{
    if (!in.isButton() || !in.widget || bGrabMode)
        return Verdict::Continue;
    const bool whileBusy = static_cast<std::uint32_t>(in.event.xbutton.time) > lastBusyTimestamp;
    if (!whileBusy || in.application.GetAPIObject()->IsCapture())
        return Verdict::Continue;
    if (XmIsCascadeButton(in.widget))
        return Verdict::Swallow;
    return in.event.xbutton.button == Button3 ? Verdict::Dispatch : Verdict::Continue;
}

/// Motif has no callback for a plain press in a combo or a list.
Verdict reportSingleClicks(const Incoming& in)
{
    if (in.event.type != ButtonPress || in.event.xbutton.button != Button1 || !in.widget)
        return Verdict::Continue;
    l_VYRDialog* letter = l_VYRDialog::fromWidget(in.widget);
    // Xt has not seen the press yet, and may drop it.
    if (!letter || !letter->IsGloballySensitive() || x11::isBehindModal(in.widget))
        return Verdict::Continue;

    if ((XmIsText(in.widget) || XmIsRowColumn(in.widget)) && letter->IsAKindOf(Kind::Combo))
        letter->Advise(sharedNotification<VYRDlgComboSingleClickNotification>());
    else if (XmIsList(in.widget) && letter->isAnyOf(Kind::SelectorList, Kind::MultiList))
        letter->Advise(sharedNotification<VYRDlgListSingleClickNotification>());
    // The press may still have an MDI child to activate.
    return Verdict::Continue;
}

Verdict forgetVanishedFocusOwner(const Incoming& in)
{
    if (!in.isDisappearance())
        return Verdict::Continue;
    if (l_VYRDlgPreviousFocusOwner && XtWindowOfObject(l_VYRDlgPreviousFocusOwner) == in.event.xany.window)
        l_VYRDlgPreviousFocusOwner = nullptr;
    return Verdict::Dispatch;
}

Verdict announceCrossings(const Incoming& in)
{
    if (!in.isCrossing())
        return Verdict::Continue;
    announceCrossing(in.event.xcrossing);
    return Verdict::Dispatch;
}

Verdict dropDisabledMdiPress(const Incoming& in)
{
    if (in.event.type != ButtonPress || !VYRDlgClientMDIWidget || !VYRDlgWidgetToDisable || !in.widget ||
        XtParent(in.widget) != VYRDlgWidgetToDisable)
        return Verdict::Continue;
    VYRDlgWidgetToDisable = nullptr;
    return Verdict::Swallow;
}

/// In an MDI application the more-information line stands for F1, whose command can read the help's identifier.
Verdict dismissLongHelp(const Incoming& in)
{
    if (in.event.type != ButtonPress || !HelpShell)
        return Verdict::Continue;
    if (VYRDlgClientMDIWidget && LongHelpOwner && !LongHelpOwner->GetLongHelpId().IsNull() && isMoreInfoLine(in.widget))
        l_VYRDlgAccelerator::ActivateAccelerator(0, XK_F1);
    closeHelpShell();
    return Verdict::Continue;
}

Widget mdiFrameOf(Widget widget)
{
    for (; x11::isLive(widget) && !XtIsShell(widget); widget = XtParent(widget)) {
        if (XtParent(widget) == VYRDlgClientMDIWidget)
            return widget;
    }
    return nullptr;
}

/// A press anywhere inside an MDI child goes to its frame first, which activates the child.
Verdict activateMdiChild(const Incoming& in)
{
    if (in.event.type != ButtonPress || !VYRDlgClientMDIWidget)
        return Verdict::Continue;
    if (const Widget frame = mdiFrameOf(in.widget); frame && frame != in.widget) {
        if (lastBusyTimestamp != NotBusy)
            DispatchButtonPressByPLE = 1;
        XEvent copy = in.event;
        copy.xany.window = XtWindow(frame);
        XtDispatchEvent(&copy);
    }
    return Verdict::Dispatch;
}

Verdict filterKeys(const Incoming& in)
{
    return filterKey(in.event);
}

bool concernsButton1(const XEvent& event)
{
    switch (event.type) {
    case ButtonPress:
    case ButtonRelease:
        return event.xbutton.button == Button1;
    case MotionNotify:
        return event.xmotion.state & Button1Mask;
    case EnterNotify:
    case LeaveNotify:
        return event.xcrossing.state & Button1Mask;
    default:
        return false;
    }
}

void sendButton1Release(const XMotionEvent& motion)
{
    XEvent release{};
    release.xbutton.type = ButtonRelease;
    release.xbutton.send_event = True;
    release.xbutton.display = motion.display;
    release.xbutton.window = motion.window;
    release.xbutton.x = motion.x;
    release.xbutton.y = motion.y;
    release.xbutton.button = Button1;
    XSendEvent(motion.display, motion.window, True, Button1MotionMask, &release);
}

} // namespace

int l_VYRInteractiveApplication::PreProcessEvent(XEvent* event)
{
    if (!event)
        return 0;
    for (const auto filter : {dropIgnoredWidgets, trackListButton, trackSharedScrollBar, redirectSpaceMouse,
                              dropDyingWidgets, filterBusyClicks, reportSingleClicks, forgetVanishedFocusOwner,
                              announceCrossings, dropDisabledMdiPress, dismissLongHelp, activateMdiChild, filterKeys}) {
        // Looked up afresh, for a filter may have destroyed it.
        const Widget widget = XtWindowToWidget(event->xany.display, event->xany.window);
        const Verdict verdict = filter({*this, *event, x11::isLive(widget) ? widget : nullptr});
        if (verdict != Verdict::Continue)
            return verdict == Verdict::Dispatch;
    }
    return 1;
}

void l_VYRInteractiveApplication::RI544898(Widget widget, XEvent* event)
{
    auto* list = concernsButton1(*event) ? dynamic_cast<ListTracking*>(l_VYRDialog::fromWidget(widget)) : nullptr;
    if (!list)
        return;
    if (event->type == ButtonPress)
        list->buttonState = ListTracking::Pressed;
    else if (event->type == LeaveNotify)
        list->buttonState = ListTracking::PressedOutside;
    else if (event->type != MotionNotify)
        list->buttonState = ListTracking::Released;
    else if (list->buttonState == ListTracking::PressedOutside)
        sendButton1Release(event->xmotion);
}
