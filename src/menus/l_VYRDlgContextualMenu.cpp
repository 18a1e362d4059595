#include "menus/l_VYRDlgContextualMenu.h"

#include "VYRDlgContextualMenu.h"
#include "VYREventLoop.h"
#include "application/GrabWindows.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "core/Look.h"
#include "core/Record.h"
#include "core/WidgetToDestroy.h"
#include "x11/Private.h"
#include "x11/Widgets.h"

#include <Xm/RowColumnP.h>
#include <Xm/Separator.h>

#include <algorithm>

l_VYRDlgContextualMenu* currentCtx = nullptr;
l_VYRDlgList* ctxemptylist = new l_VYRDlgList;

namespace {

/// Whether the last visibility notification of any contextual menu was for a pop-up.
int lastShown = 0;

/// For work that runs callbacks, which may delete the menus that are still to come.
template <class Visit>
void forEachListedMenu(Visit visit)
{
    const std::vector<const void*> listed(ctxemptylist->begin(), ctxemptylist->end());
    for (auto* menu : ListView<l_VYRDlgContextualMenu>(listed.data(), static_cast<int>(listed.size())))
        if (ctxemptylist->contains(menu))
            visit(*menu);
}

/// Keys typed while the pane was up still come to the entry that had its focus after the menu has gone down, and
/// Motif's traversal finds nothing to move to from an entry that is no longer managed. Xt gives an insensitive widget
/// no input, whichever way it comes.
void refuseInput(Widget entry)
{
    if (entry)
        XtSetSensitive(entry, False);
}

void emptyPane(Widget pane)
{
    const auto children = x11::childrenOf(pane);
    std::vector<Widget> entries(children.begin(), children.end());
    std::ranges::for_each(entries, refuseInput);
    // The next pop-up may come before they are destroyed.
    XtUnmanageChildren(entries.data(), entries.size());
    for (const Widget entry : entries) {
        l_VYRDialog* letter = l_VYRDialog::fromWidget(entry);
        if (letter && letter->GetBaseWidget(l_VYRDlgMenu::entryWidget) == entry)
            letter->UnBuild();
        destroyWidgetLater(entry);
    }
}

} // namespace

l_VYRDlgContextualMenu::l_VYRDlgContextualMenu(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                               unsigned long given)
    : l_VYRDlgMenu(father, name, envelope, given)
{
    style |= given & VYRDlgDynamicMenu;
    if (father)
        father->SetContextualMenu(this);
}

bool l_VYRDlgContextualMenu::isDynamic() const
{
    return hasStyle(VYRDlgDynamicMenu);
}

void l_VYRDlgContextualMenu::Destroy(unsigned char really)
{
    if (father && father->GetContextualMenu() == this)
        father->SetContextualMenu(nullptr);
    l_VYRDialog* window = GetWindowFather() ? GetWindowFather() : GetWindowOriginalFather();
    if (window && window->GetDefaultContextualMenu() == this)
        window->SetDefaultContextualMenu(nullptr);

    // While it is still listed, so that a pane which is up goes down for all its menus.
    UnBuild();
    *ctxemptylist -= this;
    if (currentCtx == this)
        currentCtx = ctxemptylist->of<l_VYRDlgContextualMenu>()[ctxemptylist->count - 1];
    l_VYRDlgMenu::Destroy(really);
}

// ---- The pane

Widget l_VYRDlgContextualMenu::GetBaseWidget(int which) const
{
    if (which != 0) {
        const l_VYRDialog* window = GetWindowFather();
        if (!window)
            return nullptr;
        if (const l_VYRDialog* owner = window->GetDefaultContextualMenu(); owner && owner->built && owner->widget)
            return owner->widget;
    }
    return pane ? pane.get() : widget;
}

void l_VYRDlgContextualMenu::Build()
{
    if (built || dying)
        return;
    loadResourcesOnce();
    built = true;
    widget = nullptr;
    joinPane();
    update(0);
}

/// Also makes up for a pane that went with its menu, or stayed behind when its menu moved to another window.
void l_VYRDlgContextualMenu::joinPane()
{
    l_VYRDialog* window = GetWindowFather();
    if (!window || !x11::isLive(window->GetBaseWidget(1)))
        return;
    const auto hasPaneHere = [window](const l_VYRDialog* menu) {
        return menu && menu->built && menu->widget && XtParent(XtParent(menu->widget)) == window->GetBaseWidget(1);
    };
    if (!hasPaneHere(window->GetDefaultContextualMenu())) {
        if (!hasPaneHere(this))
            createPane(*window);
        window->SetDefaultContextualMenu(this);
    }
    pane = window->GetDefaultContextualMenu()->widget;
}

void l_VYRDlgContextualMenu::createPane(l_VYRDialog& window)
{
    destroyWidgetLater(menuShell);
    adoptWidget(x11::create(XmCreatePopupMenu, window.GetBaseWidget(1), name, look::popupPane()));
    InstallFocusHandler();
    menuShell = XtParent(widget);
    bindings.onCallback(menuShell, XmNpopdownCallback, [] { popdownMenuCB(); });

    registerGrabWindow(window.GetBaseWidget(1));
    // Motif lets go of the window's button 3 when any of its pop-up menus is destroyed.
    const XtCallbackProc grabAgain = [](Widget, XtPointer, XtPointer) {
        grabWindows::invalidate();
        registerDifferUpdate();
    };
    XtAddCallback(widget, XmNdestroyCallback, grabAgain, nullptr);
}

void l_VYRDlgContextualMenu::UnBuild()
{
    if (built)
        x11::setManaged(poppedUp ? pane.get() : widget, false);
    watchedPane = pane = nullptr;
    l_VYRDlgMenu::UnBuild();
}

void l_VYRDlgContextualMenu::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive acrossCallbacks(*this);
    const bool refusedToClear = takeDirty(ContentsDirty) && !clearContents(0);

    takeDirty(Dirty::Title | Dirty::Visibility | Dirty::Size | Dirty::Position);
    // Entries that were built at any other time would show with the next menu that uses the pane.
    if (!poppedUp) {
        takeDirty(Dirty::Children);
        flags &= ~Dirty::Children;
    }
    l_VYRDlgMenu::update(flags);
    if (refusedToClear)
        popdownMenu();
}

// ---- Popping up and down

int l_VYRDlgContextualMenu::entryCount() const
{
    int count = 0;
    for (const l_VYRDialog* child : childLetters())
        count += !child->dying;
    return count;
}

int l_VYRDlgContextualMenu::contribute(bool afterOthers)
{
    if (const l_VYRDialog* innermost = dlgList.of<l_VYRDialog>()[dlgList.count - 1])
        dialog = innermost->GetAPIObject();
    if (entryCount() == 0 && !isDynamic())
        return 0;
    const KeepAlive acrossCallbacks(*this);
    Build();
    joinPane();
    if (!pane)
        return 0;

    x11::WidgetRef separator;
    if (afterOthers)
        separator = x11::create(xmSeparatorWidgetClass, pane, "automatic_sp", look::menuColours());
    currentCtx = this;
    ctxemptylist->insertTail(this);
    if (isDynamic())
        clearContents(1);
    l_VYRInteractiveApplication::sAContextualMenuIsDisplayed = 1;
    popupMenu();

    x11::setManaged(separator, entryCount() > 0);
    return entryCount();
}

bool l_VYRDlgContextualMenu::post(XButtonEvent& press)
{
    if (!pane || awaitsDestruction(pane))
        return false;
    // Motif notes only the presses in the pane's own window, and would take the release of any other, such as one on a
    // floating tool bar, for the end of the choice.
    _XmGetMenuState(pane)->RC_ButtonEventStatus = {press.time, True, True, press};
    // After a press on an entry of the pane's last pop-up, Motif would take the pane for a submenu of itself.
    if (Widget& origin = RC_CascadeBtn(pane.get()); x11::shellOf(origin) == XtParent(pane.get()))
        origin = XtParent(XtParent(pane.get()));
    XmMenuPosition(pane, &press);
    XtManageChild(pane);
    // Motif takes it back when it cannot grab the pointer.
    return pane && XtIsManaged(pane);
}

bool l_VYRDlgContextualMenu::announce(bool shown)
{
    style = (style & ~VYRDlgVisibilityMask) | (shown ? VYRDlgShow : VYRDlgHide);
    lastShown = shown;
    return Advise(sharedNotification<VYRDlgVisibilityNotification>());
}

void l_VYRDlgContextualMenu::popupMenu()
{
    poppedUp = true;
    if (!announce(true))
        return;
    SetDefaultMnemonics();
    update(Dirty::Children);
}

void l_VYRDlgContextualMenu::popdownMenu()
{
    poppedUp = false;
    invalidate(ContentsDirty);
    l_VYRInteractiveApplication::sAContextualMenuIsDisplayed = 0;
}

void l_VYRDlgContextualMenu::popdownMenuCB()
{
    forEachListedMenu([](l_VYRDlgContextualMenu& menu) {
        currentCtx = &menu;
        menu.popdownMenu();
        menu.watchedPane = menu.pane;
    });
    currentCtx = nullptr;
    l_VYRInteractiveApplication::sAContextualMenuIsDisplayed = 0;
}

void l_VYRDlgContextualMenu::finishLastPopUp()
{
    forEachListedMenu([](l_VYRDlgContextualMenu& menu) {
        if (menu.watchedPane)
            menu.update(0);
    });
    ctxemptylist->empty();
    currentCtx = nullptr;
}

int l_VYRDlgContextualMenu::clearContents(int force)
{
    if (poppedUp && !force)
        return 0;
    if (!force) {
        // Although an idle step reports it, the pane went down by the user's doing, which a capture has to record.
        std::optional<VYREventLoop::Nested> asTheUsers;
        if (watchedPane)
            asTheUsers.emplace();
        announce(false);
    }
    if (const Widget emptied = std::exchange(watchedPane, {}))
        emptyPane(emptied);
    if (isDynamic())
        discardEntries();
    return 1;
}

void l_VYRDlgContextualMenu::discardEntries()
{
    for (int index = children.count - 1; index >= 0; --index) {
        l_VYRDialog* entry = childLetters()[index];
        if (!entry || entry->dying)
            continue;
        // Silenced at once, or it would show beside the fresh entries until it is deleted.
        x11::setManaged(entry->GetBaseWidget(entryWidget), false);
        entry->Destroy(0);
        if (VYRDialog* object = entry->GetAPIObject())
            object->RequestDelayedDestruction();
    }
}

// ---- Capture and replay

int l_VYRDlgContextualMenu::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !record::is<VYRDlgVisibilityNotification>(notification))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, IsA(), style);
    stream << lastShown << static_cast<unsigned int>(dirtyFlags);
    return VYRRecordResult::Done;
}

int l_VYRDlgContextualMenu::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgVisibilityNotification>(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    const int shown = stream.ReadValue<int>();
    const auto savedFlags = stream.ReadValue<unsigned int>();
    if (!record::wasRead(stream))
        return VYRRecordResult::Done;
    traceReplay("VYRDlgContextualMenu", record::nameOf(notification));
    record::traceDetail("Style= %d State= %d", shown, static_cast<int>(savedFlags));

    const KeepAlive acrossCallbacks(*this);
    dirtyFlags = savedFlags;
    if (shown == 1 && isDynamic())
        discardEntries();
    if (!announce(shown == 1))
        return VYRRecordResult::Done;
    if (shown == 1)
        update(0);
    else if (isDynamic())
        for (int index = children.count - 1; index >= 0; --index)
            delete GetChildFromChildNumber(index);
    return VYRRecordResult::Done;
}
