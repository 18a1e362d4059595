/*
 * Builds a Motif frame with a drawing area and an optional title, and keeps its size in step with
 * the layout of its children. Build() creates the widgets and marks what is still to be done;
 * update() then works through these marks in a fixed order: children, size, layout, position,
 * title. The size is kept in rect with the decoration included, while the layout manager works
 * with the inner size. Inside a container a borderless frame leaves its widgets in place and
 * shifts the children, so rect may be larger than the widgets.
 */
#include "boxes/l_VYRDlgFrame.h"

#include "VYRDlgFrame.h"
#include "VYRDlgWindow.h"
#include "boxes/l_VYRDlgContainer.h"
#include "core/Look.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/String.h"

#include <Xm/DrawingA.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>

#include <algorithm>

namespace {

constexpr BSize emptySize{200, 200};
/// The border shows for ten pixels on either side of the title.
constexpr int titleIndents = 20;
/// The widgets of a frame that scrolls its children grow beyond this only to fill the container.
constexpr BSize scrollingWidgetLimit{1280, 1024};

// Each style implies the next, so the order of the tests matters: VYRDlgFrameNoMargin alone comes
// back with all three bits set. Other bits are dropped.
std::uint32_t completedStyle(unsigned long style)
{
    if (style & VYRDlgFrameNoMargin)
        style |= VYRDlgFrameHideFrame;
    if (style & VYRDlgFrameHideFrame)
        style |= VYRDlgFrameHideTitle;
    return style & (VYRDlgFrameHideTitle | VYRDlgFrameHideFrame | VYRDlgFrameNoMargin);
}

} // namespace

l_VYRDlgFrame::l_VYRDlgFrame(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : l_VYRDlgBox(father, name, envelope, style)
{
    this->style |= completedStyle(style);
}

void l_VYRDlgFrame::Build()
{
    if (father && father->built && beginBuild()) {
        createWidgets();
        // A zero size makes applySize choose one: 200 by 200 inside when there are no children,
        // otherwise the size of the layout.
        rect.width = rect.height = 0;
        position = {};
        // createTitle has already used the current title, so a pending change of it is settled.
        takeDirty(Dirty::Title);
        markDirty(Dirty::Children | Dirty::Size | Dirty::Position | Dirty::Visibility);
    }
    update(0);
}

void l_VYRDlgFrame::createWidgets()
{
    x11::Args frame = look::colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNshadowType, XmSHADOW_ETCHED_IN);
    if (hasStyle(VYRDlgFrameHideFrame))
        frame.add(XmNshadowThickness, 0);
    adoptWidget(x11::create(XmCreateFrame, father->GetBaseWidget(0), name + "fra", frame));
    // Read back from the widget, because decoration() must reckon with the thickness that Motif
    // really uses.
    shadowThickness = x11::get<Dimension>(widget, XmNshadowThickness);

    drawingArea = x11::create(XmCreateDrawingArea, widget, name + "Da", look::layoutArea());
    XtManageChild(drawingArea);

    if (!hasStyle(VYRDlgFrameHideTitle))
        createTitle();
}

void l_VYRDlgFrame::createTitle()
{
    const x11::String text(title);
    titleLabel = x11::create(xmLabelWidgetClass, widget, name,
                             look::colours().add(XmNframeChildType, XmFRAME_TITLE_CHILD, XmNlabelString, text,
                                                 XmNrenderTable, GlobalXResources.documentFont));
    XtManageChild(titleLabel);
    InstallFurtifHelpHandler(titleLabel);
    // Stays 0 when the title is hidden, and decoration() then counts the top border instead.
    titleHeight = x11::get<Dimension>(titleLabel, XmNheight);
}

void l_VYRDlgFrame::update(unsigned long flags)
{
    if (!built)
        return;
    if (isDirty(Dirty::Visibility | Dirty::Layout))
        ModifyPowerInput();
    // Showing or hiding it may change which child is the content.
    if (isDirty(Dirty::Visibility) && container())
        father->ChildMoved();

    // Comes before size and layout, because buildChildren marks these two for the steps below.
    if (takeDirty(Dirty::Children) || (flags & Dirty::Children))
        buildChildren();
    if (!built)
        return;
    if (takeDirty(Dirty::Size))
        applySize();
    // The mark is used up even before the first layout, which is the work of applySize.
    if (takeDirty(Dirty::Layout) && layoutManager->isLaidOut())
        applyLayout();
    if (takeDirty(Dirty::Position) || (flags & Dirty::Position))
        applyPosition();
    if (takeDirty(Dirty::Title))
        x11::set(titleLabel, XmNlabelString, x11::String(title));

    l_VYRDlgBox::update(flags & ~Dirty::Children);
}

void l_VYRDlgFrame::buildChildren()
{
    forEachChild([](l_VYRDialog& child) { child.Build(); });
    // A child's build may run callbacks that unbuild or delete the frame, and destroy its widgets at once.
    if (!built)
        return;
    // Before the first layout only the size is marked, unless the drawing area is already
    // realized; applySize then lays the children out.
    if (layoutManager->isLaidOut() || XtIsRealized(drawingArea.get()))
        markDirty(Dirty::Layout);
    if (!layoutManager->isLaidOut() && GetChildCount() > 0)
        markDirty(Dirty::Size);
}

void l_VYRDlgFrame::applySize()
{
    // With children, the first layout decides the size, whatever rect holds. After a rebuild rect
    // is zero and takes over the size of the existing layout. Otherwise rect rules and the layout
    // is fitted to it.
    const bool hasNoSize = rect.width == 0 && rect.height == 0;
    if (GetChildCount() == 0) {
        if (hasNoSize)
            setInnerSize(emptySize);
    } else if (!layoutManager->isLaidOut()) {
        layOutFirstTime();
    } else if (hasNoSize) {
        setInnerSize(layoutSize());
    } else if (const BSize inner{rect.width - decoration().width, rect.height - decoration().height};
               inner != layoutSize()) {
        layoutManager->updateSize(inner.width, inner.height, 0);
    }
    finishResize();
}

void l_VYRDlgFrame::layOutFirstTime()
{
    layoutManager->initX(layoutOrigin());
    layoutManager->initY(layoutOrigin());
    layoutManager->Layout();

    BSize size = layoutSize();
    // A label 120 pixels wide needs 140, so a layout of 90 is stretched to 140 before the frame
    // takes its size.
    if (size.width < widthForTitle()) {
        size.width = widthForTitle();
        layoutManager->updateSize(size.width, size.height, 0);
    }
    setInnerSize(size);
}

/// The children or their attachments have changed. Only a container lets the frame take the size that they now need.
void l_VYRDlgFrame::applyLayout()
{
    BSize size = layoutSize();
    layoutManager->updateSize(size.width, size.height, 1);
    if (l_VYRDialog* window = GetWindowFather())
        window->SetWindowMinSize();

    if (container()) {
        layoutManager->getRequestedSize(size.width, size.height);
        size.width = std::max(size.width, widthForTitle());
        layoutManager->adoptRequestedSize(size.width, size.height);
    }
    // An empty layout leaves the frame as large as it was.
    if (size.width > 0 && size.height > 0)
        setInnerSize(size);
    finishResize();
}

void l_VYRDlgFrame::applyPosition()
{
    if (!father)
        return;
    if (container())
        container()->setOrigin(rect.x, rect.y);
    // The children are placed again through TranslateCoordinates, which adds the new origin; the
    // frame's own widget must not move as well.
    if (scrollsChildren()) {
        forEachChild(placeAgain);
        return;
    }

    placed = father->TranslateCoordinates(rect, position);
    if (placed)
        x11::move(widget, position.x, position.y);
    applyVisibility();
}

bool l_VYRDlgFrame::TranslateCoordinates(DRECT& childRect, DPOS& childPosition)
{
    if (!scrollsChildren())
        return l_VYRDlgBox::TranslateCoordinates(childRect, childPosition);

    // With rect.y at -5000 and a viewport 400 high, a child at 5100 is placed at 100. One at 4000
    // that is 50 high would end at -950, so the result is false and childPosition stays as it was.
    // A child that just touches the edge still counts as in view.
    const BSize viewport = container()->size();
    const DPOS inView{childRect.x + rect.x, childRect.y + rect.y};
    if (inView.x > viewport.width || inView.x + childRect.width < 0 || inView.y > viewport.height ||
        inView.y + childRect.height < 0)
        return false;
    childPosition = inView;
    return true;
}

void l_VYRDlgFrame::resizeWidgets()
{
    // Only the widgets are limited, never rect: content of 300 by 50000 gets widgets of 300 by
    // 1024, or more if the container is larger. X holds window sizes in 16 bits, so they could not
    // follow content of any length.
    BSize size{rect.width, rect.height};
    if (scrollsChildren())
        size = {std::min(size.width, scrollingWidgetLimit.width), std::min(size.height, scrollingWidgetLimit.height)};
    if (container())
        size = container()->atLeastOwnSize(size);
    x11::resize(drawingArea, size.width - decoration().width, size.height - decoration().height);
    x11::resize(widget, size.width, size.height);
}

void l_VYRDlgFrame::finishResize()
{
    resizeWidgets();
    if (father)
        father->ChildMoved();
}

l_VYRDlgContainer* l_VYRDlgFrame::container() const
{
    return fatherIs(Kind::Container) ? static_cast<l_VYRDlgContainer*>(father) : nullptr;
}

bool l_VYRDlgFrame::scrollsChildren() const
{
    return hasStyle(VYRDlgFrameHideFrame) && container();
}

int l_VYRDlgFrame::layoutOrigin() const
{
    const l_VYRDialog* window = GetWindowFather();
    const bool inMdiChild = window && window->IsAKindOf(Kind::Dialog) && window->hasStyle(VYRDlgMDIChild);
    // The children start one pixel in, except without a margin or in a borderless frame within an
    // MDI child.
    return hasStyle(VYRDlgFrameNoMargin) || (hasStyle(VYRDlgFrameHideFrame) && inMdiChild) ? 0 : 1;
}

int l_VYRDlgFrame::widthForTitle() const
{
    return titleLabel ? x11::get<Dimension>(titleLabel, XmNwidth) + titleIndents : 0;
}

/// What the border and the title add to the drawing area. A title stands in the place of the top border.
BSize l_VYRDlgFrame::decoration() const
{
    // With a shadow of 2 and a title of 17 this is 4 by 19; without the title it is 4 by 4.
    return {2 * shadowThickness, std::max(titleHeight, shadowThickness) + shadowThickness};
}

BSize l_VYRDlgFrame::layoutSize() const
{
    BSize size;
    layoutManager->getSize(size.width, size.height);
    return size;
}

void l_VYRDlgFrame::setInnerSize(BSize size)
{
    // Changes rect only. The widgets and the father follow in finishResize.
    rect.width = size.width + decoration().width;
    rect.height = size.height + decoration().height;
}
