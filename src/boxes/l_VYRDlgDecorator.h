#pragma once

#include "core/l_VYRDialog.h"

class l_VYRDlgDialog;

/// A letter without a widget. Its members are children of its own father, and have it as their original father.
class l_VYRDlgDecorator : public l_VYRDialog {
public:
    using l_VYRDialog::l_VYRDialog;

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Decorator || l_VYRDialog::IsAKindOf(code);
    }
    void Build() override { built = !dying; }
    void update(unsigned long) override { takeDirty(dirtyFlags); }
    void Destroy(unsigned char really) override;

    void addChild(l_VYRDialog* child) override;
    void removeChild(l_VYRDialog* child) override;

    void SetVisibility(unsigned long value) override;
    unsigned long GetVisibility() const override { return visibility; }

private:
    using Serials = std::vector<std::uint32_t>;

    /// A member, and what the last hiding took off the screen.
    struct _decoItem {
        l_VYRDialog* child;
        bool wasShown = false;
        Serials shownDialogs{};
    };

    /// Null for a letter that is no member. Valid until a callback runs.
    _decoItem* itemOf(const l_VYRDialog* child);
    /// Skips the members that callbacks remove meanwhile.
    template <class Visit>
    void forEachMember(Visit visit);
    /// The one dialog box among the members that the last hiding found shown; null when there are none or several.
    l_VYRDlgDialog* onlyDialog() const;

    void hideMember(l_VYRDialog& child);
    void showMember(l_VYRDialog& child);
    static void recursiveHide(l_VYRDialog& object, Serials& shownDialogs);
    static void recursiveShow(l_VYRDialog& object, const Serials& shownDialogs);

    std::vector<_decoItem> members;
    std::uint32_t visibility = VYRDlgShow;
};
