#pragma once

#include "menus/Entry.h"
#include "menus/l_VYRDlgMenu.h"

/// A pull-down pane, which is the main widget, and a cascade button in the father. Its entries are built when the user
/// first opens it.
class l_VYRDlgSubMenu : public l_VYRDlgMenu {
public:
    l_VYRDlgSubMenu(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::SubMenu || l_VYRDlgMenu::IsAKindOf(code); }
    void Build() override;
    void UnBuild() override;
    void update(unsigned long flags) override;
    void Destroy(unsigned char really) override;
    void widgetDestroyed() override;
    void leavePlace() override;
    void Paint() override { icon.paint(cascade); }
    Widget GetBaseWidget(int which) const override { return which == entryWidget ? cascade.get() : widget; }

    void MenuDisplayed();

private:
    bool isInContextualMenu() const;
    void createPane();
    void createCascade();
    /// Lets go of the cascade, and answers it.
    Widget releaseCascade();
    void close();
    void applyColumns();
    void applyCascadeTitle();

    x11::WidgetRef cascade;
    bool displayed = false;
    EntryIcon icon;
};
