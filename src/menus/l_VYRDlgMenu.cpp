#include "menus/l_VYRDlgMenu.h"

#include "core/WidgetToDestroy.h"
#include "x11/Geometry.h"
#include "x11/Loop.h"
#include "x11/Private.h"
#include "x11/Resources.h"
#include "x11/Widgets.h"

#include <X11/ShellP.h>
#include <Xm/MenuShell.h>
#include <Xm/RowColumnP.h>

#include <vector>

bool isChoice(const l_VYRDialog* child)
{
    return child && !child->dying && child->isAnyOf(Kind::MenuItem, Kind::SubMenu) &&
           !child->IsAKindOf(Kind::SeparatorItem);
}

int VYRDlgHowManyColumnsForThisList(l_VYRDlgList& children, unsigned long kind)
{
    constexpr int entriesPerColumn = 30;
    int count = kind == Kind::Combo ? children.count : 0;
    if (kind == Kind::Menu)
        for (const l_VYRDialog* child : children.of<l_VYRDialog>())
            count += isChoice(child);
    return count / entriesPerColumn + 1;
}

Cardinal l_VYRDlgMenu::insertPos(Widget entry)
{
    const l_VYRDialog* letter = fromWidget(entry);
    // Xt does not check the answer.
    const int end = static_cast<int>(x11::get<Cardinal>(XtParent(entry), XmNnumChildren));
    return letter ? std::clamp(letter->GetNumChild() - 1, 0, end) : 0;
}

void l_VYRDlgMenu::update(unsigned long flags)
{
    if (!built)
        return;
    if ((takeDirty(Dirty::Children) || (flags & Dirty::Children)) && !buildEntries())
        return;
    l_VYRDialog::update(flags & ~Dirty::Children);
}

bool l_VYRDlgMenu::buildEntries()
{
    std::vector<Widget> unmanaged;
    for (l_VYRDialog* child : childLetters()) {
        if (child->dying || !child->isAnyOf(Kind::MenuItem, Kind::SubMenu))
            continue;
        child->Build();
        const Widget entry = child->built ? child->GetBaseWidget(entryWidget) : nullptr;
        if (!entry)
            return false;
        if (!XtIsManaged(entry))
            unmanaged.push_back(entry);
    }
    XtManageChildren(unmanaged.data(), unmanaged.size());
    fitTearOffShell();
    return true;
}

void l_VYRDlgMenu::refreshEntrySensitivity()
{
    for (l_VYRDialog* child : childLetters())
        child->invalidate(Dirty::Sensitivity);
}

void l_VYRDlgMenu::UnBuild()
{
    dismissTearOff();
    destroyWidgetLater(std::exchange(menuShell, {}));
    l_VYRDialog::UnBuild();
}

/// Motif tears a pane off again once the click on one of its entries in the open menu has been handled, even when that
/// click deleted or moved the menu. A menu that has left its window, or whose bar has, still opens from the bar that
/// stays behind; torn off, it would hang on a window that no longer knows of it, and outlive it.
void l_VYRDlgMenu::TearOffActivated()
{
    using namespace std::chrono_literals;
    tearOffShell = x11::shellOf(widget);
    tornOffFrom = reinterpret_cast<XmRowColumnWidget>(widget)->row_column.tear_off_lastSelectToplevel;
    x11::set(tearOffShell, XmNtitle, "");
    bindings.remove(std::exchange(closeHeld, 0));
    closeHeld = bindings.onEvent(tearOffShell, NoEventMask, this, &l_VYRDlgMenu::holdCloseWhileInMenu,
                                 {.nonMaskable = true, .first = true});
    comeBackWithOwner();
    if (std::exchange(dismissWhenTornOff, false))
        dismissTearOff();
    else if (std::exchange(closeWhenTornOff, false) || !GetWindowFather())
        putBack.start(0ms, [this] { dismissTearOff(); });
}

void l_VYRDlgMenu::refreshTearOffControl()
{
    if (const Widget control = XmGetTearOffControl(widget))
        XtSetSensitive(control, XmIsMenuShell(XtParent(widget)));
}

void l_VYRDlgMenu::TearOffDeactivated()
{
    bindings.remove(std::exchange(ownerShown, 0));
    if (const Widget shell = std::exchange(tearOffShell, {}))
        XtSetKeyboardFocus(shell, nullptr);
}

void l_VYRDlgMenu::comeBackWithOwner()
{
    bindings.remove(std::exchange(ownerShown, 0));
    const Widget owner = tornOffFrom ? x11::shellOf(tornOffFrom) : nullptr;
    if (!owner)
        return;
    ownerShown = bindings.onEvent(owner, StructureNotifyMask, [this](XEvent* event) {
        const Widget shell = tearOffShell;
        if (event->type == MapNotify && shell && widget && XtIsRealized(shell) && XtParent(widget) == shell &&
            reinterpret_cast<ShellWidget>(shell)->shell.popped_up)
            XMapWindow(XtDisplay(shell), XtWindow(shell));
    });
}

/// As the window manager would: Motif can put a pane back into its own shell only while an event is being dispatched,
/// for it destroys the tear-off shell on the way. Within a dispatch that is already running, say of a click on an entry
/// of this very pane, a dispatch of its own would free the shell before Motif is done with that click.
void l_VYRDlgMenu::dismissTearOff()
{
    if (x11::isLive(widget) && RC_TornOff(widget) && !RC_TearOffActive(widget)) {
        dismissWhenTornOff = true;
        // Motif also leaves the pane there when it could not grab for the menu, and would then destroy the torn-off
        // window with the pane, leaving the bar to dismiss it once more. During a click it declines, and tears the pane
        // off itself afterwards.
        if (const Widget menuShell = XtParent(widget);
            XtIsShell(menuShell) && !reinterpret_cast<ShellWidget>(menuShell)->shell.popped_up)
            _XmRestoreTearOffToToplevelShell(widget, nullptr);
        return;
    }
    if (!tearOffShell)
        return;
    Display* display = XtDisplay(tearOffShell.get());
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.display = display;
    close.xclient.window = XtWindow(tearOffShell.get());
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    if (x11::isDispatching(tearOffShell))
        XtDispatchEventToWidget(tearOffShell, &close);
    else
        XtDispatchEvent(&close);
}

void l_VYRDlgMenu::holdCloseWhileInMenu(Widget tornOff, XEvent* event, Boolean* continueDispatch)
{
    const XClientMessageEvent& message = event->xclient;
    if (event->type != ClientMessage || message.format != 32 ||
        message.message_type != XInternAtom(message.display, "WM_PROTOCOLS", False) ||
        static_cast<Atom>(message.data.l[0]) != XInternAtom(message.display, "WM_DELETE_WINDOW", False) || !widget ||
        XtParent(widget) == tornOff)
        return;
    *continueDispatch = False;
    closeWhenTornOff = true;
    // Motif could not grab for the menu and left the pane in it: nothing else would tear it off again.
    if (const Widget menuShell = XtParent(widget);
        XtIsShell(menuShell) && !reinterpret_cast<ShellWidget>(menuShell)->shell.popped_up)
        _XmRestoreTearOffToToplevelShell(widget, nullptr);
}

/// A torn-off pane that goes while it shows in its menu (the menu is open, or Motif could not grab for it and left it
/// there) takes its torn-off window with it, but Motif leaves the bar or menu it was torn off from the callback that
/// dismisses that window when the bar goes, and the bar then read the freed window. Taken off here, while the window
/// still lives: the pane's destroy callbacks run before Motif's own destroy of the pane.
void l_VYRDlgMenu::forgetTornOffWindow()
{
    const Widget from = std::exchange(tornOffFrom, {}).get();
    if (!widget || !from || !RC_TornOff(widget) || !XmIsMenuShell(XtParent(widget)))
        return;
    const Widget tornOff = RC_ParentShell(widget);
    XtCallbackList list = nullptr;
    XtVaGetValues(from, XtNdestroyCallback, &list, nullptr);
    std::vector<XtCallbackRec> dismissals;
    for (; list && list->callback; ++list)
        if (list->closure == tornOff)
            dismissals.push_back(*list);
    for (const XtCallbackRec& dismissal : dismissals)
        XtRemoveCallback(from, XtNdestroyCallback, dismissal.callback, dismissal.closure);
}

void l_VYRDlgMenu::fitTearOffShell()
{
    if (!tearOffShell || !widget)
        return;
    XtWidgetGeometry preferred{};
    XtQueryGeometry(widget, nullptr, &preferred);
    x11::requestSize(tearOffShell, {preferred.width, preferred.height});
}
