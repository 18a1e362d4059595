/*
 * Shows the watch cursor during long work, clears it again, and brings the screen up to date while
 * that work goes on. SetBusyCursor and SetBusyTime open a busy period and ask for an idle step,
 * which closes it through endBusyState. Showing and clearing both go through changeCursor, which
 * collects the realized shells below the top level and lets an open modal dialog block the others.
 * UpdateDisplay does the idle work at once and then dispatches some of the waiting input.
 */
#include "application/l_VYRInteractiveApplication.h"

#include "core/l_VYRDialog.h"
#include "x11/Modal.h"
#include "x11/Widgets.h"

#include <X11/IntrinsicP.h>
#include <Xm/BulletinB.h>

#include <span>
#include <utility>

namespace {

void collectShells(Widget widget, std::vector<Widget>& shells)
{
    // An unrealized widget has no window to carry a cursor, so it is skipped with everything below
    // it.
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
    // Only WatchShown stops a repeat. After UpdateCursor the state is RefreshWanted, so the watch
    // is painted again.
    if (!display || dragState != NoDrag || busyState == Busy::WatchShown)
        return;
    grabWindows::release();
    busyState = Busy::WatchShown;
    makeWatchCursor();
    changeCursor(watchCursor);
    // The caller goes on working without returning to the event loop, so the cursor requests must
    // reach the server now.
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
    changeCursor(None);
}

void l_VYRInteractiveApplication::UpdateCursor()
{
    // Any state but No makes the next idle step update the windows with Dirty::Cursor and then
    // reset the shells.
    busyState = Busy::RefreshWanted;
    registerDifferUpdate();
}

void l_VYRInteractiveApplication::endBusyState()
{
    // After SetBusyTime alone the state is still No, and the cursors are left as they are.
    if (busyState != Busy::No && dragState == NoDrag)
        changeCursor(None);
    lastBusyTimestamp = NotBusy;
    busyState = Busy::No;
}

void l_VYRInteractiveApplication::changeCursor(Cursor cursor)
{
    if (!topLevel)
        return;
    // Before the first watch is made watchCursor is None too, so equality alone would take a reset
    // for a watch.
    const bool watch = cursor != None && cursor == watchCursor;
    const Widget modal = watch ? nullptr : x11::modalShell(display);
    const auto isBlocked = [modal](Widget widget) { return modal && x11::shellOf(widget) != modal; };

    std::vector<Widget> shells;
    collectShells(topLevel, shells);
    for (Widget shell : shells) {
        // With a modal dialog open, changeCursor(None) clears the dialog's own shell and gives the
        // other shells no entry.
        const Cursor shown = isBlocked(shell) ? noEntry() : cursor;
        XDefineCursor(display, XtWindow(shell), shown);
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
    // The clean-up can run shutDown, so the top level is tested only after it.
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
    // Only keys and buttons are taken here; pointer motion, for one, stays queued for the main
    // loop.
    while (XCheckMaskEvent(display, KeyPressMask | ButtonPressMask | ButtonReleaseMask, &event))
        XtDispatchEvent(&event);
}
