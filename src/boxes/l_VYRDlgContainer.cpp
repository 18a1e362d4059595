/*
 * Scrolls the first visible control or box among its children inside a Motif scrolled window.
 * Changes mark dirty bits, and update works them off in the order children, size, scroll bars,
 * content position, so a step can mark a later one for the same pass. Each Scroller holds an
 * origin of 0 or less, and its bar shows the same number negated. The inherited rect keeps the
 * size as asked, -1 included, while size() answers it in pixels.
 */
#include "boxes/l_VYRDlgContainer.h"

#include "boxes/l_VYRDlgFrame.h"
#include "core/Look.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"
#include "x11/Widgets.h"

#include <Xm/BulletinB.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>

#include <algorithm>
#include <utility>

namespace {

constexpr Dirty::Bits dirtyScrollBars = 0x80000000;
// The scrollers already hold the new origins, but the content has not been moved there yet.
constexpr Dirty::Bits dirtyOrigin = 0x40000000;

constexpr int defaultSize = 120;
constexpr int minimumSize = 30;
/// A width or height that follows the first child, and what it adds to the child's.
constexpr int unset = -1;
constexpr int childSurround = 4;
constexpr int arrowStepsPerPage = 10;

const char* const scrollBarCallbacks[] = {
    XmNvalueChangedCallback,  XmNincrementCallback, XmNdecrementCallback, XmNpageIncrementCallback,
    XmNpageDecrementCallback, XmNtoTopCallback,     XmNtoBottomCallback,  XmNdragCallback,
};

// Goes through the virtual method, so a container answers its size in pixels and not the -1 it may
// store.
DRECT rectOf(l_VYRDialog& letter)
{
    DRECT rect;
    letter.GetRectDimensions(&rect);
    return rect;
}

} // namespace

// ---- Scrolling in one direction

bool l_VYRDlgContainer::Scroller::isShown() const
{
    // The managed state is the only record of this, so showScrollBars has to run before setRange.
    return XtIsManaged(bar);
}

// With content 300 and viewport 100 the origin may run from -200 to 0: -250 becomes -200, and 20
// becomes 0. The viewport must not exceed the content, or the clamp would have crossed bounds;
// setRange sees to that.
bool l_VYRDlgContainer::Scroller::scrollTo(int wanted)
{
    const int allowed = std::clamp(wanted, viewport - content, 0);
    return std::exchange(origin, allowed) != allowed;
}

bool l_VYRDlgContainer::Scroller::setRange(int contentSize, int room)
{
    content = std::max(1, contentSize);
    // Without its bar a direction counts as wholly visible, which leaves 0 as the only origin and
    // brings the content back to its start.
    viewport = isShown() ? std::clamp(room, 1, content) : content;
    const bool moved = scrollTo(origin);
    // Motif wants value plus slider size within the maximum, so they go together. For content 300,
    // room 120 and origin -200, the origin becomes -180, and 180 + 120 is just 300.
    x11::set(bar, XmNminimum, 0, XmNmaximum, content, XmNvalue, -origin, XmNsliderSize, viewport);
    return moved;
}

// Moving forward lowers the origin. The answer may lie outside the content, so it has to go
// through scrollTo: at origin -5 with viewport 200, a decrement gives -5 + 20 = 15, which scrollTo
// turns into 0.
int l_VYRDlgContainer::Scroller::originAfter(int reason) const
{
    switch (reason) {
    case XmCR_VALUE_CHANGED:
    case XmCR_DRAG:
        return -x11::get<int>(bar, XmNvalue);
    case XmCR_INCREMENT:
        return origin - viewport / arrowStepsPerPage;
    case XmCR_DECREMENT:
        return origin + viewport / arrowStepsPerPage;
    case XmCR_PAGE_INCREMENT:
        return origin - viewport;
    case XmCR_PAGE_DECREMENT:
        return origin + viewport;
    case XmCR_TO_TOP:
        return 0;
    case XmCR_TO_BOTTOM:
        return viewport - content;
    default:
        return origin;
    }
}

void l_VYRDlgContainer::ScrollBarEvent(Scroller& scroller, int reason)
{
    scroller.scrollTo(scroller.originAfter(reason));
    // The bar has already moved by Motif's own step, so it is put back in line with the accepted
    // origin.
    x11::set(scroller.bar, XmNvalue, -scroller.origin);
    invalidate(dirtyOrigin);
}

// Marks only the scroll bars, which then take over the new origins. The content is not moved here;
// the caller learns the allowed position from x and y.
void l_VYRDlgContainer::setOrigin(int& x, int& y)
{
    const bool movedX = horizontal.scrollTo(x);
    const bool movedY = vertical.scrollTo(y);
    x = horizontal.origin;
    y = vertical.origin;
    if (movedX || movedY)
        invalidate(dirtyScrollBars);
}

// ---- Building

void l_VYRDlgContainer::Build()
{
    if (beginBuild()) {
        createWidgets();
        // Applies only when neither side was given; a size set before building is kept.
        if (rect.width == 0 && rect.height == 0)
            rect.width = rect.height = defaultSize;
        position = {};
        markDirty(Dirty::Children | Dirty::Size | Dirty::Position | Dirty::Visibility);
    }
    // Also runs when there is nothing to build, and then works off what was marked in the
    // meantime.
    update(0);
}

void l_VYRDlgContainer::createWidgets()
{
    adoptWidget(x11::create(xmScrolledWindowWidgetClass, father->GetBaseWidget(0), name, look::colours()));
    InstallFocusHandler();

    workArea = x11::create(
        xmBulletinBoardWidgetClass, widget, name + "Bb",
        look::colours().add(XmNborderWidth, 0, XmNmarginWidth, 0, XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE));
    RemoveBulletinBoardCallback(workArea);
    XtManageChild(workArea);
    // The scrolled window shares its room out only once it has a window.
    bindings.onEvent(workArea, StructureNotifyMask, [this](XEvent* event) {
        if (event->type == MapNotify)
            invalidate(dirtyScrollBars);
    });

    // Both bars must exist before the scrolled window is told of them. They stay unmanaged until
    // showScrollBars finds them needed.
    createScrollBar(vertical, "VS", XmVERTICAL);
    createScrollBar(horizontal, "HS", XmHORIZONTAL);
    x11::set(widget, XmNhorizontalScrollBar, horizontal.bar, XmNverticalScrollBar, vertical.bar, XmNworkWindow,
             workArea);
}

void l_VYRDlgContainer::createScrollBar(Scroller& scroller, const char* suffix, unsigned char orientation)
{
    scroller.bar =
        x11::create(xmScrollBarWidgetClass, widget, name + suffix, look::colours().add(XmNorientation, orientation));
    // The ways of scrolling end in one method, which tells them apart by the reason. The scroller
    // is captured by reference, which holds because it is a member of this container.
    for (const char* callback : scrollBarCallbacks)
        bindings.onCallback<XmScrollBarCallbackStruct>(
            scroller.bar, callback,
            [this, &scroller](XmScrollBarCallbackStruct* call) { ScrollBarEvent(scroller, call->reason); });
}

// ---- Updating

void l_VYRDlgContainer::update(unsigned long flags)
{
    if (!built)
        return;
    if (takeDirty(Dirty::Children) || (flags & Dirty::Children)) {
        forEachChild([](l_VYRDialog& child) { child.Build(); });
        // Building the children may have ended this container's own built state, so it is checked
        // again.
        if (!built)
            return;
        // A side that follows the first child may have changed with it.
        markDirty(Dirty::Size);
    }
    if (takeDirty(Dirty::Size))
        applySize();
    if (takeDirty(dirtyScrollBars))
        applyScrollBars();
    if (takeDirty(dirtyOrigin))
        moveContent();
    // The children are done, so the base is not asked for them again.
    updateBase(flags & ~Dirty::Children);
}

void l_VYRDlgContainer::applySize()
{
    x11::resize(widget, size().width, size().height);
    if (l_VYRDialog* shown = content(); shown && shown->IsAKindOf(Kind::Frame)) {
        static_cast<l_VYRDlgFrame*>(shown)->resizeWidgets();
    } else if (shown) {
        // The widget fills at least the container: in one of 200 by 100, content of 150 by 300
        // gets a widget of 200 by 300.
        const BSize filling = atLeastOwnSize({rectOf(*shown).width, rectOf(*shown).height});
        x11::resize(shown->GetBaseWidget(1), filling.width, filling.height);
    }
    markDirty(dirtyScrollBars | dirtyOrigin);
}

void l_VYRDlgContainer::applyScrollBars()
{
    l_VYRDialog* shown = content();
    if (!shown)
        return showScrollBars(false, false);

    const DRECT whole = rectOf(*shown);
    const bool tooWide = whole.width >= size().width;
    const int barHeight = tooWide ? x11::get<Dimension>(horizontal.bar, XmNheight) : 0;
    // A horizontal bar takes height away. In a container 100 high, content 90 high fits alone, but
    // with a bar of 15 it comes to 105 and needs the vertical bar too.
    const bool tooHigh = whole.height + barHeight >= size().height;
    // What the vertical bar covers would be out of reach without the horizontal one.
    const int covered = x11::get<Dimension>(vertical.bar, XmNwidth) + x11::get<Dimension>(widget, XmNspacing);
    // In the other direction, content 190 wide in a container of 200 needs the horizontal bar once
    // a vertical one covers 19, as only 181 remain.
    showScrollBars(tooWide || (tooHigh && whole.width > size().width - covered), tooHigh);

    BSize room = size();
    // Read after the bars are shown or hidden, since they change the work area. Before realization
    // it has no settled size, and the container's own is used.
    if (XtIsRealized(widget))
        room = {x11::get<Dimension>(workArea, XmNwidth), x11::get<Dimension>(workArea, XmNheight)};
    const bool movedX = horizontal.setRange(whole.width, room.width);
    const bool movedY = vertical.setRange(whole.height, room.height);
    if (movedX || movedY)
        markDirty(dirtyOrigin);
}

void l_VYRDlgContainer::showScrollBars(bool horizontalNeeded, bool verticalNeeded)
{
    if (horizontal.isShown() == horizontalNeeded && vertical.isShown() == verticalNeeded)
        return;
    x11::setManaged(horizontal.bar, horizontalNeeded);
    x11::setManaged(vertical.bar, verticalNeeded);
    // The scrolled window has asked its parent for a size that would keep the work area as it was.
    x11::resize(widget, size().width, size().height);
}

// A frame is given the origins directly. Other content is placed again, and TranslateCoordinates
// answers the same origins.
void l_VYRDlgContainer::moveContent()
{
    if (l_VYRDialog* shown = content(); shown && shown->IsAKindOf(Kind::Frame))
        shown->SetRectPosition(horizontal.origin, vertical.origin, 1, 0);
    else if (shown)
        placeAgain(*shown);
}

/// The father places only a rectangle that has a size.
void l_VYRDlgContainer::updateBase(unsigned long flags)
{
    // For the length of the base update, rect holds pixels. Afterwards only a side that was -1 is
    // put back, so that it goes on following the child: -1 with a child of 96 is 100 for the base,
    // then -1 again.
    const DRECT asked = std::exchange(rect, rectOf(*this));
    l_VYRDlgBox::update(flags);
    if (asked.width == unset)
        rect.width = unset;
    if (asked.height == unset)
        rect.height = unset;
}

// Children that are unbuilt, hidden or of another kind are passed over; null means there is
// nothing to scroll.
l_VYRDialog* l_VYRDlgContainer::content() const
{
    for (l_VYRDialog* child : childLetters())
        if (child->built && child->isAnyOf(Kind::Control, Kind::Box) && child->GetVisibility() == VYRDlgShow)
            return child;
    return nullptr;
}

// ---- Geometry

void l_VYRDlgContainer::SetRectDimensions(int x, int y, int height, int width, int immediate, unsigned char priority)
{
    // This overload takes height before width, whereas DRECT has width first.
    SetRectDimensions(DRECT{x, y, width, height}, immediate, priority);
}

void l_VYRDlgContainer::SetRectDimensions(const DRECT& dimensions, int immediate, unsigned char)
{
    const auto isSize = [](int size) { return size > 0 || size == unset; };
    // One bad value rejects the whole call, so a valid size is not applied beside a negative
    // position.
    if (dimensions.x < 0 || dimensions.y < 0 || !isSize(dimensions.width) || !isSize(dimensions.height))
        return;

    if (dimensions.x != rect.x || dimensions.y != rect.y)
        markDirty(Dirty::Position);
    if (dimensions.width != rect.width || dimensions.height != rect.height)
        markDirty(Dirty::Size);
    rect = dimensions;

    if (immediate)
        updateOnly(Dirty::Position | Dirty::Size);
    // What an immediate update has not worked off, or what was not asked for at once, is left to
    // the deferred update and announced as a resize.
    if (isDirty(Dirty::Position | Dirty::Size)) {
        registerDifferUpdate();
        Advise(sharedNotification<VYRDlgResizeNotification>());
    }
}

// Follows the first child even when it is hidden or unbuilt, unlike content(). Without a child, a
// side of -1 is answered as -1.
BSize l_VYRDlgContainer::size() const
{
    BSize result{rect.width, rect.height};
    if (l_VYRDialog* first = childLetters()[0]) {
        if (result.width == unset)
            result.width = rectOf(*first).width + childSurround;
        if (result.height == unset)
            result.height = rectOf(*first).height + childSurround;
    }
    return result;
}

BSize l_VYRDlgContainer::atLeastOwnSize(BSize other) const
{
    return {std::max(other.width, size().width), std::max(other.height, size().height)};
}

void l_VYRDlgContainer::GetRectDimensions(int* x, int* y, int* height, int* width)
{
    // One null pointer is enough for none of the four to be written.
    if (!x || !y || !height || !width)
        return;
    *x = rect.x;
    *y = rect.y;
    *height = size().height;
    *width = size().width;
}

void l_VYRDlgContainer::GetRectDimensions(DRECT* dimensions)
{
    if (dimensions)
        *dimensions = {rect.x, rect.y, size().width, size().height};
}

void l_VYRDlgContainer::GetMinRectDimensions(int* height, int* width)
{
    if (height && width)
        *height = *width = minimumSize;
}

// The child's rectangle plays no part; the position is simply the two current origins.
bool l_VYRDlgContainer::TranslateCoordinates(DRECT&, DPOS& childPosition)
{
    childPosition = {horizontal.origin, vertical.origin};
    return true;
}

void l_VYRDlgContainer::ChildMoved()
{
    // Leads to applyScrollBars, which measures the content anew and marks the origin only if it
    // had to change.
    invalidate(dirtyScrollBars);
}
