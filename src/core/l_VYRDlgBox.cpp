#include "core/l_VYRDlgBox.h"

#include "core/Envelope.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "x11/Resources.h"

l_VYRDlgBox::l_VYRDlgBox(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : l_VYRDialog(father, name, envelope, style)
{
    this->style |= style & VYRDlgGridLayout;
    layoutManager = new l_VYRDlgLayoutManager(this, VYRString("LM_") + name);
}

l_VYRDlgBox::~l_VYRDlgBox()
{
    delete std::exchange(layoutManager, nullptr);
}

void l_VYRDlgBox::update(unsigned long flags)
{
    if (!built)
        return;
    if (takeDirty(Dirty::Sensitivity))
        spreadSensitivity();
    l_VYRDialog::update(flags);
}

void l_VYRDlgBox::reorderChildren(const std::vector<l_VYRDialog*>& ordered)
{
    auto next = ordered.begin();
    for (int index = 0; index < children.count; ++index) {
        if (std::ranges::count(ordered, childLetters()[index]))
            children.data[index] = *next++;
        childLetters()[index]->SetNumChild(index + 1);
    }
}

void l_VYRDlgBox::refitInFather()
{
    l_VYRDlgLayoutManager* outer = father ? father->layoutManager : nullptr;
    if (!outer || !outer->isLaidOut() || father->isDirty(Dirty::Children))
        return;
    BSize size;
    outer->getSize(size.width, size.height);
    outer->updateSize(size.width, size.height, 1);
}

void l_VYRDlgBox::placeAgain(l_VYRDialog& child)
{
    if (child.IsAKindOf(Kind::Window))
        return;
    child.markDirty(Dirty::Position);
    child.updateOnly(Dirty::Position);
}

void l_VYRDlgBox::spreadSensitivity()
{
    // Setting the resource leaves the box's own inner widgets, such as scroll bars, working. Enabling has to go through
    // Xt all the same, to reach the widgets that were made while the box was disabled.
    if (!IsGloballySensitive())
        x11::set(widget, XmNsensitive, False);
    else if (widget)
        XtSetSensitive(widget, True);

    for (int number = 0; number < GetChildCount(); ++number) {
        l_VYRDialog* child = letterOf(GetChildFromChildNumber(number));
        if (child && !child->IsAKindOf(Kind::ContextualMenu)) {
            child->SetSensitivity(child->GetSensitivity());
            child->markDirty(Dirty::Sensitivity); // The setter refuses VYRDlgUndefined.
        }
    }
    globalUpdate(0);
}

l_VYRDialog* l_VYRDlgBox::GetFirstEditable()
{
    if (!isShownAndEnabled())
        return nullptr;
    for (l_VYRDialog* child : childLetters())
        if (l_VYRDialog* editable = child->GetFirstEditable())
            return editable;
    return nullptr;
}

void l_VYRDlgBox::BuildPowerInputFieldList(l_VYRDlgList& fields, int linked)
{
    if (!isShownAndEnabled())
        return;
    for (l_VYRDialog* child : childLetters())
        child->BuildPowerInputFieldList(fields, linked | static_cast<int>(style & VYRDlgPowerInputLink));
}
