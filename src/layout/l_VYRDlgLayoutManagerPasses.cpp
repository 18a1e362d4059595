// The first layout, which finds the natural size, and the second, which follows a change.

#include "VYRDlgDialog.h"
#include "VYRDlgSplitter.h"
#include "core/l_VYRDlgBox.h"
#include "layout/LayoutDebug.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "layout/l_VYRDlgTab.h"

#include <algorithm>
#include <utility>

using enum Orientation;
using layout::trace;

namespace {

// Places the alignment lines of one manager in two regimes. The first layout stacks all lines from
// the origin to find the natural size, then stores each relative line's position as a fraction of
// a reference, the position of the last such line. A later resize moves that reference, and the
// second layout puts the relative lines back by their fractions while fixed lines follow whatever
// stands before them. Both regimes reset the lines, run the vertical lines before the horizontal
// ones, and hand a running position from line to line. The sizes, deltas and references kept per
// direction carry the state from one layout to the next.
constexpr int smallestSize = 2;

// Adds a half and truncates, so 7.5 gives 8 and 7.4 gives 7. That holds for values from 0 up;
// computeRelativePosition raises a negative result to 0.
int rounded(double value)
{
    return static_cast<int>(value + 0.5);
}

// A right or bottom line that is relative but has no ratio yet.
bool isNewFarEdge(l_VYRDlgTab& line)
{
    return line.isRelative() && !line.isRelativelyPositionned() && line.isRightOrBottom();
}

} // namespace

bool l_VYRDlgLayoutManager::isAutoResizing() const
{
    return owner->hasStyle(VYRDlgAutoResize) && !owner->hasStyle(VYRDlgNotResizable);
}

// Such a line takes its place from the lines before it and not from its ratio:
// computeRelativePosition answers 0 for it, and runPass then leaves the running position alone.
bool l_VYRDlgLayoutManager::isPinnedSash(const l_VYRDlgTab& line) const
{
    return line.isSashEnabled() && !owner->hasStyle(VYRDlgSplitterResizeFirstPane);
}

void l_VYRDlgLayoutManager::getSize(int& width, int& height) const
{
    // Vertical lines have x positions, so the vertical direction carries the width and the
    // horizontal one the height. The same pairing holds throughout.
    width = direction(Vertical).size;
    height = direction(Horizontal).size;
}

void l_VYRDlgLayoutManager::getRequestedSize(int& width, int& height) const
{
    width = direction(Vertical).requested;
    height = direction(Horizontal).requested;
}

void l_VYRDlgLayoutManager::adoptRequestedSize(int width, int height)
{
    // Only the pair -1, -1 asks for the size that the last second layout found; other values are
    // stored as given.
    if (width == -1 && height == -1)
        getRequestedSize(width, height);
    direction(Vertical).size = width;
    direction(Horizontal).size = height;
    // getMaxShrinkValues starts from the sizes just changed, so its cached answers are stale.
    invalidateShrinkValues();
}

void l_VYRDlgLayoutManager::getBoundingBoxSize(int& width, int& height) const
{
    width = direction(Vertical).reference;
    height = direction(Horizontal).reference;
}

int l_VYRDlgLayoutManager::isRelative() const
{
    return direction(Vertical).reference > 0 || direction(Horizontal).reference > 0;
}

int l_VYRDlgLayoutManager::isDecreasing(Orientation orientation) const
{
    // Looks along the line and not across it: for a vertical line the answer is whether the height
    // shrinks.
    return direction(layout::axisOf(orientation).other().orientation).delta < 0;
}

void l_VYRDlgLayoutManager::Layout()
{
    const Placement placement(*this);
    trace("+++++++++++++++++++++++++++++++++++++++++++++++++\n");
    trace("LAYOUT de : %s\n", name.CastToCharPtr());
    if (style == LayoutStyle::Grid) {
        // The owner takes attachments only while it is no grid.
        style = LayoutStyle::Tabs;
        convertGridToTab();
        // Has to be back before initializeSize, which stacks rows and places grid children only in
        // this style.
        style = LayoutStyle::Grid;
    } else if (getNbTabs(Vertical) == 0 && getNbTabs(Horizontal) == 0) {
        // One line in either orientation is enough to keep the attachments as they are.
        owner->SetDefaultAttachments();
    }
    initializeSize(0, 0);
}

// Both arguments are ignored: the size comes from the lines themselves.
void l_VYRDlgLayoutManager::initializeSize(int, int)
{
    const Placement placement(*this);
    for (Direction& each : directions)
        each.delta = each.referenceDelta = each.squeeze = 0;
    // The sizes are passed by reference, so the natural size lands directly in the two directions.
    firstLayout(direction(Vertical).size, direction(Horizontal).size);
    traceGeometry();
    // Ratios need the final positions, hence after the layout.
    for (Direction& each : directions)
        recordRatios(each);
    laidOut = true;
}

void l_VYRDlgLayoutManager::firstLayout(int& width, int& height)
{
    // Both directions are reset before either is stacked; a reset in between would wipe what the
    // vertical passes had done to horizontal lines.
    for (Direction& each : directions)
        for (const auto& line : each.lines)
            line->resetPosition();
    if (style == LayoutStyle::Grid)
        stackRows();

    const auto stackLines = [](Direction& direction) {
        int position = direction.origin;
        int extent = 0;
        for (const auto& line : direction.lines) {
            line->layoutPass(position);
            // A later line may end before an earlier one, so the largest position counts and not
            // the last.
            extent = std::max(extent, position);
        }
        return extent;
    };
    width = stackLines(direction(Vertical));
    height = stackLines(direction(Horizontal));
    computeSize(width, height);
}

void l_VYRDlgLayoutManager::recordRatios(Direction& direction)
{
    const auto counts = [](const auto& line) { return line->isRelative() && !line->isEmpty(); };

    rankRelativeLines(direction);
    direction.reference = 0;
    // The last relative line with children sets the reference. Lines at 50 and 200 give 200, and
    // the ratios 0.25 and 1.
    for (const auto& line : direction.lines)
        if (counts(line))
            direction.reference = line->getPosition();
    // Without a reference there is nothing to divide by, and the ratios stay as they were.
    if (direction.reference == 0)
        return;

    for (const auto& line : direction.lines) {
        if (!counts(line))
            continue;
        line->relativePosition() = std::min(1.0, static_cast<double>(line->getPosition()) / direction.reference);
        int& firstPosition = line->getPosition(l_VYRDlgTab::FirstPosition);
        // Written once, as 0 means not yet recorded. maxShrink later measures from here how far
        // the line has moved on.
        if (!line->isRightOrBottom() && firstPosition == 0)
            firstPosition = line->getPosition();
        trace("%s : RelativePosition = %f\n", line->getName(), line->relativePosition());
    }
}

// Numbers the lines from 0, leaving out the empty ones exactly as runPass does, so that its index
// and this count agree when growth is shared out.
void l_VYRDlgLayoutManager::rankRelativeLines(Direction& direction)
{
    direction.relativeCount = 0;
    for (const auto& line : direction.lines)
        if (line->isRelative() && !line->isEmpty())
            line->relativeIndex() = direction.relativeCount++;
}

void l_VYRDlgLayoutManager::updateSize(int width, int height, int force)
{
    const Placement placement(*this);
    Direction& x = direction(Vertical);
    Direction& y = direction(Horizontal);
    if (gridChanged)
        rebuildGrid();

    // Measured from the last accepted size, before that size is brought up to date.
    x.delta = width - x.size;
    y.delta = height - y.size;
    trace("++++++++++ %s : updateSize ++++++++++++\n", name.CastToCharPtr());
    trace(" width=%d,  height=%d\n", width, height);
    trace("_width=%d, _height=%d\n", x.size, y.size);
    trace("_delta_width=%d, _delta_height=%d\n", x.delta, y.delta);
    // A size below 2 is passed over with sizes and references untouched. Going from 300 to 0 and
    // then to 320 therefore ends in a delta of 20.
    if (width < smallestSize || height < smallestSize)
        return;

    bool linesMove = false;
    for (Direction& each : directions) {
        each.size += each.delta;
        each.moveReference();
        linesMove |= each.referenceDelta != 0;
    }
    // Needed even when no line moves, because the sizes have changed.
    invalidateShrinkValues();
    if (!linesMove && !force)
        return;

    // Lines may have gained or lost children since the last ranking, and each share of the growth
    // is divided by this count.
    for (Direction& each : directions)
        rankRelativeLines(each);
    // The result goes to the requested size; the current size remains what the caller gave.
    secondLayout(x.requested, y.requested);
    traceGeometry();
}

/// The reference stops at 1, for 0 stands for no relative lines; growth first makes up for what it could not give.
void l_VYRDlgLayoutManager::Direction::moveReference()
{
    referenceDelta = 0;
    if (reference <= 0)
        return;
    // With reference 50 and delta -80, wanted is -30, squeeze 31 and the reference 1. A delta of
    // 80 then gives 1 - 31 + 80 = 50, and squeeze returns to 0.
    const int wanted = reference - squeeze + delta;
    squeeze = std::max(0, 1 - wanted);
    referenceDelta = wanted + squeeze - reference;
    reference += referenceDelta;
}

void l_VYRDlgLayoutManager::secondLayout(int& width, int& height)
{
    Growth growth = resetLines();
    // Comes before the passes, as it can raise a reference that the ratios are multiplied by.
    makeRoomFor(growth);
    if (style == LayoutStyle::Grid) {
        relaxSpans();
        stackRows();
    }
    width = runPass(direction(Vertical), growth);
    height = runPass(direction(Horizontal), growth);
    computeSize(width, height);
}

l_VYRDlgLayoutManager::Growth l_VYRDlgLayoutManager::resetLines()
{
    Growth growth;
    for (Direction& each : directions) {
        for (const auto& line : each.lines) {
            line->resetPosition();
            // An emptied line forgets its ratio, so that a child attached later makes it count as
            // new.
            if (line->isEmpty() && owner->hasStyle(VYRDlgAutoResize))
                line->relativePosition() = l_VYRDlgTab::unplaced;
            else if (isAutoResizing() && isNewFarEdge(*line))
                growth.line = line.get();
        }
    }
    return growth;
}

// Prepares for a new far edge. A child 80 wide and 30 high on a new vertical one gives a shift of
// 80, or 0 if it has a first line there, and a height reference of at least 31.
void l_VYRDlgLayoutManager::makeRoomFor(Growth& growth)
{
    l_VYRDialog* child = growth.line ? growth.line->getLastComponent() : nullptr;
    if (!child)
        return;
    const layout::Axis& across = layout::axisOf(growth.line->getOrientation());
    const layout::Axis& along = across.other();
    DRECT rect;
    child->GetRectDimensions(&rect);

    // A first line has already made room for its child.
    growth.shift = child->getFirstTab(across.orientation) ? 0 : rect.*across.size;
    int& reference = direction(along.orientation).reference;
    reference = std::max(reference, rect.*along.size + 1);
}

int l_VYRDlgLayoutManager::runPass(Direction& direction, const Growth& growth)
{
    int position = direction.origin;
    int extent = 0;
    int index = 0;
    for (const auto& line : direction.lines) {
        if (line->isEmpty())
            continue;
        if (line->isRelative()) {
            // 0 means that the ratio does not decide. The running position then stands, for a
            // pinned sash as it is and for a new line after placeNewRelativeLine.
            if (const int wanted = computeRelativePosition(line.get(), index); wanted > 0)
                position = wanted;
            else if (!isPinnedSash(*line))
                placeNewRelativeLine(direction, *line, index, growth, position);
            // Pinned and new lines count too, or the index would drift from the ranks.
            ++index;
        }
        line->layoutPass(position);
        extent = std::max(extent, position);
    }
    return extent;
}

/// The line follows the children before it this once, and from then on keeps the ratio that this gives it.
void l_VYRDlgLayoutManager::placeNewRelativeLine(Direction& direction, l_VYRDlgTab& line, int index,
                                                 const Growth& growth, int& position)
{
    if (&line == growth.line) {
        trace("%s est decale de %d a %d\n", line.getName(), position, position + growth.shift);
        position += growth.shift;
        // With no reference yet, this line becomes it.
        if (direction.reference == 0)
            direction.reference = std::max(1, position);
        if (line.getOrientation() == Horizontal)
            line.setPosition(position);
    }
    if (direction.reference != 0) {
        line.relativePosition() = static_cast<double>(position - direction.origin) / direction.reference;
    } else {
        // Only the first new line gets here, since it sets the reference: at index 0 of three
        // relative lines its ratio is 1/3.
        direction.reference = direction.size;
        line.relativePosition() = (index + 1.0) / direction.relativeCount;
    }
    trace("%s->relativePosition()=%f\n", line.getName(), line.relativePosition());
}

int l_VYRDlgLayoutManager::computeRelativePosition(l_VYRDlgTab* line, int index)
{
    if (!line)
        return 0;
    const Direction& own = direction(line->getOrientation());
    // Set even when 0 is answered below, so that a ratio given later in this layout is used as it
    // is, with no share of the growth added.
    const bool known = std::exchange(line->isRelativePositionComputed(), true);
    if (isPinnedSash(*line) || !line->isRelativelyPositionned() || own.reference <= 0 || own.relativeCount <= 0)
        return 0;

    double& ratio = line->relativePosition();
    // The place the line had under the old reference.
    const double before = (own.reference - own.referenceDelta) * ratio;
    // Each line moves by its rank's share, which widens all gaps equally. When the reference grows
    // from 200 to 300, lines at 50 and 200 go to 100 and 300. A repeated call must not add the
    // share again.
    const double position =
        known ? own.reference * ratio : before + (index + 1.0) * own.referenceDelta / own.relativeCount;
    trace("%s : New relative Position = %f\n", line->getName(), position);
    if (!known) {
        // Stored unrounded, so rounding does not build up over many resizes.
        ratio = position / own.reference;
        trace("     Old relative Position = %f\n", before);
    }
    trace("     ratio = %f\n", ratio);
    return std::max(0, rounded(position));
}

void l_VYRDlgLayoutManager::computeSize(int& width, int& height) const
{
    // A line's children are stacked along it, so vertical lines extend the height and horizontal
    // ones the width.
    const auto coverChildren = [this](const Direction& direction, int& extent) {
        const layout::Axis& along = direction.axis.other();
        for (const auto& line : direction.lines) {
            extent = std::max(extent, line->getNextComponentPosition());
            if (l_VYRDialog* last = line->getLastComponent())
                extent = std::max(extent, along.end(line->getCellSize(last)));
        }
        // Under a father, positions count from the origin; an extent of 110 with origin 10 is a
        // size of 100.
        if (father)
            extent -= origin(along.orientation);
    };
    coverChildren(direction(Vertical), height);
    coverChildren(direction(Horizontal), width);
    trace("max_width = %d\nmax_height= %d\n", width, height);
}

void l_VYRDlgLayoutManager::traceGeometry()
{
    for (Direction& each : directions)
        for (const auto& line : each.lines)
            line->traceGeometry();
    // In a grid the passes size the cells only, so the children are still to be put into them.
    if (style == LayoutStyle::Grid)
        placeGridChildren();
    invalidateShrinkValues();
}

void l_VYRDlgLayoutManager::splitterLayout(l_VYRDlgTab* line, int delta)
{
    const Placement placement(*this);
    if (line) {
        Direction& own = direction(line->getOrientation());
        // The last pane's far edge stays at the far side. A pane that has gone has left its lines behind.
        const auto farEdge =
            std::find_if(own.lines.rbegin(), own.lines.rend(), [](const auto& each) { return !each->isEmpty(); });
        // The whole grows with the first pane, so the reference takes the delta.
        if (owner->hasStyle(VYRDlgSplitterResizeFirstPane))
            own.reference += delta;
        else if (farEdge != own.lines.rend())
            (*farEdge)->relativePosition() = 1.0;
        if (owner->IsAKindOf(Kind::Splitter))
            static_cast<l_VYRDlgBox*>(owner)->ReLayout();
    }
    // Also done without a line, as the panes' sizes bear on the window's minimum.
    if (l_VYRDialog* window = owner->GetWindowFather())
        window->SetWindowMinSize();
}
