// The window menu, in the menu bar and as a pop-up, and its keys.

#include "document/l_VYRDlgClientMDI.h"

#include "application/GrabWindows.h"
#include "core/Look.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgStatic.h"
#include "document/l_VYRDlgDocument.h"
#include "x11/Widgets.h"

#include <X11/keysym.h>
#include <Xm/CascadeB.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>

// Two of the keys share the name \"next\", so Ctrl+F6 and Ctrl+Tab take the same branch in
// ExecuteAccelerator. A name changed here has to be changed there too.
void l_VYRDlgClientMDI::installAccelerators()
{
    closeKey.InstallAccelerator(l_VYRDlgAccelerator::Ctrl | XK_F4, "close");
    nextKey.InstallAccelerator(l_VYRDlgAccelerator::Ctrl | XK_F6, "next");
    nextTabKey.InstallAccelerator(l_VYRDlgAccelerator::Ctrl | XK_Tab, "next");
}

void l_VYRDlgClientMDI::ExecuteAccelerator(const char* name)
{
    // A null name is turned into an empty one before the comparison, and a name that matches
    // neither branch does nothing.
    if (const std::string_view wanted = name ? name : ""; wanted == "close")
        menuactivate(Message::Close);
    else if (wanted == "next")
        menuactivate(Message::Next);
}

void l_VYRDlgClientMDI::buildWindowMenu()
{
    // May be called again at any time. It does nothing while the button already belongs to the
    // current menu bar, and makes a new button and pull-down menu when the bar has been replaced.
    const Widget bar = document->GetMenuBar() ? document->GetMenuBar()->GetBaseWidget(1) : nullptr;
    if (!Static || !x11::isLive(bar) || awaitsDestruction(bar) ||
        (windowMenuButton && XtParent(windowMenuButton) == bar))
        return;

    // The pop-up hangs on the work area and not on the menu bar, so it is made once and outlives a
    // change of bar.
    if (!popupMenu) {
        // Not posted from its parent. XmRemoveFromPostFromList could undo that, but crashes in a second document.
        popupMenu = x11::create(XmCreatePopupMenu, workArea, "MDIPopupMenu",
                                look::popupPane().add(XmNmenuPost, "<Btn1Down>", XmNpostFromCount, 0));
        // Children framed before the pop-up existed are attached here, hidden ones included. Later
        // ones are attached by listenToFrame.
        for (const std::vector<Child>* list : {&children, &hiddenChildren})
            for (const Child& child : *list)
                attachPopupMenu(*child);
        fillMenu(popupMenu);
        registerGrabWindow(workArea);
    }
    const Widget windowMenu = x11::create(XmCreatePulldownMenu, bar, "MDILocalMenu", look::menuPane());
    fillMenu(windowMenu);

    x11::Args args = look::colours();
    args.add(XmNfontList, GlobalXResources.documentFont, XmNpositionIndex, 0);
    args.add(XmNshadowThickness, 0, XmNhighlightThickness, 0, XmNmarginWidth, 0, XmNmarginHeight, 0);
    windowMenuButton = x11::create(xmCascadeButtonWidgetClass, bar, "MDILocalMenuBt", args);
    // A button that is born with its menu costs the server two arrow pixmaps, which Motif never frees.
    x11::set(windowMenuButton, XmNsubMenuId, windowMenu);
    // Gives the button its picture, and shows it at once if a child is already maximised.
    updateWindowMenuButton();
}

/// Motif leaves a pop-up menu open after a short click only when it has seen the press itself.
void l_VYRDlgClientMDI::attachPopupMenu(const ChildMDI& child) const
{
    if (popupMenu && x11::isLive(child.menuButton))
        XmAddToPostFromList(popupMenu, child.menuButton);
}

// Fills both the pop-up and the pull-down menu. The item names are also lookup keys:
// setItemAvailability finds its items by them, so the two methods have to agree.
void l_VYRDlgClientMDI::fillMenu(Widget pane)
{
    const auto addItem = [&](const char* name, const l_VYRDlgStatic::MenuLabel& label, Message message,
                             const char* keys = nullptr) {
        const x11::String title(label.title), keysText(keys);
        x11::Args args = look::menuColours();
        args.add(XmNfontList, GlobalXResources.documentFont, XmNlabelString, title, XmNmnemonic,
                 label.mnemonic.ConvertToUC2Bytes());
        // This text is only displayed beside the label. The keys themselves work through
        // installAccelerators.
        if (keys)
            args.add(XmNacceleratorText, keysText);
        const Widget item = x11::create(xmPushButtonWidgetClass, pane, name, args);
        bindings.onCallback(item, XmNactivateCallback, [this, message] { menuactivate(message); });
        XtManageChild(item);
        return item;
    };
    const auto addSeparator = [pane](const char* name) {
        XtManageChild(x11::create(xmSeparatorWidgetClass, pane, name, look::menuColours()));
    };

    const l_VYRDlgStatic::WindowMenuLabels& labels = Static->windowMenuLabels;
    addItem("Restore", labels.restore, Message::Restore);
    // Move and Size stay greyed out, because setItemAvailability does not touch them.
    XtSetSensitive(addItem("Move", labels.move, Message::Move), False);
    XtSetSensitive(addItem("Size", labels.size, Message::Size), False);
    addItem("Minimize", labels.minimize, Message::Minimize);
    addItem("Maximize", labels.maximize, Message::Maximize);
    addSeparator("separator1");
    addItem("Close", labels.close, Message::Close, "Ctrl+F4");
    addSeparator("separator2");
    addItem("Next", labels.next, Message::Next, "Ctrl+F6");
    // Availability is worked out each time the pane is mapped, so nothing has to update the menus
    // when a child changes state.
    bindings.onCallback(pane, XmNmapCallback, [this, pane] { setItemAvailability(pane); });
}

void l_VYRDlgClientMDI::setItemAvailability(Widget pane)
{
    // With no active child the state counts as normal, which greys out Restore and leaves Minimize
    // and Maximize enabled.
    const State state = activeChild() ? stateOf(*activeChild()) : State::Normal;
    XtSetSensitive(XtNameToWidget(pane, "Restore"), state != State::Normal);
    XtSetSensitive(XtNameToWidget(pane, "Minimize"), state != State::Minimized);
    XtSetSensitive(XtNameToWidget(pane, "Maximize"), state != State::Maximized);
}

/// The button stands in for the icon of a maximised child, whose title bar is out of sight.
void l_VYRDlgClientMDI::updateWindowMenuButton()
{
    if (!x11::isLive(windowMenuButton))
        return;
    // Without a maximised child, or when that child has no icon of its own, the shared window menu
    // icon is used.
    const Child shown = maximized ? activeChild() : nullptr;
    if (const Pixmap picture = shown && shown->normalIcon ? shown->normalIcon.get() : windowMenuIcon.normal)
        x11::set(windowMenuButton, XmNlabelType, XmPIXMAP, XmNlabelPixmap, picture);
    // The layout is recalculated only when the button really appears or disappears. A change of
    // picture alone stops here.
    if (XtIsManaged(windowMenuButton) == maximized)
        return;
    x11::setManaged(windowMenuButton, maximized);
    // The menu bar may have become higher or lower.
    document->RecalcLayout();
}

void l_VYRDlgClientMDI::menuButtonActivate(XmPushButtonCallbackStruct* call)
{
    Build();
    // The pop-up is tested after Build and not before, so one made by that call can be used at
    // once. XmMenuPosition reads the pointer's place from a button event, so an arm caused by the
    // keyboard opens nothing.
    if (!popupMenu || !call || !call->event || call->event->type != ButtonPress)
        return;
    XmMenuPosition(popupMenu, &call->event->xbutton);
    XtManageChild(popupMenu);
}
