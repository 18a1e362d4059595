/*
 * Forwards layout calls from a public dialog to its letter. Most go through toLetterOf, which
 * calls a member of l_VYRDialog and turns a missing letter into a default result; attach first
 * gathers several children in a list. Child dialogs are mapped to their letters on the way, so the
 * layout methods below receive letters only.
 */
#include "VYRDlgLayoutOwner.h"

#include "core/Envelope.h"

namespace {

// Operation is a pointer to a member function, from which invoke_result_t derives the return type.
// Result() is valid for void too, so one template serves setters and getters; an int getter yields
// 0 when the owner has no letter.
template <class Operation, class... Arguments>
auto toLetterOf(VYRDialog* owner, Operation operation, Arguments... arguments)
{
    using Result = std::invoke_result_t<Operation, l_VYRDialog*, Arguments...>;
    l_VYRDialog* letter = letterOf(owner);
    return letter ? (letter->*operation)(arguments...) : Result();
}

// A null child gives 0 without the owner being asked, the same value as for an owner without a
// letter.
int tabIndex(VYRDialog* owner, Orientation orientation, VYRDialog* child, VYRDlgAttachment kind)
{
    return child ? toLetterOf(owner, &l_VYRDialog::GetTabIndex, orientation, letterOf(child), kind) : 0;
}

} // namespace

void VYRDlgLayoutOwner::SetGridColumnResizable(short column, int resizable) { toLetterOf(self, &l_VYRDialog::SetGridColumnResizable, column, resizable); }

int VYRDlgLayoutOwner::IsGridColumnResizable(short column) const { return toLetterOf(self, &l_VYRDialog::IsGridColumnResizable, column); }

void VYRDlgLayoutOwner::SetGridRowResizable(short row, int resizable) { toLetterOf(self, &l_VYRDialog::SetGridRowResizable, row, resizable); }

int VYRDlgLayoutOwner::IsGridRowResizable(short row) const { return toLetterOf(self, &l_VYRDialog::IsGridRowResizable, row); }

void VYRDlgLayoutOwner::SetDefaultOrientation(Orientation orientation) { toLetterOf(self, &l_VYRDialog::SetDefaultOrientation, orientation); }

// Without a letter the result is a value-initialised Orientation, numerically zero.
Orientation VYRDlgLayoutOwner::GetDefaultOrientation() const { return toLetterOf(self, &l_VYRDialog::GetDefaultOrientation); }

void VYRDlgLayoutOwner::attach(Orientation orientation, unsigned short tab, VYRDlgAttachment kind, std::initializer_list<VYRDialog*> children)
{
    l_VYRDlgList letters;
    for (VYRDialog* child : children) {
        // The first null ends the list: {a, b, nullptr, c} attaches a and b and never looks at c.
        if (!child)
            break;
        letters.insertTail(letterOf(child));
    }
    // The call is made even when the list is empty. The list is a local, so it is gone once attach
    // returns.
    if (l_VYRDialog* owner = letterOf(self))
        owner->SetAttachment(orientation, tab, kind, letters);
}

void VYRDlgLayoutOwner::Attach4Sides(VYRDialog* child) { toLetterOf(self, &l_VYRDialog::Attach4Sides, letterOf(child)); }

void VYRDlgLayoutOwner::ResetAttachment(VYRDialog* child) { toLetterOf(self, &l_VYRDialog::ResetAttachment, letterOf(child)); }

// The new child comes first. Both parameters have the same type, so the compiler cannot catch a
// swap.
void VYRDlgLayoutOwner::ReplaceKeepAttachments(VYRDialog* newChild, VYRDialog* oldChild) { toLetterOf(self, &l_VYRDialog::ReplaceKeepAttachments, letterOf(newChild), letterOf(oldChild)); }

int VYRDlgLayoutOwner::GetHorizontalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const { return tabIndex(self, Orientation::Horizontal, child, kind); }

int VYRDlgLayoutOwner::GetVerticalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const { return tabIndex(self, Orientation::Vertical, child, kind); }

// The reference is mapped to its letter just as the child is. This method and its vertical twin
// share InsertAlongTab and differ only in the orientation they pass.
void VYRDlgLayoutOwner::InsertAlongHorizontalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference, InsertionMode mode) { toLetterOf(self, &l_VYRDialog::InsertAlongTab, Orientation::Horizontal, tab, letterOf(child), letterOf(reference), mode); }

void VYRDlgLayoutOwner::InsertAlongVerticalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference, InsertionMode mode) { toLetterOf(self, &l_VYRDialog::InsertAlongTab, Orientation::Vertical, tab, letterOf(child), letterOf(reference), mode); }

void VYRDlgLayoutOwner::RemoveAlongHorizontalTab(unsigned short tab, VYRDialog* child) { toLetterOf(self, &l_VYRDialog::RemoveAlongTab, Orientation::Horizontal, tab, letterOf(child)); }

void VYRDlgLayoutOwner::RemoveAlongVerticalTab(unsigned short tab, VYRDialog* child) { toLetterOf(self, &l_VYRDialog::RemoveAlongTab, Orientation::Vertical, tab, letterOf(child)); }
