/*
 * Shares a drawing area between two panes with a movable sash, by attaching the panes to numbered
 * lines of the layout manager. Changes are only marked at first; update() then carries them out in
 * order: contents, swap, size, layout, and the sash ratio last. The order of the children decides
 * which pane comes first, so swapping panes means reordering children. When panes come or go, they
 * are attached anew and then given explicit sizes around the sash.
 */
#include "boxes/l_VYRDlgSplitter.h"

#include "VYRDlgDialog.h"
#include "VYRDlgSplitter.h"
#include "core/Look.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "layout/l_VYRDlgTab.h"
#include "x11/Geometry.h"

#include <Xm/DrawingA.h>

#include <algorithm>
#include <cstdio>

namespace {

// These two share the flag word with the Dirty bits, so that invalidate and takeDirty handle them
// in the same way.
constexpr Dirty::Bits dirtyRatio = 0x40000000;
constexpr Dirty::Bits dirtySwap = 0x80000000;

constexpr int emptySize = 200;
constexpr int sashGap = l_VYRDlgTab::sashGap;
/// A sash that halves an extent begins this far before its middle.
constexpr int halfSash = 4;

/// The lines of the first pane. Across the sash the second pane has the next two; along it they are shared.
constexpr unsigned short nearLine = 1, farLine = 2;

// Tells which children take up a pane. The others are built too, but get no attachment and don't
// count towards the two.
bool needsRoom(const l_VYRDialog& child)
{
    return !child.dying && !child.isAnyOf(Kind::Window, Kind::Bar, Kind::Menu, Kind::MenuItem, Kind::Decorator);
}

DRECT rectOf(l_VYRDialog& letter)
{
    DRECT rect;
    letter.GetRectDimensions(&rect);
    return rect;
}

} // namespace

l_VYRDlgSplitter::l_VYRDlgSplitter(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : l_VYRDlgBox(father, name, envelope, style & ~VYRDlgGridLayout)
{
    const bool stacked = style & VYRDlgSplitterStacked;
    SetDefaultOrientation(stacked ? Orientation::Vertical : Orientation::Horizontal);
    // The grid style is kept out here as well as in the call of the base class; the visibility and
    // sensitivity bits are left to the base class.
    this->style |= style & ~(VYRDlgGridLayout | VYRDlgVisibilityMask | VYRDlgSensitivityMask);
    if (!stacked)
        this->style |= VYRDlgNotResizable;
}

const layout::Axis& l_VYRDlgSplitter::across() const
{
    return layout::axisOf(GetDefaultOrientation()).other();
}

l_VYRDlgSplitter::Panes l_VYRDlgSplitter::panes() const
{
    Panes found;
    // Takes the first two in child order and passes over the rest, so removing a pane lets a third
    // child move up.
    for (l_VYRDialog* child : childLetters())
        if (found.size() < 2 && needsRoom(*child))
            found.push_back(child);
    return found;
}

DRECT l_VYRDlgSplitter::layoutRect() const
{
    DRECT whole{0, 0, 0, 0};
    layoutManager->getSize(whole.width, whole.height);
    return whole;
}

void l_VYRDlgSplitter::SwitchChildren()
{
    invalidate(dirtySwap);
}

void l_VYRDlgSplitter::GetSashPosition(double& ratio)
{
    if (!built || !sashLine)
        return;
    // A line at 150 in an extent of 600 gives 0.25. While a requested ratio is still waiting, the
    // line has its old position, so the request itself is returned. Without a sash the caller's
    // value stays untouched.
    if (const int extent = rect.*across().size; extent > 0 && !isDirty(dirtyRatio))
        sashRatio = static_cast<double>(sashLine->getPosition()) / extent;
    ratio = sashRatio;
}

void l_VYRDlgSplitter::SetSashPosition(double ratio)
{
    // Other values, zero and NaN among them, are ignored and leave the former ratio in force.
    if (ratio > 0 && ratio <= 1) {
        sashRatio = ratio;
        invalidate(dirtyRatio);
    }
}

// ---- Building and updating

void l_VYRDlgSplitter::Build()
{
    if (father && beginBuild()) {
        createWidget();
        // A zero size tells applySize to take the size of the layout, or the default for an empty
        // splitter.
        rect.width = rect.height = 0;
        markDirty(Dirty::Children | Dirty::Size | Dirty::Position | Dirty::Visibility);
    }
    update(0);
}

void l_VYRDlgSplitter::createWidget()
{
    adoptWidget(x11::create(xmDrawingAreaWidgetClass, father->GetBaseWidget(0), name, look::layoutArea()));
    InstallThreeButtonHandler(nullptr);
    // Windows that are made together are stacked in an order that puts the sash under its separator.
    bindings.onCallback(widget, XmNexposeCallback, this, &l_VYRDlgSplitter::putSashOnTop);
}

void l_VYRDlgSplitter::putSashOnTop()
{
    if (sashLine)
        sashLine->putSashOnTop();
}

void l_VYRDlgSplitter::update(unsigned long flags)
{
    if (built && (takeDirty(Dirty::Children) || (flags & Dirty::Children)))
        updateContents();
    // Building the children may run callbacks that unbuild the splitter, so this is checked again.
    if (!built)
        return;
    if (takeDirty(dirtySwap))
        applySwap();
    if (takeDirty(Dirty::Size))
        applySize();
    if (takeDirty(Dirty::Layout) && layoutManager->isLaidOut())
        ReLayout();
    // Comes last, because the ratio applies to the final extent and to a line that has been laid
    // out.
    if (takeDirty(dirtyRatio))
        applyRatio();
    takeDirty(Dirty::Title);
    l_VYRDlgBox::update(flags & ~Dirty::Children);
}

void l_VYRDlgSplitter::ReLayout()
{
    // Also reached from outside update(), so the mark is cleared here to spare a second layout.
    takeDirty(Dirty::Layout);
    layoutManager->updateSize(layoutRect().width, layoutRect().height, 1);
}

void l_VYRDlgSplitter::applySwap()
{
    const Panes both = panes();
    if (both.size() < 2)
        return;
    // The vector keeps the old order, so both[1] is the first pane from here on. The sash goes to
    // its far edge and it keeps its extent: after panes of 100 and 300 the sash stands at 300, if
    // the origin is 0.
    exchange(both);
    Layout();
    if (layoutManager->isLaidOut())
        endFirstPaneAt(layoutManager->origin(across().orientation) + rectOf(*both[1]).*across().size);
}

void l_VYRDlgSplitter::applySize()
{
    // Noted before rect is overwritten, since the last step needs to know whether the father has
    // already reckoned with another size.
    const bool hasNoSize = rect.width == 0 && rect.height == 0;
    const bool isFirstLayout = !layoutManager->isLaidOut() && layoutManager->getNbTabs(across().orientation) > 0;
    if (isFirstLayout) {
        layoutManager->initX(0);
        layoutManager->initY(0);
        layoutManager->Layout();
    }

    if (isFirstLayout || (hasNoSize && layoutManager->isLaidOut())) {
        layoutManager->getSize(rect.width, rect.height);
    } else if (hasNoSize) {
        rect.width = rect.height = emptySize;
    } else if (layoutManager->isLaidOut()) {
        layoutManager->updateSize(rect.width, rect.height, 0);
    }
    x11::resize(widget, rect.width, rect.height);
    if (father)
        father->ChildMoved();
    if (isFirstLayout && !hasNoSize)
        refitInFather();
}

void l_VYRDlgSplitter::applyRatio()
{
    // SplitterMoved takes a distance. With an extent of 401 and a ratio of 0.25 the target is 100,
    // so a sash at 160 moves by -60.
    if (sashLine && layoutManager->isLaidOut())
        sashLine->SplitterMoved(static_cast<int>((rect.*across().size - 1) * sashRatio) - sashLine->getPosition());
}

// ---- Panes come and go

void l_VYRDlgSplitter::updateContents()
{
    keepPaneOrder();
    const Panes before = panes();
    // A pane built before buildChildren runs has a size of its own. It has to be found now,
    // because afterwards the new panes are built as well.
    const auto moved = std::ranges::find_if(before, &l_VYRDialog::built);
    const auto builtPane = moved == before.end() ? std::nullopt : std::optional(rectOf(**moved));
    buildChildren();
    if (!built)
        return;

    // Saved before Layout() attaches the panes anew. It is 0 when there was no sash, and a new one
    // is then centred: an extent of 400 gives 400 - 200 - 4 = 196.
    const int formerSash = sashLine ? sashLine->getPosition() : 0;
    Layout();
    if (panes().empty())
        return;
    if (!layoutManager->isLaidOut())
        return shareBeforeFirstLayout(builtPane);

    const int extent = layoutRect().*across().size;
    if (!sashLine)
        endFirstPaneAt(extent);
    else
        endFirstPaneAt(formerSash > 0 ? formerSash : extent - extent / 2 - halfSash);
}

/// A pane that replaces the first one comes last among the children, yet belongs before the sash.
void l_VYRDlgSplitter::keepPaneOrder()
{
    const Panes both = panes();
    if (!sashLine || both.size() < 2)
        return;
    if (const l_VYRDlgTab* farEdge = both[0]->getSecondTab(across().orientation); farEdge && farEdge != sashLine)
        exchange(both);
}

void l_VYRDlgSplitter::exchange(const Panes& both)
{
    reorderChildren({both[1], both[0]});
}

void l_VYRDlgSplitter::buildChildren()
{
    forEachChild([this](l_VYRDialog& child) {
        // The panes are determined anew for each child, as building one may change the children.
        if (!needsRoom(child) || std::ranges::count(panes(), &child))
            return child.Build();
        std::fprintf(stderr, "%s can't have more than 2 children\n", name.CastToCharPtr());
        std::fprintf(stderr, "%s's child : %s will never be built\n", name.CastToCharPtr(), child.name.CastToCharPtr());
    });
}

void l_VYRDlgSplitter::Layout()
{
    const auto attach = [this](l_VYRDialog* pane, Orientation lines, int number, VYRDlgAttachment kind) {
        l_VYRDlgList alone;
        alone.insertTail(pane);
        SetAttachment(lines, static_cast<unsigned short>(number), kind, alone);
    };
    // All children are released first, so that a line keeps no hold on one that is no longer a
    // pane.
    for (l_VYRDialog* child : childLetters())
        ResetAttachment(child);

    const Panes all = panes();
    for (int offset = 0; l_VYRDialog * pane : all) {
        // The second pane's far edge then isn't relative, which leaves changes of size to the
        // first pane.
        const bool keepsSize = offset > 0 && hasStyle(VYRDlgSplitterResizeFirstPane);
        attach(pane, GetDefaultOrientation(), nearLine, VYRDlgAttachTopOrLeft);
        attach(pane, GetDefaultOrientation(), farLine, VYRDlgAttachRightOrBottomRelative);
        attach(pane, across().orientation, nearLine + offset, VYRDlgAttachTopOrLeft);
        attach(pane, across().orientation, farLine + offset,
               keepsSize ? VYRDlgAttachRightOrBottom : VYRDlgAttachRightOrBottomRelative);
        offset += 2;
    }

    if (all.size() == 2) {
        sashLine = layoutManager->GetTab(farLine, across().orientation);
        sashLine->setSashEnabled();
    } else if (sashLine) {
        // The member is cleared before the call, so nothing that runs during it finds the old
        // sash.
        std::exchange(sashLine, nullptr)->setSashDisabled();
    }
}

/// The panes share the size that an empty splitter has had, or else that of a pane that comes from elsewhere.
void l_VYRDlgSplitter::shareBeforeFirstLayout(std::optional<DRECT> builtPane)
{
    const Panes all = panes();
    if (rect.width > 0 && rect.height > 0) {
        const int extent = rect.*across().size;
        // An extent of 400 gives 196 for each pane with 8 between them; at 401 the second pane
        // gets the odd pixel. A single pane takes everything.
        const int first = sashLine ? extent / 2 - halfSash : extent;
        if (sashLine)
            resizePane(*all[1], rect, extent - first - 2 * halfSash);
        resizePane(*all[0], rect, first);
        layoutManager->splitterLayout(nullptr, 0);
    } else if (builtPane && sashLine) {
        for (l_VYRDialog* pane : all)
            resizePane(*pane, *builtPane, ((*builtPane).*across().size - sashGap) / 2);
    }
    // applySize follows in the same update() and brings the widget to its size.
    markDirty(Dirty::Size);
}

void l_VYRDlgSplitter::resizePane(l_VYRDialog& pane, DRECT whole, int extent) const
{
    // The extent may come out as zero or negative when the sash is near an edge, and is then
    // raised to 1. The rectangle is a copy, so the caller's stays as it is.
    whole.*across().size = std::max(1, extent);
    // The height goes before the width here.
    pane.SetRectDimensions(pane.rect.x, pane.rect.y, whole.height, whole.width, 1, 0);
}

/// Lays the panes out again, whatever their minimum sizes. A second pane takes what lies behind the sash.
void l_VYRDlgSplitter::endFirstPaneAt(int position)
{
    const Panes all = panes();
    const DRECT whole = layoutRect();
    if (sashLine)
        resizePane(*all[1], whole, whole.*across().size - position - sashGap);
    // The position is a coordinate and not an extent, so the origin is taken off. With an extent
    // of 400, an origin of 0 and a position of 150, the first pane gets 150 and the second 250
    // less the gap.
    resizePane(*all[0], whole, position - layoutManager->origin(across().orientation));

    // The distance counts only when the first pane takes the changes of size; its far edge is then the reference.
    DRECT reference;
    layoutManager->getBoundingBoxSize(reference.width, reference.height);
    layoutManager->splitterLayout(layoutManager->GetTab(farLine, across().orientation),
                                  position - reference.*across().size);
}
