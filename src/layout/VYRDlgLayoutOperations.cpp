/*
 * Forwards the public layout calls of a dialog to its letter, the object that does the work. Each
 * method turns the dialogs it is given into letters and calls the matching operation through
 * toLetterOf, which also covers an owner without a letter. Horizontal and vertical variants share
 * one operation and differ only in the orientation they pass. No layout state is kept here.
 */
#include "VYRDlgLayoutOperations.h"

#include "core/Envelope.h"

using enum Orientation;

namespace {

/// Calls an operation of the owner's letter, or gives the letter-less answer.
template <class Operation, class... Arguments>
auto toLetterOf(const VYRDialog& owner, Operation operation, const Arguments&... arguments)
{
    // Looked up anew on each call, so no pointer to a letter is held between calls.
    l_VYRDialog* letter = letterOf(&owner);
    // The fallback is picked by the operation's return type, so both branches yield the same type
    // and void operations work too.
    return letter ? (letter->*operation)(arguments...)
                  : letterlessAnswer<std::invoke_result_t<Operation, l_VYRDialog*, const Arguments&...>>();
}

} // namespace

void VYRDlgLayoutOperations::SetGridColumnResizable(short column, int resizable)
{
    toLetterOf(owner, &l_VYRDialog::SetGridColumnResizable, column, resizable);
}

int VYRDlgLayoutOperations::IsGridColumnResizable(short column) const
{
    return toLetterOf(owner, &l_VYRDialog::IsGridColumnResizable, column);
}

void VYRDlgLayoutOperations::SetGridRowResizable(short row, int resizable)
{
    toLetterOf(owner, &l_VYRDialog::SetGridRowResizable, row, resizable);
}

int VYRDlgLayoutOperations::IsGridRowResizable(short row) const
{
    return toLetterOf(owner, &l_VYRDialog::IsGridRowResizable, row);
}

void VYRDlgLayoutOperations::SetDefaultOrientation(Orientation orientation)
{
    toLetterOf(owner, &l_VYRDialog::SetDefaultOrientation, orientation);
}

Orientation VYRDlgLayoutOperations::GetDefaultOrientation() const
{
    return toLetterOf(owner, &l_VYRDialog::GetDefaultOrientation);
}

void VYRDlgLayoutOperations::attach(Orientation orientation, unsigned short tab, VYRDlgAttachment kind,
                                    std::initializer_list<VYRDialog*> children)
{
    l_VYRDlgList letters;
    for (const VYRDialog* child : children) {
        // The first null ends the list: from a, null, b only a is attached.
        if (!child)
            break;
        letters.insertTail(letterOf(child));
    }
    // Called even when the list is empty, so the letter's SetAttachment must cope with no
    // children.
    toLetterOf(owner, &l_VYRDialog::SetAttachment, orientation, tab, kind, letters);
}

void VYRDlgLayoutOperations::Attach4Sides(VYRDialog* child)
{
    toLetterOf(owner, &l_VYRDialog::Attach4Sides, letterOf(child));
}

void VYRDlgLayoutOperations::ResetAttachment(VYRDialog* child)
{
    toLetterOf(owner, &l_VYRDialog::ResetAttachment, letterOf(child));
}

int VYRDlgLayoutOperations::GetHorizontalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const
{
    // A null child gives 0 without asking the owner's letter.
    return child ? toLetterOf(owner, &l_VYRDialog::GetTabIndex, Horizontal, letterOf(child), kind) : 0;
}

int VYRDlgLayoutOperations::GetVerticalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const
{
    return child ? toLetterOf(owner, &l_VYRDialog::GetTabIndex, Vertical, letterOf(child), kind) : 0;
}

void VYRDlgLayoutOperations::InsertAlongHorizontalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference,
                                                      InsertionMode mode)
{
    // Both the child and the reference are passed as letters, because the owner's letter works on
    // letters alone.
    toLetterOf(owner, &l_VYRDialog::InsertAlongTab, Horizontal, tab, letterOf(child), letterOf(reference), mode);
}

void VYRDlgLayoutOperations::InsertAlongVerticalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference,
                                                    InsertionMode mode)
{
    // Differs from the horizontal variant in the orientation only; a change to one belongs in the
    // other too.
    toLetterOf(owner, &l_VYRDialog::InsertAlongTab, Vertical, tab, letterOf(child), letterOf(reference), mode);
}

void VYRDlgLayoutOperations::RemoveAlongHorizontalTab(unsigned short tab, VYRDialog* child)
{
    toLetterOf(owner, &l_VYRDialog::RemoveAlongTab, Horizontal, tab, letterOf(child));
}

void VYRDlgLayoutOperations::RemoveAlongVerticalTab(unsigned short tab, VYRDialog* child)
{
    toLetterOf(owner, &l_VYRDialog::RemoveAlongTab, Vertical, tab, letterOf(child));
}

void VYRDlgLayoutOperations::ReplaceKeepAttachments(VYRDialog* newChild, VYRDialog* oldChild)
{
    // The new child goes first and the old one second. Both have the same type, so the compiler
    // would not notice a swap.
    toLetterOf(owner, &l_VYRDialog::ReplaceKeepAttachments, letterOf(newChild), letterOf(oldChild));
}
