#include "x11/Leaving.h"

#include "x11/Focus.h"
#include "x11/Loop.h"
#include "x11/Private.h"
#include "x11/Transfers.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <Xm/BulletinBP.h>
#include <Xm/ManagerP.h>
#include <Xm/MenuShell.h>
#include <Xm/RowColumnP.h>

#include <algorithm>
#include <span>
#include <vector>

/// The beginning of Motif's record of a shell's focus, which is in no installed header.
struct _XmFocusDataRec {
    Widget activeTabGroup, focusItem;
};
extern "C" XmFocusData _XmGetFocusData(Widget widget);

namespace x11 {
namespace {

/// A bulletin board remembers the button that had the focus last, however deep that lies, but hears only of the end of
/// its own children.
void resignDefaultButton(Widget leaving)
{
    for (Widget above = XtParent(leaving); above && !XtIsShell(above); above = XtParent(above))
        if (XmIsBulletinBoard(above) && liesIn(BB_DynamicDefaultButton(above), leaving))
            _XmBulletinBoardSetDynDefaultButton(above, nullptr);
}

/// A pop-up menu remembers the widget over which it was last asked for.
void resignPopupMenus(Widget leaving)
{
    for (Widget above = XtParent(leaving); above; above = XtParent(above))
        for (const Widget shell : std::span(above->core.popup_list, above->core.num_popups))
            for (const Widget pane : childrenOf(XmIsMenuShell(shell) ? shell : nullptr))
                if (XmIsRowColumn(pane) && RC_Type(pane) == XmMENU_POPUP && liesIn(RC_CascadeBtn(pane), leaving))
                    RC_CascadeBtn(pane) = nullptr;
}

Widget& tornOffFocusOf(Widget pane)
{
    return reinterpret_cast<XmRowColumnWidget>(pane)->row_column.tear_off_focus_item;
}

/// A torn-off pane that shows in its menu keeps the entry that had the keys of its torn-off window, and gives them back
/// to that entry when it returns there.
void resignTornOffFocus(Widget leaving)
{
    for (Widget above = XtParent(leaving); above && !XtIsShell(above); above = XtParent(above))
        if (XmIsRowColumn(above) && liesIn(tornOffFocusOf(above), leaving))
            tornOffFocusOf(above) = nullptr;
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

Widget& activeChildOf(Widget manager)
{
    return reinterpret_cast<XmManagerWidget>(manager)->manager.active_child;
}

/// The shells that widgets have left for another, where Motif may still name one of them as the holder of the keys.
std::vector<WidgetRef>& shellsLeft()
{
    static auto& shells = *new std::vector<WidgetRef>;
    return shells;
}

/// A shell's record of the widget with the keys, when that widget lies in one that is about to be destroyed.
struct DoomedFocus {
    WidgetRef shell;
    XmFocusData focus;
    Widget item;
};

/// Whether a shell that Motif names is one of the pop-ups above a widget, found without reading the shell.
bool isPopupAbove(Widget widget, Widget shell)
{
    for (Widget above = widget; above; above = XtParent(above))
        if (XtIsWidget(above) && std::ranges::count(std::span(above->core.popup_list, above->core.num_popups), shell))
            return true;
    return false;
}

/// A torn-off pane lives in two shells, its menu's and its torn-off window's, and Motif moves it between them. Each
/// keeps its own record of the entry with the keys, and traverses from that entry as the pane comes back: the shell
/// that the pane is not in may name an entry that leaves.
std::vector<Widget> otherShellsOfTornOffPanes(Widget leaving)
{
    std::vector<Widget> shells;
    for (Widget above = leaving; above && !XtIsShell(above); above = XtParent(above))
        if (XmIsRowColumn(above) && RC_TornOff(above) && isPopupAbove(above, RC_ParentShell(above)))
            shells.push_back(RC_ParentShell(above));
    return shells;
}

std::vector<DoomedFocus> focusRecordsInto(Widget leaving)
{
    std::vector<DoomedFocus> doomed;
    const auto note = [&](Widget shell) {
        const XmFocusData focus = isLive(shell) ? _XmGetFocusData(shell) : nullptr;
        if (focus && liesIn(focus->focusItem, leaving) &&
            std::ranges::none_of(doomed, [&](const DoomedFocus& each) { return each.focus == focus; }))
            doomed.push_back({shell, focus, focus->focusItem});
    };
    note(shellOf(XtParent(leaving)));
    for (const Widget shell : otherShellsOfTornOffPanes(leaving))
        note(shell);
    std::erase_if(shellsLeft(), [](const WidgetRef& shell) { return !isLive(shell); });
    for (const WidgetRef& shell : shellsLeft())
        note(shell);
    return doomed;
}

void clearAncestorCache(Widget widget)
{
    _XtClearAncestorCache(widget);
    for (const Widget child : childrenOf(widget))
        clearAncestorCache(child);
}

/// Calls back every widget in a tree, the pop-ups of each and what lies in them included.
template <typename Visit>
void visitWithPopups(Widget widget, const Visit& visit)
{
    visit(widget);
    for (const Widget child : childrenOf(widget))
        visitWithPopups(child, visit);
    if (XtIsWidget(widget))
        for (const Widget popup : std::span(widget->core.popup_list, widget->core.num_popups))
            visitWithPopups(popup, visit);
}

/// A menu names the shell of the pane that it posted until that shell pops down, and a press in the menu pops the named
/// shell down first. When Motif could not grab the pointer for the pane, it left the pane unposted and the name stays;
/// the shell may then die, with a father that the menu has left, and the next press would reach into it. The menus that
/// post a pane are in the pane's list of posters, which Motif keeps up to date.
void forgetPostedShells(Widget leaving)
{
    visitWithPopups(leaving, [](Widget shell) {
        if (!XmIsMenuShell(shell))
            return;
        for (const Widget pane : childrenOf(shell)) {
            if (!XmIsRowColumn(pane))
                continue;
            const auto& panePart = reinterpret_cast<XmRowColumnWidget>(pane)->row_column;
            for (const Widget poster : std::span(panePart.postFromList, std::max(panePart.postFromCount, 0))) {
                // An option menu posts its pane itself; a cascade's menu is the cascade's parent.
                const Widget menu = poster && !XmIsRowColumn(poster) ? XtParent(poster) : poster;
                if (menu && XmIsRowColumn(menu) && RC_PopupPosted(menu) == shell)
                    RC_PopupPosted(menu) = nullptr;
            }
        }
    });
}

/// Inside a dispatch Xt frees what is destroyed only once that dispatch is over, and a program's own loop may run long
/// in there. A parent that gets its window meanwhile, as a dialog shown for the first time does, gives its dying
/// children windows too, maps those that are managed, and binds none of their actions while their translations stay: a
/// click would have Xt run them through a missing table, and Xt unbinds trees that it never bound as it frees them. A
/// dying widget without a window therefore leaves its parent's layout, and it and all that lies in it lose their
/// translations.
void disarmUntilFreed(Widget widget)
{
    if (XtIsRealized(widget) || isOutsideDispatch())
        return;
    visitWithPopups(widget, [](Widget each) {
        if (XtIsWidget(each) && each->core.tm.translations)
            XtUninstallTranslations(each);
    });
    withdraw(widget);
}

} // namespace

void noteShellLeft(Widget shell)
{
    if (isLive(shell) && std::ranges::none_of(shellsLeft(), [shell](const WidgetRef& each) { return each == shell; }))
        shellsLeft().emplace_back(shell);
}

void forgetLastInputTaker(Display* display)
{
    const XtPerDisplayInput input = _XtGetPerDisplayInput(display);
    input->traceDepth = 0;
    input->focusWidget = nullptr;
}

void withdraw(Widget widget)
{
    if (XtIsShell(widget))
        XtPopdown(widget);
    else if (XtIsManaged(widget))
        XtUnmanageChild(widget);
}

void prepareToLeave(Widget leaving)
{
    resignDefaultButton(leaving);
    resignPopupMenus(leaving);
    resignTornOffFocus(leaving);
    forgetLastInputTaker(XtDisplayOfObject(leaving));
    clearAncestorCache(leaving);
}

void destroy(Widget widget)
{
    if (receivesTransfer(widget)) {
        withdraw(widget);
        destroyAfterTransfers(widget);
        return;
    }
    prepareToLeave(widget);
    const XtPerDisplayInput input = _XtGetPerDisplayInput(XtDisplayOfObject(widget));
    releaseGrab(input->pointer, XtUngrabPointer, widget);
    releaseGrab(input->keyboard, XtUngrabKeyboard, widget);

    // Motif passes the focus on, but may keep the dead widget as its holder when nothing can take it, and a shell that
    // the widget has left may name it too.
    const std::vector<DoomedFocus> doomed = focusRecordsInto(widget);
    // A manager keeps the child that had the keys last after that child's death, and a menu reads it when it goes
    // down or opens a cascade.
    const Widget parent = XtParent(widget);
    const WidgetRef remembering(parent && XmIsManager(parent) && activeChildOf(parent) == widget ? parent : nullptr);
    forgetFocusSenders(widget, false);
    forgetPostedShells(widget);
    disarmUntilFreed(widget);
    XtDestroyWidget(widget);
    for (const DoomedFocus& record : doomed)
        if (isLive(record.shell) && record.focus->focusItem == record.item)
            record.focus->focusItem = nullptr;
    if (isLive(remembering) && activeChildOf(remembering) == widget)
        activeChildOf(remembering) = nullptr;
}

} // namespace x11
