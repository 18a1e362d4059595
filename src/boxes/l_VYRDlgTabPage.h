#pragma once

#include "core/l_VYRDlgBox.h"

class l_VYRDlgTabContainer;

/// A drawing area in a tab container's client area. Under any other father it is a plain box without a tab.
class l_VYRDlgTabPage : public l_VYRDlgBox {
public:
    l_VYRDlgTabPage(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override { return code == Kind::TabPage || l_VYRDlgBox::IsAKindOf(code); }
    void Build() override;
    void update(unsigned long flags) override;
    void Destroy(unsigned char really) override;
    int Reparent(l_VYRDialog* newFather) override;

    /// Only the page in front is mapped, and reached by the keyboard.
    void setInFront(bool inFront);
    /// The first editable field takes the focus as soon as the page is selected and has one.
    void requestFocus();

private:
    /// Null under any other father.
    l_VYRDlgTabContainer* container() const;
    bool isSelected() const { return father && father->isSelectedPage(this); }

    void buildChildren();
    void applySize();
    void applyLayout();
    void updateTab();
    bool focusFirstField();
};
