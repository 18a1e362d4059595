/*
 * Keeps the tree of letters and answers questions about it by climbing through the fathers or
 * recursing into the children. Numbers of children are corrected lazily: removeChild marks them
 * stale, and GetNumChild counts the brothers anew when one of them is asked. Adding and removing
 * only mark the letter and register an update, so the widgets follow later.
 */
#include "core/l_VYRDialog.h"

void l_VYRDialog::addChild(l_VYRDialog* child)
{
    if (!child)
        return;
    child->setFather(this);
    children.insertTail(child);
    // Numbers start at 1. The count is right for the last child even while its brothers' numbers
    // are stale.
    child->numChild = children.count;
    invalidate(Dirty::Children);
}

void l_VYRDialog::removeChild(l_VYRDialog* child)
{
    // Where the child was numbered; a removal before it may have made that stale, and then we search.
    const int numbered = child ? child->numChild - 1 : -1;
    // With three children, removing the first leaves the third numbered 3. Its index 2 is now past
    // the end, so the search finds it at 1.
    const bool inPlace = numbered >= 0 && numbered < children.count && children.data[numbered] == child;
    const int index = inPlace ? numbered : children.getPosition(child);
    if (index < 0)
        return;
    children.at(index);
    children.deleteCurrent();
    child->numChild = 0;
    // Removing the last child shifts no other, so the numbers stay good; an earlier stale mark is
    // kept.
    childNumbersStale |= index < children.count;

    if (!IsAKindOf(Kind::ContextualMenu))
        invalidate(Dirty::Children);
    if (IsAKindOf(Kind::Window) && !child->IsAKindOf(Kind::Window))
        invalidate(Dirty::Layout);
    // A contextual menu has marked nothing above, and still gets its update through this call.
    registerDifferUpdate();
}

bool l_VYRDialog::hasChild(const l_VYRDialog* child) const
{
    return children.contains(child);
}

int l_VYRDialog::GetNumChild() const
{
    // One count corrects all the brothers, however many removals came before.
    if (father && father->childNumbersStale) {
        int number = 0;
        for (l_VYRDialog* brother : father->childLetters())
            brother->numChild = ++number;
        father->childNumbersStale = false;
    }
    return numChild;
}

// Counts from 0, unlike GetNumChild: the child numbered 3 there is 2 here. Null or a stranger
// gives -1.
int l_VYRDialog::GetChildNumberFromChild(VYRDialog* child) const
{
    for (int number = 0; child && number < children.count; ++number)
        if (childLetters()[number]->envelope == child)
            return number;
    return -1;
}

VYRDialog* l_VYRDialog::GetChildFromChildNumber(int number) const
{
    const l_VYRDialog* child = childLetters()[number];
    return child ? child->envelope : nullptr;
}

// Begins with the letter itself. The member pointer chooses the chain to climb.
l_VYRDialog* l_VYRDialog::nearest(Kind::Code code, l_VYRDialog* l_VYRDialog::*upward) const
{
    auto* letter = const_cast<l_VYRDialog*>(this);
    while (letter && !letter->IsAKindOf(code))
        letter = letter->*upward;
    return letter;
}

l_VYRDialog* l_VYRDialog::GetMainWindow() const
{
    return mainWindow || !father ? mainWindow : father->GetMainWindow();
}

// Leaves out the letter itself and lists a window before those inside it.
void l_VYRDialog::GetDescendantWindows(l_VYRDlgList& out) const
{
    for (l_VYRDialog* child : childLetters()) {
        if (child->IsAKindOf(Kind::Window))
            out.insertTail(child);
        child->GetDescendantWindows(out);
    }
}

bool l_VYRDialog::isWithin(const l_VYRDialog* ancestor) const
{
    return this == ancestor || (father && father->isWithin(ancestor));
}

bool l_VYRDialog::IsWndModal() const
{
    return hasStyle(VYRDlgModal) || (father && father->IsWndModal());
}

void l_VYRDialog::ModifyPowerInput()
{
    if (father && father->children.count > 0)
        father->ModifyPowerInput();
}

// Children come first, so out receives the wanted letters from the bottom of the tree upwards.
void l_VYRDialog::ordermanagelist(const l_VYRDlgList& wanted, l_VYRDlgList& out) const
{
    for (const l_VYRDialog* child : childLetters())
        child->ordermanagelist(wanted, out);
    for (const void* entry : wanted)
        if (entry == this)
            out.insertTail(this);
}
