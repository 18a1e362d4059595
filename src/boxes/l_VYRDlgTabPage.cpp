/*
 * A box that serves as one page of a tab container, or as a plain box under any other father. It
 * registers with the container when constructed or reparented, and leaves it in Destroy or on
 * moving away. Build makes a drawing area that starts unmapped in a container, and update then
 * handles children, size, layout, tab, visibility and focus in that order. The container decides
 * through setInFront which page is seen, and asks for the focus with requestFocus.
 */
#include "boxes/l_VYRDlgTabPage.h"

#include "boxes/l_VYRDlgTabContainer.h"
#include "core/Look.h"
#include "core/SetFocus.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "x11/Geometry.h"

#include <Xm/DrawingA.h>

namespace {

// The container uses the same value for another purpose, so the bit has this meaning only on a
// page.
constexpr Dirty::Bits dirtyFocus = 0x40000000;

/// Further pages get their windows only when they are selected.
constexpr int eagerPages = 10;
constexpr int margin = 1;

} // namespace

l_VYRDlgTabPage::l_VYRDlgTabPage(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : l_VYRDlgBox(father, name, envelope, style)
{
    // Registers before any widget exists, so the page has an index, and can be selected, before
    // Build.
    if (container())
        container()->addPage(this);
}

l_VYRDlgTabContainer* l_VYRDlgTabPage::container() const
{
    return fatherIs(Kind::TabContainer) ? static_cast<l_VYRDlgTabContainer*>(father) : nullptr;
}

void l_VYRDlgTabPage::Destroy(unsigned char really)
{
    l_VYRDlgTabContainer* former = container();
    // The page leaves the list before the base destroys it, and the notification waits until
    // afterwards. From then on only the local pointer is used, not the page.
    const bool selectionChanged = former && former->removePage(this);
    l_VYRDlgBox::Destroy(really);
    if (selectionChanged)
        former->announceSelection();
}

int l_VYRDlgTabPage::Reparent(l_VYRDialog* newFather)
{
    // Has to be read before the base changes the father, on which container() depends.
    l_VYRDlgTabContainer* former = container();
    if (!l_VYRDlgBox::Reparent(newFather))
        return 0;

    if (container() && !dying) {
        container()->addPage(this);
        position = {};
    }
    // In a container the page stays behind until TabSelect brings it forward; elsewhere it is
    // mapped straight away.
    setInFront(!container());
    invalidate(Dirty::Visibility);
    if (former && former->removePage(this))
        former->announceSelection();
    return 1;
}

void l_VYRDlgTabPage::setInFront(bool inFront)
{
    if (x11::get<Boolean>(widget, XmNmappedWhenManaged) != inFront)
        x11::set(widget, XmNtraversalOn, inFront, XmNmappedWhenManaged, inFront);
}

void l_VYRDlgTabPage::requestFocus()
{
    invalidate(dirtyFocus);
}

void l_VYRDlgTabPage::Build()
{
    if (father && beginBuild()) {
        adoptWidget(x11::create(xmDrawingAreaWidgetClass, father->GetBaseWidget(0), name, look::layoutArea()));
        setInFront(!container());
        rect.width = rect.height = 0;
        markDirty(Dirty::Children | Dirty::Size | Dirty::Visibility);
        // Index 9 keeps the bit, index 10 and above lose it. Once such a page is selected, update
        // calls applyVisibility without asking for the bit.
        if (container() && container()->indexOf(this) >= eagerPages)
            takeDirty(Dirty::Visibility);
    }
    update(0);
}

void l_VYRDlgTabPage::update(unsigned long flags)
{
    if (built && father && (takeDirty(Dirty::Children) || (flags & Dirty::Children)))
        buildChildren();
    if (!built || !father)
        return;
    if (takeDirty(Dirty::Size))
        applySize();
    if (takeDirty(Dirty::Layout) && layoutManager->isLaidOut())
        applyLayout();
    updateTab();
    if (isSelected())
        applyVisibility();
    // If no field can take the focus yet, the bit is kept and a later update tries again.
    if (takeDirty(dirtyFocus) && !focusFirstField())
        keepDirty(dirtyFocus);
    l_VYRDlgBox::update(flags & ~Dirty::Children);
}

/// An empty page is not laid out, so that children that come later still get their default attachments.
void l_VYRDlgTabPage::buildChildren()
{
    forEachChild([](l_VYRDialog& child) { child.Build(); });
    markDirty(Dirty::Size);
    if (layoutManager->isLaidOut()) {
        markDirty(Dirty::Layout);
    } else if (built && GetChildCount() > 0) {
        layoutManager->initX(margin);
        layoutManager->initY(margin);
        layoutManager->Layout();
    }
}

void l_VYRDlgTabPage::applySize()
{
    // Without a size the page takes that of its layout plus the margin, so 100 by 50 becomes 101
    // by 51. With a size, the layout gets the page less the margin.
    if (rect.width == 0 && rect.height == 0) {
        layoutManager->getSize(rect.width, rect.height);
        rect.width += margin;
        rect.height += margin;
    } else if (layoutManager->isLaidOut()) {
        layoutManager->updateSize(rect.width - margin, rect.height - margin, 0);
    }
    x11::resize(widget, rect.width, rect.height);
}

void l_VYRDlgTabPage::applyLayout()
{
    layoutManager->updateSize(rect.width - margin, rect.height - margin, 1);
    if (l_VYRDialog* window = GetWindowFather())
        window->SetWindowMinSize();
}

/// The base has to see the sensitivity too, for the children.
void l_VYRDlgTabPage::updateTab()
{
    if ((takeDirty(Dirty::Title | Dirty::Icon) || isDirty(Dirty::Sensitivity)) && container())
        container()->ModifyPage(*this);
}

bool l_VYRDlgTabPage::focusFirstField()
{
    const l_VYRDialog* field = isSelected() && GetWindowFather() ? GetFirstEditable() : nullptr;
    if (!field || !field->built || !x11::isLive(field->GetBaseWidget(0)))
        return false;
    SetFocus(GetApplicationDisplay(), field->GetBaseWidget(0));
    return true;
}
