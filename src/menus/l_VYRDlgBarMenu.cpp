#include "menus/l_VYRDlgBarMenu.h"

#include "application/SharedState.h"
#include "core/Look.h"
#include "core/WidgetToDestroy.h"
#include "windows/l_VYRDlgWindow.h"

#include <Xm/MainW.h>
#include <Xm/RowColumn.h>

namespace {

void stopIgnoring(Widget cascade, XtPointer = nullptr, XtPointer = nullptr)
{
    DlgWidgetListIgnored -= cascade;
}

} // namespace

l_VYRDlgBarMenu::l_VYRDlgBarMenu(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : l_VYRDlgMenu(father, name, envelope, style)
{
    if (fatherIs(Kind::Window))
        static_cast<l_VYRDlgWindow*>(father)->SetMenuBar(this);
}

bool l_VYRDlgBarMenu::isReplaced() const
{
    return fatherIs(Kind::Window) && static_cast<l_VYRDlgWindow*>(father)->GetMenuBar() != this;
}

/// A dialog's message box lays out only the first menu bar among its children.
void l_VYRDlgBarMenu::removeReplacedBars()
{
    for (l_VYRDialog* brother : father->childLetters())
        if (brother->IsAKindOf(Kind::BarMenu) && static_cast<l_VYRDlgBarMenu*>(brother)->isReplaced())
            brother->UnBuild();
    destroyQueuedWidgets();
}

void l_VYRDlgBarMenu::Build()
{
    if (hasPlaceInFather() && !isReplaced() && beginBuild()) {
        removeReplacedBars();
        const Widget parent = father->GetBaseWidget(1);
        widget = x11::create(XmCreateMenuBar, parent, name, look::colours());
        InstallDestroyHandler();
        if (XmIsMainWindow(parent))
            x11::set(parent, XmNmenuBar, widget);
        bank.clear();

        takeDirty(Dirty::Title);
        markDirty(Dirty::Visibility | Dirty::Children);
        SetDefaultMnemonics();
    }
    update(0);
}

/// The window around the bar may change its size for the bar's entries and for the bar itself coming or going. Motif
/// lays the window out inside the change, and calls the program back as it resizes each area: outside a dispatch Xt
/// would free at once what those callbacks destroy, the area that Motif is placing included, so destruction waits for
/// the loop.
void l_VYRDlgBarMenu::changeWidget(const std::function<void()>& change)
{
    const DestructionHold hold(DestructionHold::Release::FromTheLoop);
    if (fatherIs(Kind::Window))
        static_cast<l_VYRDlgWindow*>(father)->changeMenuBarWidget(change);
    else
        change();
}

void l_VYRDlgBarMenu::update(unsigned long flags)
{
    if (!built)
        return;
    // Disabling a bar does not grey it, but entries that were built meanwhile have to come back.
    if (takeDirty(Dirty::Sensitivity) && IsGloballySensitive())
        refreshEntrySensitivity();
    const bool bankChanged = takeDirty(ContentsDirty);
    changeWidget([&] {
        l_VYRDlgMenu::update(flags);
        if (bankChanged)
            hideFreeCascades();
    });
}

/// The window sees the bar go now, not when Xt destroys its widget later.
void l_VYRDlgBarMenu::UnBuild()
{
    if (x11::isLive(widget) && XtIsManaged(widget))
        changeWidget([this] { XtUnmanageChild(widget); });
    l_VYRDlgMenu::UnBuild();
}

void l_VYRDlgBarMenu::hideFreeCascades()
{
    std::vector<Widget> unused;
    for (const Banked& banked : bank)
        if (banked.free && banked.cascade)
            unused.push_back(banked.cascade);
    XtUnmanageChildren(unused.data(), unused.size());
}

void l_VYRDlgBarMenu::PutCascadeButtonBank(Widget cascade)
{
    auto banked = std::ranges::find(bank, cascade, [](const Banked& each) { return each.cascade.get(); });
    if (banked == bank.end()) {
        banked = bank.insert(bank.end(), {cascade});
        XtAddCallback(cascade, XmNdestroyCallback, stopIgnoring, nullptr);
    }
    banked->help = cascade == x11::get<Widget>(widget, XmNmenuHelpWidget);
    banked->free = true;
    if (!DlgWidgetListIgnored.contains(cascade))
        DlgWidgetListIgnored.insertTail(cascade);
    invalidate(ContentsDirty);
}

Widget l_VYRDlgBarMenu::GetCascadeButtonBank(char help)
{
    for (Banked& banked : bank) {
        if (banked.free && banked.cascade && banked.help == (help != 0)) {
            banked.free = false;
            stopIgnoring(banked.cascade);
            return banked.cascade;
        }
    }
    return nullptr;
}
