#pragma once

#include "menus/l_VYRDlgMenu.h"

#include <functional>

class l_VYRDlgBarMenu : public l_VYRDlgMenu {
public:
    l_VYRDlgBarMenu(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::BarMenu || l_VYRDlgMenu::IsAKindOf(code); }
    void Build() override;
    void update(unsigned long flags) override;
    void UnBuild() override;

    /// Keeps the cascade button of a deleted submenu for the next one. It takes no clicks, and the next update hides
    /// it.
    void PutCascadeButtonBank(Widget cascade);
    /// Takes the first free cascade of that sort out of the bank; null when there is none.
    Widget GetCascadeButtonBank(char help);

private:
    struct Banked {
        x11::WidgetRef cascade;
        bool help = false;
        bool free = true;
    };

    bool isReplaced() const;
    void changeWidget(const std::function<void()>& change);
    void removeReplacedBars();
    void hideFreeCascades();

    std::vector<Banked> bank;
};
