#include "menus/l_VYRDlgSubMenu.h"

#include "VYRDlgSubMenu.h"
#include "core/Look.h"
#include "core/WidgetToDestroy.h"
#include "menus/l_VYRDlgBarMenu.h"
#include "x11/Private.h"
#include "x11/String.h"

#include <X11/ShellP.h>
#include <Xm/CascadeB.h>
#include <Xm/RowColumnP.h>

l_VYRDlgSubMenu::l_VYRDlgSubMenu(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgMenu(father, name, envelope, given)
{
    style |= given & (VYRDlgHelpMenu | VYRDlgMarkedMenu | (isInContextualMenu() ? 0 : VYRDlgTearOffMenu));
    if (fatherIs(Kind::SubMenu))
        style |= father->style & VYRDlgMarkedMenu;
}

bool l_VYRDlgSubMenu::isInContextualMenu() const
{
    const l_VYRDialog* ancestor = father;
    while (ancestor && !ancestor->IsAKindOf(Kind::ContextualMenu))
        ancestor = ancestor->father;
    return ancestor != nullptr;
}

void l_VYRDlgSubMenu::Build()
{
    if (hasPlaceInFather() && x11::isLive(GetApplicationWidget()) && beginBuild()) {
        createPane();
        createCascade();
        displayed = false;
        markDirty(Dirty::Children | Dirty::Sensitivity | Dirty::Mnemonic | Dirty::Icon);
        SetDefaultMnemonics();
    }
    update(0);
}

void l_VYRDlgSubMenu::createPane()
{
    x11::Args args = look::menuPane();
    args.add(XmNinsertPosition, &insertPos);
    if (hasStyle(VYRDlgTearOffMenu))
        args.add(XmNtearOffModel, XmTEAR_OFF_ENABLED);
    widget = x11::create(XmCreatePulldownMenu, GetApplicationWidget(), name, args);
    menuShell = XtParent(widget);
    InstallDestroyHandler();

    if (const Widget control = XmGetTearOffControl(widget)) {
        const x11::Args colours = look::menuColours();
        XtSetValues(control, colours.data(), colours.size());
        bindings.onCallback(widget, XmNtearOffMenuActivateCallback, [this] { TearOffActivated(); });
        bindings.onCallback(widget, XmNtearOffMenuDeactivateCallback, [this] { TearOffDeactivated(); });
        bindings.onCallback(widget, XmNmapCallback, [this] { refreshTearOffControl(); });
    }
}

void l_VYRDlgSubMenu::createCascade()
{
    auto* bar = fatherIs(Kind::BarMenu) ? static_cast<l_VYRDlgBarMenu*>(father) : nullptr;
    cascade = bar ? bar->GetCascadeButtonBank(hasStyle(VYRDlgHelpMenu)) : nullptr;
    if (!cascade)
        cascade = x11::create(xmCascadeButtonWidgetClass, father->GetBaseWidget(1), name + "Bt", entryLook(*this));
    standBehind(cascade);
    x11::set(cascade, XmNsubMenuId, widget);
    if (bar && hasStyle(VYRDlgHelpMenu))
        x11::set(bar->widget, XmNmenuHelpWidget, cascade);
    bindings.onCallback(cascade, XmNcascadingCallback, this, &l_VYRDlgSubMenu::MenuDisplayed);
}

void l_VYRDlgSubMenu::MenuDisplayed()
{
    if (std::exchange(displayed, true))
        return;
    markDirty(Dirty::Children);
    update(0);
}

void l_VYRDlgSubMenu::update(unsigned long flags)
{
    if (!built)
        return;
    if (isDirty(Dirty::Children))
        applyColumns();
    if (!displayed) {
        takeDirty(Dirty::Children);
        flags &= ~Dirty::Children;
    }
    takeDirty(Dirty::Visibility);

    if (takeDirty(Dirty::Title))
        applyCascadeTitle();
    if (takeDirty(Dirty::Mnemonic))
        showMnemonic(cascade, *this);
    if (takeDirty(Dirty::Sensitivity)) {
        x11::set(cascade, XmNsensitive, IsGloballySensitive());
        refreshEntrySensitivity();
    }
    if (takeDirty(Dirty::Icon) && !fatherIs(Kind::BarMenu))
        icon.load(cascade, iconNames().normal);
    l_VYRDlgMenu::update(flags);
}

void l_VYRDlgSubMenu::applyColumns()
{
    const int columns = VYRDlgHowManyColumnsForThisList(children, Kind::Menu);
    x11::set(widget, XmNnumColumns, columns, XmNpacking, columns == 1 ? XmPACK_TIGHT : XmPACK_COLUMN);
}

void l_VYRDlgSubMenu::applyCascadeTitle()
{
    const x11::String label(title);
    if (!XmStringCompare(label, x11::String::adopt(x11::get<XmString>(cascade, XmNlabelString))))
        x11::set(cascade, XmNlabelString, label);
}

/// Motif would keep its grab for a pane that is destroyed while it is open. When Motif could not grab the pointer for
/// the pane, it left the pane unposted yet counts its shell as posted in the menu of the cascade, and would pop that
/// shell down once it is gone.
void l_VYRDlgSubMenu::close()
{
    if (!menuShell)
        return;
    if (reinterpret_cast<ShellWidget>(menuShell.get())->shell.popped_up) {
        Boolean wasOpen = False;
        _XmMenuPopDown(widget, nullptr, &wasOpen);
    }
    if (const Widget menu = cascade ? XtParent(cascade.get()) : nullptr;
        menu && XmIsRowColumn(menu) && RC_PopupPosted(menu) == menuShell.get())
        RC_PopupPosted(menu) = nullptr;
}

Widget l_VYRDlgSubMenu::releaseCascade()
{
    const Widget released = std::exchange(cascade, {});
    if (released)
        bindings.removeFrom(released);
    return released;
}

/// A torn-off pane that shows in its menu, as during the click on one of its entries, is torn off again by Motif once
/// the click has been handled, and is dismissed then. Until that, the pane keeps its cascade.
void l_VYRDlgSubMenu::Destroy(unsigned char really)
{
    close();
    dismissTearOff();
    if (cascade && fatherIs(Kind::BarMenu) && !(x11::isLive(widget) && RC_TornOff(widget))) {
        x11::set(cascade, XmNuserData, nullptr, XmNsubMenuId, nullptr, XmNmnemonic, NoSymbol);
        static_cast<l_VYRDlgBarMenu*>(father)->PutCascadeButtonBank(releaseCascade());
    }
    l_VYRDlgMenu::Destroy(really);
}

/// While the menu is open Motif shows a torn-off pane in it, and tears the pane off again when the menu closes.
void l_VYRDlgSubMenu::leavePlace()
{
    if (!x11::isLive(widget) || !RC_TornOff(widget))
        return;
    close();
    dismissTearOff();
}

/// The cascade stays until the next idle step, and a key typed ahead may still reach it meanwhile: it would open the
/// pane that goes with it, which Motif then counts as open after its destruction. A torn-off pane keeps its cascade,
/// through which Motif tears it off again after a click in the open menu.
void l_VYRDlgSubMenu::UnBuild()
{
    close();
    const bool tornOff = x11::isLive(widget) && RC_TornOff(widget);
    const Widget released = releaseCascade();
    if (x11::isLive(released) && !tornOff)
        x11::set(released, XmNsubMenuId, nullptr);
    destroyWidgetLater(released);
    l_VYRDlgMenu::UnBuild();
}

void l_VYRDlgSubMenu::widgetDestroyed()
{
    forgetTornOffWindow();
    destroyWidgetLater(releaseCascade());
    l_VYRDlgMenu::widgetDestroyed();
}
