/*
 * Takes the keys of each menu bar and option menu in a subtree off its outermost manager on
 * construction, and gives them to the outermost manager found on destruction. That manager is
 * looked up afresh at both ends, so the object must be made before the widget changes parents and
 * die after it. Menus that are destroyed in between are skipped.
 */
#include "x11/MenuKeysOnTheMove.h"

#include "x11/Private.h"
#include "x11/Widgets.h"

#include <Xm/RowColumnP.h>

namespace x11 {
namespace {

constexpr EventMask keyEvents = KeyPressMask | KeyReleaseMask;

bool hearsKeysAtTheTop(Widget widget)
{
    return XmIsRowColumn(widget) && (RC_Type(widget) == XmMENU_BAR || RC_Type(widget) == XmMENU_OPTION);
}

template <class Visit>
void visitTree(Widget widget, Visit visit)
{
    visit(widget);
    for (const Widget child : childrenOf(widget))
        visitTree(child, visit);
}

Widget topManagerOf(Widget menu)
{
    Widget top = nullptr;
    _XmRCGetTopManager(menu, &top);
    return top;
}

/// The menu's own key and those of its entries, with the accelerators of their panes, as Motif itself adds and removes
/// them when an entry changes.
void processKeys(Widget menu, int mode)
{
    _XmRC_DoProcessMenuTree(menu, mode);
    for (const Widget entry : childrenOf(menu))
        _XmRC_DoProcessMenuTree(entry, mode);
}

} // namespace

MenuKeysOnTheMove::MenuKeysOnTheMove(Widget moved)
{
    visitTree(moved, [this](Widget each) {
        if (!hearsKeysAtTheTop(each) || each->core.being_destroyed)
            return;
        menus.emplace_back(each);
        processKeys(each, XmDELETE);
        if (const Widget top = topManagerOf(each); top != each)
            XtRemoveEventHandler(top, keyEvents, False, _XmRC_KeyboardInputHandler, each);
    });
}

MenuKeysOnTheMove::~MenuKeysOnTheMove()
{
    for (const WidgetRef& menu : menus) {
        if (!isLive(menu))
            continue;
        // A menu that is its own top manager kept its handler; Xt merges a second registration of
        // the same procedure and closure, so it still runs once per key.
        XtAddEventHandler(topManagerOf(menu), keyEvents, False, _XmRC_KeyboardInputHandler, menu.get());
        processKeys(menu, XmADD);
    }
}

} // namespace x11
