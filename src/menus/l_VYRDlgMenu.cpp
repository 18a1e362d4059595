#include "menus/l_VYRDlgMenu.h"

#include "core/WidgetToDestroy.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/Widgets.h"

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

void l_VYRDlgMenu::TearOffActivated()
{
    tearOffShell = x11::shellOf(widget);
    x11::set(tearOffShell, XmNtitle, "");
}

void l_VYRDlgMenu::TearOffDeactivated()
{
    if (const Widget shell = std::exchange(tearOffShell, {}))
        XtSetKeyboardFocus(shell, nullptr);
}

/// As the window manager would: Motif can put a pane back into its own shell only while an event is being dispatched.
/// Motif then destroys the torn-off shell, and Xt would free it as soon as that inner dispatch ends, while the click on
/// one of the pane's items that led here may still be on its way through Motif. Xt holds a shell back to the dispatch
/// of a descendant that went before it, so a stand-in child goes first: the shell then lives until the outer dispatch
/// ends. With no outer dispatch the stand-in goes at once, and the shell when the inner dispatch ends.
void l_VYRDlgMenu::dismissTearOff()
{
    if (!tearOffShell)
        return;
    XtDestroyWidget(XtCreateWidget("standIn", coreWidgetClass, tearOffShell, nullptr, 0));
    Display* display = XtDisplay(tearOffShell.get());
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.display = display;
    close.xclient.window = XtWindow(tearOffShell.get());
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XtDispatchEvent(&close);
}

void l_VYRDlgMenu::fitTearOffShell()
{
    if (!tearOffShell || !widget)
        return;
    XtWidgetGeometry preferred{};
    XtQueryGeometry(widget, nullptr, &preferred);
    x11::requestSize(tearOffShell, {preferred.width, preferred.height});
}
