/*
 * Forwards the grid, attachment and tab calls made on an owner dialog to the l_VYRDialog letter
 * behind it. The methods pass a member function pointer to toLetterOf, which looks the owner's
 * letter up and calls the operation on it, or falls back on letterlessAnswer when there is none.
 * Child dialogs are turned into their letters on the way, so the layout code works on letters
 * alone. No state is kept here, and the horizontal and vertical variants differ just in the
 * Orientation they pass.
 */
#include "VYRDlgLayoutOwner.h"

#include "core/Envelope.h"

using enum Orientation;

namespace {

/// Calls an operation of the owner's letter, or gives the letter-less answer.
template <class Operation, class... Arguments>
auto toLetterOf(const VYRDialog* owner, Operation operation, const Arguments&... arguments)
{
    l_VYRDialog* letter = letterOf(owner);
    // The fallback is instantiated with the operation's own return type, so both branches of the
    // conditional agree, void included.
    return letter ? (letter->*operation)(arguments...)
                  : letterlessAnswer<std::invoke_result_t<Operation, l_VYRDialog*, const Arguments&...>>();
}

} // namespace

void VYRDlgLayoutOwner::SetGridColumnResizable(short column, int resizable)
{
    toLetterOf(self, &l_VYRDialog::SetGridColumnResizable, column, resizable);
}

int VYRDlgLayoutOwner::IsGridColumnResizable(short column) const
{
    return toLetterOf(self, &l_VYRDialog::IsGridColumnResizable, column);
}

void VYRDlgLayoutOwner::SetGridRowResizable(short row, int resizable)
{
    toLetterOf(self, &l_VYRDialog::SetGridRowResizable, row, resizable);
}

int VYRDlgLayoutOwner::IsGridRowResizable(short row) const
{
    return toLetterOf(self, &l_VYRDialog::IsGridRowResizable, row);
}

void VYRDlgLayoutOwner::SetDefaultOrientation(Orientation orientation)
{
    toLetterOf(self, &l_VYRDialog::SetDefaultOrientation, orientation);
}

Orientation VYRDlgLayoutOwner::GetDefaultOrientation() const
{
    return toLetterOf(self, &l_VYRDialog::GetDefaultOrientation);
}

void VYRDlgLayoutOwner::attach(Orientation orientation, unsigned short tab, VYRDlgAttachment kind,
                               std::initializer_list<VYRDialog*> children)
{
    l_VYRDlgList letters;
    for (const VYRDialog* child : children) {
        // The first null ends the list: {a, nullptr, b} attaches a alone. An empty list is still
        // passed on to SetAttachment.
        if (!child)
            break;
        // Adding at the tail keeps the children in the order in which the caller gave them.
        letters.insertTail(letterOf(child));
    }
    toLetterOf(self, &l_VYRDialog::SetAttachment, orientation, tab, kind, letters);
}

void VYRDlgLayoutOwner::Attach4Sides(VYRDialog* child)
{
    toLetterOf(self, &l_VYRDialog::Attach4Sides, letterOf(child));
}

void VYRDlgLayoutOwner::ResetAttachment(VYRDialog* child)
{
    toLetterOf(self, &l_VYRDialog::ResetAttachment, letterOf(child));
}

// Horizontal is the direction of the line itself, so the number belongs to a line at some height,
// which holds the child's top or bottom. A null child gives 0 without asking the owner's letter.
int VYRDlgLayoutOwner::GetHorizontalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const
{
    return child ? toLetterOf(self, &l_VYRDialog::GetTabIndex, Horizontal, letterOf(child), kind) : 0;
}

int VYRDlgLayoutOwner::GetVerticalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const
{
    return child ? toLetterOf(self, &l_VYRDialog::GetTabIndex, Vertical, letterOf(child), kind) : 0;
}

void VYRDlgLayoutOwner::InsertAlongHorizontalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference,
                                                 InsertionMode mode)
{
    toLetterOf(self, &l_VYRDialog::InsertAlongTab, Horizontal, tab, letterOf(child), letterOf(reference), mode);
}

void VYRDlgLayoutOwner::InsertAlongVerticalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference,
                                               InsertionMode mode)
{
    toLetterOf(self, &l_VYRDialog::InsertAlongTab, Vertical, tab, letterOf(child), letterOf(reference), mode);
}

void VYRDlgLayoutOwner::RemoveAlongHorizontalTab(unsigned short tab, VYRDialog* child)
{
    toLetterOf(self, &l_VYRDialog::RemoveAlongTab, Horizontal, tab, letterOf(child));
}

void VYRDlgLayoutOwner::RemoveAlongVerticalTab(unsigned short tab, VYRDialog* child)
{
    toLetterOf(self, &l_VYRDialog::RemoveAlongTab, Vertical, tab, letterOf(child));
}

void VYRDlgLayoutOwner::ReplaceKeepAttachments(VYRDialog* newChild, VYRDialog* oldChild)
{
    toLetterOf(self, &l_VYRDialog::ReplaceKeepAttachments, letterOf(newChild), letterOf(oldChild));
}
