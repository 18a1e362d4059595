#include "application/l_VYRInteractiveApplication.h"

#include "core/l_VYRDialog.h"
#include "x11/Modal.h"
#include "x11/Widgets.h"

#include <X11/IntrinsicP.h>
#include <Xm/BulletinB.h>

#include <malloc.h>

#include <span>
#include <utility>

namespace {

/// Xt's own, while the toolkit waits for the first Expose.
XtEventDispatchProc exposeDispatcher = nullptr;

void collectShells(Widget widget, std::vector<Widget>& shells)
{
    if (!XtIsRealized(widget))
        return;
    if (XtIsComposite(widget)) {
        for (Widget child : x11::childrenOf(widget)) {
            if (XtIsComposite(child))
                collectShells(child, shells);
        }
        for (Widget popup : std::span(widget->core.popup_list, widget->core.num_popups))
            collectShells(popup, shells);
    }
    if (XtIsShell(widget) && !(XtParent(widget) && XmIsBulletinBoard(XtParent(widget))))
        shells.push_back(widget);
}

} // namespace

void l_VYRInteractiveApplication::SetBusyCursor()
{
    if (!display || dragState != NoDrag || busyState == Busy::WatchShown)
        return;
    grabWindows::release();
    busyState = Busy::WatchShown;
    // Until the first paint the shells keep the arrow. A host's windows are on the screen already.
    if (watchCursor == None && (painted || embedded))
        makeBusyCursors();
    changeCursor(watchCursor);
    if (watchCursor != None)
        XSync(display, False);
    SetBusyTime();
}

void l_VYRInteractiveApplication::SetBusyTime()
{
    if (!display)
        return;
    lastBusyTimestamp = static_cast<std::uint32_t>(XtLastTimestampProcessed(display));
    registerDifferUpdate();
}

void l_VYRInteractiveApplication::RemoveBusyCursor(int)
{
    changeCursor(normalCursor);
}

void l_VYRInteractiveApplication::UpdateCursor()
{
    busyState = Busy::RefreshWanted;
    registerDifferUpdate();
}

void l_VYRInteractiveApplication::endBusyState()
{
    if (busyState != Busy::No && dragState == NoDrag)
        changeCursor(normalCursor);
    lastBusyTimestamp = NotBusy;
    busyState = Busy::No;
}

void l_VYRInteractiveApplication::watchForFirstPaint()
{
    // Every loop dispatches through Xt, the nested ones and a test's too.
    exposeDispatcher = XtSetEventDispatcher(display, Expose, dispatchFirstExpose);
}

Boolean l_VYRInteractiveApplication::dispatchFirstExpose(XEvent* event)
{
    XtSetEventDispatcher(event->xany.display, Expose, std::exchange(exposeDispatcher, nullptr));
    if (The_l_VYRInteractiveApplication)
        The_l_VYRInteractiveApplication->noticeFirstPaint();
    return XtDispatchEvent(event);
}

void l_VYRInteractiveApplication::noticeFirstPaint()
{
    painted = true;
    if (m_BusyCursor == 1 && watchCursor == None && !cursorWork)
        cursorWork = XtAppAddWorkProc(appContext, makeBusyCursorsWP, this);
}

void l_VYRInteractiveApplication::stopWatchingForFirstPaint()
{
    if (exposeDispatcher && display)
        XtSetEventDispatcher(display, Expose, std::exchange(exposeDispatcher, nullptr));
}

Boolean l_VYRInteractiveApplication::makeBusyCursorsWP(XtPointer data)
{
    auto* application = static_cast<l_VYRInteractiveApplication*>(data);
    application->cursorWork = 0;
    application->makeBusyCursors();
    // The theme's watch is a few dozen images, which are freed now but would stay resident at the top of the heap.
    malloc_trim(0);
    if (application->busyState == Busy::WatchShown)
        application->changeCursor(application->watchCursor);
    return True;
}

void l_VYRInteractiveApplication::changeCursor(Cursor cursor)
{
    if (!topLevel)
        return;
    const bool watch = cursor != None && cursor == watchCursor;
    const Widget modal = watch ? nullptr : x11::modalShell(display);
    const auto isBlocked = [modal](Widget widget) { return modal && x11::shellOf(widget) != modal; };

    std::vector<Widget> shells;
    collectShells(topLevel, shells);
    for (Widget shell : shells) {
        const Cursor shown = isBlocked(shell) ? noEntry() : cursor;
        XDefineCursor(display, XtWindow(shell), shown == normalCursor ? None : shown);
    }

    // A widget with a cursor of its own does not inherit its shell's. The next update gives it its own back.
    if (watch || modal) {
        l_VYRDlgList widgets;
        for (l_VYRDialog* window : windowList)
            window->GetWidgetWithCursor(widgets);
        for (Widget widget : widgets.of<WidgetRec>()) {
            if (widget && XtIsRealized(widget) && (!modal || isBlocked(widget)))
                XDefineCursor(display, XtWindowOfObject(widget), modal ? noEntry() : watchCursor);
        }
    }

    // A focus that the user has placed meanwhile stays: what they type next must not land in another field.
    if (RI386091 && RI386091->widget && !XmGetFocusWidget(RI386091->widget))
        RI386091->setKeyboardFocus();
    RI386091 = nullptr;
}

void l_VYRInteractiveApplication::UpdateDisplay()
{
    if (!display || DispatchButtonPressByPLE)
        return;
    ExplicitCleanUp();
    XFlush(display);
    if (!x11::isLive(topLevel))
        return;
    XmUpdateDisplay(topLevel);
    if (!envelope->IsReplay())
        dispatchPendingInput();
    grabWindows::invalidate();
}

void l_VYRInteractiveApplication::dispatchPendingInput()
{
    XEvent event;
    // The message that ends the main loop must stay for that loop.
    while (!endFlag && !envelope->IsCapture() && XCheckTypedEvent(display, ClientMessage, &event))
        XtDispatchEvent(&event);
    while (XCheckMaskEvent(display, KeyPressMask | ButtonPressMask | ButtonReleaseMask, &event))
        XtDispatchEvent(&event);
}
