/*
 * Records the widgets that a piece of work creates and later builds the same tree in plain Motif
 * inside a host window. The constructor listens to Xt's creation hook while the work runs, and
 * noteCreation() keeps the outer widgets with parents ahead of their children. cycle() relies on
 * that order to find the twin of each parent.
 */
#include "soak/PlainTwin.h"

#include "soak/Stage.h"

#include <X11/Shell.h>
#include <Xm/DrawingA.h>
#include <Xm/MenuShell.h>
#include <Xm/RowColumn.h>

#include <algorithm>
#include <map>

namespace soak {
namespace {

Widget plainHost()
{
    // Made once, at the first cycle(). The constructor has dropped its hook by then, so the host
    // does not enter the twin's own records.
    static const Widget host = [] {
        const Widget shell = XtVaAppCreateShell("plain", "Plain", applicationShellWidgetClass, display(), XmNwidth, 300,
                                                XmNheight, 300, nullptr);
        const Widget area =
            XtVaCreateManagedWidget("area", xmDrawingAreaWidgetClass, shell, XmNresizePolicy, XmRESIZE_NONE, nullptr);
        XtRealizeWidget(shell);
        return area;
    }();
    return host;
}

} // namespace

PlainTwin::PlainTwin(const std::function<void()>& work)
{
    const Widget hooks = XtHooksOfDisplay(display());
    XtAddCallback(hooks, XtNcreateHook, noteCreation, this);
    work();
    XtRemoveCallback(hooks, XtNcreateHook, noteCreation, this);
}

void PlainTwin::noteCreation(Widget, XtPointer self, XtPointer details)
{
    std::vector<Member>& members = static_cast<PlainTwin*>(self)->members;
    const Widget widget = static_cast<XtCreateHookData>(details)->widget;
    if (!XtIsRectObj(widget))
        return;
    // What Motif makes inside a widget is announced before it, and the twin's widget will make that itself.
    std::vector<Widget> inside{widget};
    // The bars of a scrolled window, say, are recorded first with that window as parent; when it
    // arrives, they are popped off the end and it alone is pushed.
    while (!members.empty() && std::ranges::count(inside, members.back().originalParent)) {
        inside.push_back(members.back().original);
        members.pop_back();
    }
    unsigned char type = XmWORK_AREA, scrolling = XmAPPLICATION_DEFINED, tearOff = XmTEAR_OFF_DISABLED;
    // A class without one of these resources leaves the variable alone, so the defaults above
    // stand.
    XtVaGetValues(widget, XmNrowColumnType, &type, XmNscrollingPolicy, &scrolling, XmNtearOffModel, &tearOff, nullptr);
    members.push_back(
        {widget, XtParent(widget), XtClass(widget), type, scrolling, tearOff, XtIsShell(widget) != False});
}

void PlainTwin::cycle() const
{
    std::map<Widget, Widget> twins;
    std::vector<Widget> roots, shells;
    for (const Member& member : members) {
        // With A under an unrecorded parent and B under A, A becomes a root in the host and B goes
        // under A's twin.
        const bool isRoot = !twins.contains(member.originalParent);
        const Widget parent = isRoot ? plainHost() : twins[member.originalParent];
        Arg arguments[] = {{XmNwidth, 50},
                           {XmNheight, 50},
                           {XmNrowColumnType, member.rowColumnType},
                           {XmNscrollingPolicy, member.scrollingPolicy},
                           {XmNtearOffModel, member.tearOffModel}};
        const Widget twin = twins[member.original] = (member.isShell ? XtCreatePopupShell : XtCreateWidget)(
            "twin", member.widgetClass, parent, arguments, XtNumber(arguments));
        // Managing its pane is what posts a popup menu, so a pane in a menu shell stays unmanaged.
        if (member.isShell)
            shells.push_back(twin);
        else if (!XmIsMenuShell(parent))
            XtManageChild(twin);
        if (isRoot)
            roots.push_back(twin);
    }
    for (const Widget shell : shells)
        if (!XmIsMenuShell(shell))
            XtPopup(shell, XtGrabNone);
    settle();
    // Destroying a root takes its descendants along, popup shells included, so they are not
    // destroyed one by one.
    std::ranges::for_each(roots, XtDestroyWidget);
    settle();
}

} // namespace soak
