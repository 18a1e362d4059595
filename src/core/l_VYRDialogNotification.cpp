#include "core/l_VYRDialog.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDlgStatic.h"

namespace {

void startBusyState(const VYRNotification* notification)
{
    // These arrive in streams, during which the watch cursor would flicker.
    const bool streams = notification == sharedNotification<VYRDlgResizeNotification>() ||
                         notification == sharedNotification<VYRDlgSpinnerModifyNotification>() ||
                         notification == sharedNotification<VYRDlgSelectionChangeNotification>();
    if (streams)
        theApplication()->SetBusyTime();
    else if (l_VYRInteractiveApplication::m_BusyCursor == 1)
        theApplication()->SetBusyCursor();
}

/// The first checked radio button or item from a 0-based index on, in one direction, up to a separator.
l_VYRDialog* firstChecked(ListView<l_VYRDialog> brothers, int index, int direction)
{
    for (; l_VYRDialog* brother = brothers[index]; index += direction) {
        if (brother->isAnyOf(Kind::Separator, Kind::SeparatorItem))
            break;
        if (brother->isAnyOf(Kind::RadioButton, Kind::RadioItem) && brother->GetState() == VYRDlgChecked)
            return brother;
    }
    return nullptr;
}

constexpr int backward = -1;
constexpr int forward = 1;

} // namespace

bool l_VYRDialog::Advise(VYRNotification* notification)
{
    if (dying || !notification || !theApplication())
        return !dying;
    // An ancestor's destruction reaches its children one by one, and unbuilding the first ones can move the focus out
    // of a later one, whose committed text would then reach a client that has already deleted the whole window.
    if (hasDyingAncestor())
        return true;
    if (notification == sharedNotification<VYRDlgWindCloseNotification>() && IsAKindOf(Kind::Window) && AdviseRefused())
        return true;

    const KeepAlive keep(*this);
    startBusyState(notification);
    SendNotification(notification);
    return !dying;
}

bool l_VYRDialog::hasDyingAncestor() const
{
    for (const l_VYRDialog* ancestor = father; ancestor; ancestor = ancestor->father)
        if (ancestor->dying)
            return true;
    return false;
}

void l_VYRDialog::SendNotification(VYRNotification* notification)
{
    if (envelope)
        envelope->SendNotification(envelope, notification);
}

bool l_VYRDialog::IsBusy() const
{
    if (notifyDepth > 0)
        return true;
    for (const l_VYRDialog* child : childLetters())
        if (child->IsBusy())
            return true;
    return false;
}

void l_VYRDialog::DeselectAllBrothers(int childNumber, int notify)
{
    // Both are found first: the callback of one may add or remove children.
    const KeepAlive keep(*this);
    const int index = childNumber - 1;
    for (l_VYRDialog* brother :
         {firstChecked(childLetters(), index - 1, backward), firstChecked(childLetters(), index + 1, forward)})
        if (hasChild(brother))
            brother->SetState(VYRDlgUnchecked, notify);
}

l_VYRDialog* l_VYRDialog::GetSelectedBrother(int childNumber) const
{
    l_VYRDialog* before = firstChecked(childLetters(), childNumber - 1, backward);
    return before ? before : firstChecked(childLetters(), childNumber, forward);
}

l_VYRDialog* l_VYRDialog::GetBrother(l_VYRDialog* brother, int previous) const
{
    const int start = children.getPosition(brother);
    for (int distance = 1; start >= 0 && distance < children.count; ++distance) {
        const int index = (start + (previous ? children.count - distance : distance)) % children.count;
        l_VYRDialog* other = childLetters()[index];
        if (other->IsAKindOf(Kind::RadioButton) && other->IsGloballySensitive() && other->GetVisibility() == VYRDlgShow)
            return other;
    }
    return nullptr;
}
