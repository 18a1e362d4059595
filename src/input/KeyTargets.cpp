/*
 * Works out where in the widget tree a key lands and what it may act on there. containerOf climbs
 * from a widget to the main window or popup around it, and the popup test and the search for the
 * current dialog both build on that climb. In the other direction, BuildEditList has GetEditList
 * walk down from the top level, then sorts the texts found by their place on the screen. The last
 * two functions handle Ctrl+A in lists and a pair of panels matched by widget name.
 */
#include "input/KeyTargets.h"

#include "VYRDlgListConstants.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/WidgetToDestroy.h"
#include "windows/l_VYRDlgDialog.h"
#include "x11/Focus.h"
#include "x11/Resources.h"
#include "x11/Widgets.h"

#include <X11/IntrinsicP.h>
#include <X11/keysym.h>
#include <Xm/FileSB.h>
#include <Xm/MainW.h>
#include <Xm/MenuShell.h>
#include <Xm/MessageB.h>
#include <Xm/Text.h>

#include <algorithm>
#include <string_view>

namespace {

bool isPopup(Widget widget)
{
    // The null test comes first because the Motif class checks read the widget they are given.
    return widget && (XmIsMenuShell(widget) || XmIsMessageBox(widget) || XmIsFileSelectionBox(widget));
}

std::string_view nameOf(Widget widget)
{
    return widget ? XtName(widget) : "";
}

/// Grows with the position on the screen, row by row.
std::uint32_t readingOrderOf(Widget widget)
{
    // The row fills the upper 16 bits and the column is added below it: x 5, y 2 gives 2 * 65536 +
    // 5 = 131077, which sorts after every text of row 1.
    Position x = 0, y = 0;
    XtTranslateCoords(widget, 0, 0, &x, &y);
    return static_cast<std::uint32_t>(y) * 0x10000 + static_cast<std::uint32_t>(x);
}

} // namespace

Widget containerOf(Widget widget)
{
    // Testing the parent as well makes the climb end on the topmost widget instead of running off
    // to null.
    while (widget && XtParent(widget) && !XmIsMainWindow(widget) && !isPopup(widget))
        widget = XtParent(widget);
    return widget;
}

Widget mainWindowAround(Widget widget)
{
    // Unlike containerOf, this climb ends in null when no top-level shell lies above. Only the
    // shell's direct children are then looked at, so a main window nested deeper is not found.
    while (widget && !XtIsTopLevelShell(widget))
        widget = XtParent(widget);
    for (Widget child : x11::childrenOf(widget)) {
        if (XmIsMainWindow(child))
            return child;
    }
    return nullptr;
}

bool isModalDialog(Widget widget)
{
    return x11::get<unsigned char>(widget, XmNdialogStyle, XmDIALOG_MODELESS) == VYRDlgFullApplicationModal;
}

int l_VYRInteractiveApplication::WidgetInPopup(Widget widget)
{
    return isPopup(containerOf(widget));
}

unsigned char l_VYRInteractiveApplication::AModalDialogIsOpen(Widget widget)
{
    const auto contents = x11::childrenOf(widget);
    // Only a sole child counts: a widget with no children or with several yields null here, and
    // the answer is then 0. The liveness test stands first because the Xt calls after it read the
    // widget.
    const Widget only = contents.size() == 1 ? contents.front() : nullptr;
    return x11::isLive(only) && XtIsRealized(only) && XtIsManaged(only) && isModalDialog(only);
}

l_VYRDialog* l_VYRInteractiveApplication::GetCurrentVYRDlgDialog(Window window) const
{
    const Widget shell = display ? XtWindowToWidget(display, window) : nullptr;
    const Widget container = containerOf(x11::focusWidget(shell));
    if (!container || !firstWindow())
        return nullptr;
    l_VYRDlgList descendants;
    firstWindow()->GetDescendantWindows(descendants);
    for (l_VYRDialog* candidate : descendants.of<l_VYRDialog>()) {
        // The match is by widget name, not by pointer, so where two dialogs have base widgets of
        // the same name, the first in the list of descendants wins. Objects that are not dialogs
        // get a null base and drop out.
        const Widget base = candidate->IsAKindOf(Kind::Dialog) ? candidate->GetBaseWidget(1) : nullptr;
        if (x11::isLive(base) && nameOf(base) == nameOf(container))
            return candidate;
    }
    return nullptr;
}

void l_VYRInteractiveApplication::GetEditList(Widget widget, std::vector<Widget>& list)
{
    // Returning here cuts off the whole subtree, so texts inside menus, message boxes and file
    // boxes never enter the list.
    if (!widget || !XtIsWidget(widget) || !XtIsRealized(widget) || isPopup(widget))
        return;
    for (Widget child : x11::childrenOf(widget))
        GetEditList(child, list);
    // Popup shells hang in a list of their own and are not among the children, so they need this
    // second walk.
    for (Widget popup : std::span(widget->core.popup_list, widget->core.num_popups))
        GetEditList(popup, list);

    // A hidden or disabled field would refuse the focus, and Tab would never get past it.
    const l_VYRDialog* letter = XmIsText(widget) ? l_VYRDialog::fromWidget(widget) : nullptr;
    if (letter && letter->isAnyOf(Kind::Editor, Kind::StatusBar) && XmIsTraversable(widget))
        list.push_back(widget);
}

std::vector<Widget> l_VYRInteractiveApplication::BuildEditList() const
{
    std::vector<Widget> editList;
    GetEditList(topLevel, editList);

    using Placed = std::pair<std::uint32_t, Widget>;
    std::vector<Placed> placed;
    for (Widget text : editList)
        placed.emplace_back(readingOrderOf(text), text);
    // Texts at the same position compare equal, and the stable sort keeps them in the order of the
    // walk.
    std::ranges::stable_sort(placed, {}, &Placed::first);
    // placed has one entry for each text, so the sorted widgets exactly overwrite the old
    // contents.
    std::ranges::transform(placed, editList.begin(), &Placed::second);
    return editList;
}

void l_VYRInteractiveApplication::DEVCtrlA(Widget widget, XEvent* event, unsigned long keysym)
{
    // Only the Control bit is tested, so other modifiers held with it do not matter as long as the
    // keysym is still XK_a.
    if (!event || event->type != KeyPress || keysym != XK_a || !(event->xkey.state & ControlMask))
        return;
    l_VYRDialog* list = l_VYRDialog::fromWidget(widget);
    if (list && list->isAnyOf(Kind::SelectorList, Kind::MultiList) && list->hasStyle(VYRDlgMultiSelection))
        list->selectAllLines();
}

int l_VYRInteractiveApplication::RI600853Japanese(Widget widget, XEvent* event)
{
    constexpr std::string_view panel = "TranslatePanel", popup = "TranslatePanel_popup";
    const std::string_view name = nameOf(widget);
    if (!event || (name != panel && name != popup))
        return 1;
    // Gives 0 when the widget itself is queued in WidgetToDestroy or when its partner is: for
    // "TranslatePanel" the loop looks for a queued "TranslatePanel_popup", and the other way
    // round. Widgets with other names have already left with 1.
    for (Widget queued : WidgetToDestroy.of<WidgetRec>()) {
        if (queued == widget || nameOf(queued) == (name == panel ? popup : panel))
            return 0;
    }
    return 1;
}
