#pragma once

#include "core/l_VYRDialog.h"
#include "x11/Timer.h"
#include "x11/WidgetRef.h"

/// The base of the menus. Entries make their widgets in GetBaseWidget(1), and answer the one that the menu has to
/// manage as their GetBaseWidget(2).
class l_VYRDlgMenu : public l_VYRDialog {
public:
    static constexpr int entryWidget = 2;

    using l_VYRDialog::l_VYRDialog;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Menu || l_VYRDialog::IsAKindOf(code); }
    void UnBuild() override;
    /// Builds and manages the entries that are new.
    void update(unsigned long flags) override;

    /// At the next update a menu bar hides its free cascades, and a contextual menu is cleared.
    void RequestUpdateContents() { markDirty(ContentsDirty); }

    /// Gives the entries mnemonics that stand in their titles and differ from each other.
    void SetDefaultMnemonics();
    static int ZorblUIInFarEastLanguage();

    /// Keeps the widgets of a pane in the order of their letters.
    static Cardinal insertPos(Widget entry);

protected:
    static constexpr Dirty::Bits ContentsDirty = 0x80000000;

    /// Whether the father has a living widget for this menu or its cascade.
    bool hasPlaceInFather() const { return father && x11::isLive(father->GetBaseWidget(1)); }
    /// An entry shows whether its ancestors are enabled, too.
    void refreshEntrySensitivity();

    void TearOffActivated();
    void TearOffDeactivated();
    /// Motif hides the tear-off control of a pane that shows in its torn-off window, yet leaves it able to take keys:
    /// those that reached the server while the pane was open in its menu still come to it, by its own window or by the
    /// keyboard focus of the menu, and Motif's traversal from it dies on a null widget when the torn-off window has no
    /// entry to give the focus to, as when every entry is disabled. There the control is insensitive, so Xt drops them.
    void refreshTearOffControl();
    /// The window manager takes a torn-off window off the screen with the window that it belongs to, and leaves it
    /// off when that window comes back, while Motif goes on counting the pane as torn off. It shows again with it.
    void comeBackWithOwner();
    /// A torn-off pane that shows in its open menu, as during the click on one of its entries, is dismissed once Motif
    /// has torn it off again.
    void dismissTearOff();
    /// As the pane goes while it shows in its menu, takes from the bar Motif's dismissal of the torn-off window.
    void forgetTornOffWindow();
    /// The window manager may close the torn-off window while the pane shows in its menu. Motif would destroy the
    /// window then and leave the pane naming it as its parent, so the window closes once the pane is back in it and
    /// Motif is done putting it there.
    void holdCloseWhileInMenu(Widget tornOff, XEvent* event, Boolean* continueDispatch);

    /// The shell that Motif made around a pane, which does not go with the pane.
    x11::WidgetRef menuShell;

private:
    /// False when an entry could not be built.
    bool buildEntries();
    void fitTearOffShell();

    x11::WidgetRef tearOffShell;
    /// The bar or menu that the pane was last torn off from, which Motif has dismiss the torn-off window when it goes.
    x11::WidgetRef tornOffFrom;
    /// The menu left its place while its torn-off pane showed in the open menu.
    bool dismissWhenTornOff = false;
    /// The window manager closed the torn-off window while the pane showed in its menu.
    bool closeWhenTornOff = false;
    /// Puts back a pane that was torn off while the menu had no window, once Motif is done tearing it off.
    x11::Timer putBack;
    x11::Bindings::Id ownerShown = 0;
    x11::Bindings::Id closeHeld = 0;
};

/// Whether a child of a menu can be chosen: a submenu, or an item other than a separator.
bool isChoice(const l_VYRDialog* child);

/// One more column for every 30 entries. `kind` is Kind::Combo for any entries, or Kind::Menu for a menu's children.
int VYRDlgHowManyColumnsForThisList(l_VYRDlgList& children, unsigned long kind);
