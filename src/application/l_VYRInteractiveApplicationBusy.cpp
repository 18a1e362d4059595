#include "application/l_VYRInteractiveApplication.h"

#include "core/l_VYRDialog.h"
#include "x11/Modal.h"
#include "x11/Widgets.h"

#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <Xm/BulletinB.h>

#include <malloc.h>

#include <algorithm>
#include <span>
#include <utility>

namespace {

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
    // Until a window is up there is nothing to show the watch on, and the shells keep the arrow.
    if (watchCursor == None && aWindowIsUp())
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
    if (m_BusyCursor == 1)
        makeBusyCursorsWhenIdle();
}

bool l_VYRInteractiveApplication::aWindowIsUp()
{
    if (embedded)
        return true;
    if (!topLevel)
        return false;
    std::vector<Widget> shells;
    collectShells(topLevel, shells);
    // Xt marks a shell popped up once its pop-up callbacks have run, as it asks for the window to be mapped. A shell
    // that is a managed child is mapped with its father.
    return std::ranges::any_of(shells, [](Widget shell) {
        return reinterpret_cast<ShellWidget>(shell)->shell.popped_up ||
               (XtParent(shell) && XtIsManaged(shell) && shell->core.mapped_when_managed);
    });
}

void l_VYRInteractiveApplication::makeBusyCursorsWhenIdle()
{
    if (watchCursor == None && !cursorWork && aWindowIsUp())
        cursorWork = XtAppAddWorkProc(appContext, makeBusyCursorsWP, this);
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
