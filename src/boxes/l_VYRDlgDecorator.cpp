/*
 * Lets a group of letters be shown, hidden and destroyed as one, while the original father, if
 * there is one, also gets them as children. Hiding records for each member whether it was shown
 * and which dialog boxes beneath it were, and showing brings back just those. These passes go
 * through forEachMember, since calls on a member may run callbacks that change the list.
 */
#include "boxes/l_VYRDlgDecorator.h"

#include "windows/l_VYRDlgDialog.h"

#include <algorithm>

namespace {

bool isDialogBox(const l_VYRDialog& letter)
{
    return letter.IsAKindOf(Kind::Dialog) && !letter.hasStyle(VYRDlgMDIChild);
}

bool isMDIChild(const l_VYRDialog& letter)
{
    return letter.IsAKindOf(Kind::Dialog) && !isDialogBox(letter);
}

} // namespace

void l_VYRDlgDecorator::addChild(l_VYRDialog* child)
{
    if (!child)
        return;
    if (originalFather)
        originalFather->addChild(child);
    members.push_back({child});
}

void l_VYRDlgDecorator::removeChild(l_VYRDialog* child)
{
    if (originalFather)
        originalFather->removeChild(child);
    std::erase_if(members, [child](const _decoItem& item) { return item.child == child; });
}

l_VYRDlgDecorator::_decoItem* l_VYRDlgDecorator::itemOf(const l_VYRDialog* child)
{
    const auto found = std::ranges::find(members, child, &_decoItem::child);
    return found == members.end() ? nullptr : &*found;
}

template <class Visit>
void l_VYRDlgDecorator::forEachMember(Visit visit)
{
    const KeepAlive keepGroup(*this);
    // The loop runs over a copy, so changes to the list can't upset it. itemOf compares pointers
    // only, so a member that has gone is skipped without being touched.
    for (const _decoItem& item : std::vector(members)) {
        if (itemOf(item.child)) {
            const KeepAlive keepMember(*item.child);
            visit(*item.child);
        }
    }
}

void l_VYRDlgDecorator::Destroy(unsigned char really)
{
    forEachMember([really](l_VYRDialog& child) { child.Destroy(really); });
    l_VYRDialog::Destroy(really);
}

void l_VYRDlgDecorator::SetVisibility(unsigned long value)
{
    const auto wanted = static_cast<std::uint32_t>(value);
    // A repeated value stops here; a second hiding would otherwise overwrite the records with
    // members that are already hidden.
    if (std::exchange(visibility, wanted) == wanted)
        return;

    l_VYRDlgDialog* dialog = onlyDialog();
    if (wanted == VYRDlgHide) {
        forEachMember([this, dialog](l_VYRDialog& child) {
            hideMember(child);
            // Only now: a dialog takes the power input whenever its visibility is set, also to be hidden.
            if (&child == dialog)
                dialog->ReleasePowerInputFocus();
        });
    } else if (wanted == VYRDlgShow) {
        if (dialog)
            dialog->TakePowerInputFocus();
        forEachMember([this](l_VYRDialog& child) { showMember(child); });
    }
}

l_VYRDlgDialog* l_VYRDlgDecorator::onlyDialog() const
{
    const auto counts = [](const _decoItem& item) { return item.wasShown && isDialogBox(*item.child); };
    if (std::ranges::count_if(members, counts) != 1)
        return nullptr;
    return static_cast<l_VYRDlgDialog*>(std::ranges::find_if(members, counts)->child);
}

void l_VYRDlgDecorator::hideMember(l_VYRDialog& child)
{
    // The state is read before anything is hidden. An MDI child counts as not shown, so hiding and
    // showing both pass it by.
    _decoItem hidden{&child, child.GetVisibility() == VYRDlgShow && !isMDIChild(child)};
    if (hidden.wasShown) {
        child.SetVisibility(VYRDlgHide);
        recursiveHide(child, hidden.shownDialogs);
    }
    // Looked up only now, because the calls above may have changed the list and moved its records.
    if (_decoItem* item = itemOf(&child))
        *item = std::move(hidden);
}

void l_VYRDlgDecorator::showMember(l_VYRDialog& child)
{
    // A copy, since callbacks may move the record. The lookup finds one because forEachMember has
    // just checked the membership.
    if (const _decoItem item = *itemOf(&child); item.wasShown) {
        recursiveShow(child, item.shownDialogs);
        child.SetVisibility(VYRDlgShow);
    }
}

void l_VYRDlgDecorator::recursiveHide(l_VYRDialog& object, Serials& shownDialogs)
{
    object.forEachChild([&](l_VYRDialog& child) { recursiveHide(child, shownDialogs); });
    if (isDialogBox(object) && object.GetVisibility() == VYRDlgShow) {
        // Serials are kept instead of pointers, so a dialog deleted before the next showing is
        // simply not matched.
        shownDialogs.push_back(object.serial);
        object.SetVisibility(VYRDlgHide);
    }
}

void l_VYRDlgDecorator::recursiveShow(l_VYRDialog& object, const Serials& shownDialogs)
{
    if (std::ranges::count(shownDialogs, object.serial))
        object.SetVisibility(VYRDlgShow);
    object.forEachChild([&](l_VYRDialog& child) { recursiveShow(child, shownDialogs); });
}
