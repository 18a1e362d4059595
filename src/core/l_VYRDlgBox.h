#pragma once

#include "core/l_VYRDialog.h"

/// The base of the letters that lay children out. It owns the layout manager.
class l_VYRDlgBox : public l_VYRDialog {
public:
    l_VYRDlgBox(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDlgBox() override;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Box || l_VYRDialog::IsAKindOf(code); }
    void update(unsigned long flags) override;
    l_VYRDialog* GetFirstEditable() override;
    void BuildPowerInputFieldList(l_VYRDlgList& fields, int linked) override;

    /// A sash of this box, which is then a splitter, has moved.
    virtual void ReLayout() {}

protected:
    /// Puts some of the children in this order, in the places that they have between them.
    void reorderChildren(const std::vector<l_VYRDialog*>& ordered);
    /// For a box that has changed its own size: a father that has placed it already does so again, and keeps its size.
    void refitInFather();
    /// Moves a child to where TranslateCoordinates now puts it. No callback runs, for a layout may be under way.
    static void placeAgain(l_VYRDialog& child);

private:
    void spreadSensitivity();
};
