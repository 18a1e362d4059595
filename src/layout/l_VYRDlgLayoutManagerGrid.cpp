// Grids: claiming cells, turning them into lines, and placing each child in its cell. A track is a column or a row.

#include "core/l_VYRDialog.h"
#include "layout/LayoutDebug.h"
#include "layout/LayoutMatrix.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "layout/l_VYRDlgTab.h"

#include <algorithm>
#include <cstdio>

using enum Orientation;
using layout::Axis;

namespace {

/// Track n lies between the lines 5n and 5n + 1.
constexpr int linesPerTrack = 5;

const char* titleOf(l_VYRDialog& child)
{
    return child.GetTitle().ConvertToChar();
}

int trackCount(const LayoutMatrix& matrix, const Axis& axis)
{
    return axis.pick(matrix.GetColumnCount(), matrix.GetLineCount());
}

/// Visits the cell of every child that holds its top left one, in reading order.
template <class Visit>
void forEachPlacedCell(const LayoutMatrix& matrix, Visit visit)
{
    for (int row = 0; row < matrix.GetLineCount(); ++row) {
        for (int column = 0; column < matrix.GetColumnCount(); ++column) {
            LayoutCell* cell = matrix.GetCell(row, column);
            const VYRDlgGridConstraints* place = cell ? &cell->GetObj()->GetGridConstraints() : nullptr;
            if (place && place->row == row && place->column == column)
                visit(*cell, *place);
        }
    }
}

/// Visits the children that have a cell in a track, each at the first cell that it has there.
template <class Visit>
void forEachChildIn(const LayoutMatrix& matrix, const Axis& axis, int track, Visit visit)
{
    for (int step = 0; step < trackCount(matrix, axis.other()); ++step) {
        const LayoutCell* cell = matrix.GetCell(axis.pick(step, track), axis.pick(track, step));
        if (cell && cell->GetObj()->GetGridConstraints().*axis.other().track == step)
            visit(*cell->GetObj(), cell->GetObj()->GetGridConstraints());
    }
}

bool hasChildOfItsOwn(const LayoutMatrix& matrix, const Axis& axis, int track)
{
    for (int step = 0; step < trackCount(matrix, axis.other()); ++step) {
        const LayoutCell* cell = matrix.GetCell(axis.pick(step, track), axis.pick(track, step));
        if (cell && cell->GetObj()->GetGridConstraints().*axis.span == 1)
            return true;
    }
    return false;
}

int lowestCellBottom(const l_VYRDlgTab& bottomLine)
{
    int lowest = 0;
    for (const ComponentInfo& record : bottomLine.components())
        if (l_VYRDlgTab* top = record.child->getFirstTab(Horizontal))
            lowest = std::max(lowest, top->getPosition() + bottomLine.getCellSize(record.child).height);
    return lowest;
}

/// Narrows a cell's rectangle on one axis to the part that the child takes.
void justify(DRECT& room, const DRECT& child, const VYRDlgGridConstraints& place, const Axis& axis)
{
    if (axis.stretches(place))
        return;
    const int slack = room.*axis.size - child.*axis.size;
    if (place.justification & axis.farEdge)
        room.*axis.start += place.justification & axis.nearEdge ? slack / 2 : slack;
    room.*axis.size = child.*axis.size;
}

void placeInCell(LayoutCell& cell, const VYRDlgGridConstraints& place)
{
    l_VYRDialog& child = *cell.GetObj();
    DRECT room = cell.measuredRect();
    // A label finds its cell in the record on its top line.
    if (l_VYRDlgTab* top = child.getFirstTab(Horizontal))
        top->getComponentInfo(&child)->rect = room;
    DRECT current;
    child.GetRectDimensions(&current);
    if (layout::tracesCells())
        layout::print("\n-> %s cell : x = %d, y = %d, w = %d, h = %d\n", titleOf(child), room.x, room.y, room.width,
                      room.height);

    for (const Axis& axis : layout::axes)
        justify(room, current, place, axis);

    if (layout::tracesCells())
        layout::print("%s : x = %d, y = %d, w = %d, h = %d\n", titleOf(child), room.x, room.y, room.width, room.height);
    // SetRectDimensions passes over the position that a new child starts with, and over one beyond X's 16 bits, which
    // a container can still scroll to.
    child.markDirty(Dirty::Position);
    child.SetRectDimensions(room.x, room.y, room.height, room.width, 1, 0);
    if (child.rect.x != room.x || child.rect.y != room.y)
        child.SetRectPosition(room.x, room.y, 1, 0);
}

} // namespace

void l_VYRDlgLayoutManager::setConstraints(l_VYRDialog* child, const VYRDlgGridConstraints& constraints)
{
    if (!accepts(child))
        return;
    if (!matrix)
        matrix = std::make_unique<LayoutMatrix>(constraints.row, constraints.column);
    if (style == LayoutStyle::Grid)
        detach(child);
    else
        matrix->DeleteCell(child);
    keepNewCell(*child);

    for (int column = constraints.column; column < constraints.column + constraints.columnSpan; ++column) {
        for (int row = constraints.row; row < constraints.row + constraints.rowSpan; ++row) {
            if (l_VYRDialog* occupant = matrix->SetCell(child, row, column)) {
                std::fprintf(stderr, "%s can't be attached in (%d,%d)\n", titleOf(*child), constraints.row,
                             constraints.column);
                std::fprintf(stderr, "%s lies at this location\n", titleOf(*occupant));
            }
        }
    }

    if (laidOut && style == LayoutStyle::Grid) {
        gridChanged = true;
        owner->invalidate(Dirty::Layout);
    }
}

void l_VYRDlgLayoutManager::convertGridToTab()
{
    if (!matrix)
        return;
    removeAllLines();
    laidOut = gridChanged = false;
    for (const Axis& axis : layout::axes) {
        direction(axis.orientation).reference = 0;
        for (int track = 0; track < trackCount(*matrix, axis); ++track)
            attachTrack(axis, track);
    }
}

void l_VYRDlgLayoutManager::attachTrack(const Axis& axis, int track)
{
    l_VYRDlgList starting;
    l_VYRDlgList ending;
    forEachChildIn(*matrix, axis, track, [&](l_VYRDialog& child, const VYRDlgGridConstraints& place) {
        if (place.*axis.track == track)
            starting.insertTail(&child);
        if (axis.lastTrack(place) == track)
            ending.insertTail(&child);
    });

    const auto attach = [&](int line, VYRDlgAttachment kind, const l_VYRDlgList& children) {
        if (layout::traces())
            for (l_VYRDialog* child : children.of<l_VYRDialog>())
                layout::print(axis.orientation == Vertical ? "vert_%d => %s\n" : "hori_%d => %s\n", line,
                              titleOf(*child));
        owner->SetAttachment(axis.orientation, line, kind, children);
    };
    attach(linesPerTrack * track, VYRDlgAttachTopOrLeft, starting);
    attach(linesPerTrack * track + 1,
           isResizable(axis.orientation, track) ? VYRDlgAttachRightOrBottomRelative : VYRDlgAttachRightOrBottom,
           ending);
}

/// Lays the changed grid out from the beginning. The size stays, for the owner compares it with the requested one.
void l_VYRDlgLayoutManager::rebuildGrid()
{
    int width = 0;
    int height = 0;
    getSize(width, height);
    Layout();
    adoptRequestedSize(width, height);
}

bool l_VYRDlgLayoutManager::isResizable(Orientation orientation, int track) const
{
    return orientation == Vertical ? matrix->IsColumnResizable(track) : matrix->IsRowResizable(track);
}

/// Only the tracks before the last one count.
bool l_VYRDlgLayoutManager::spansResizableTrack(const VYRDlgGridConstraints& place, const Axis& axis) const
{
    for (int track = place.*axis.track; track < axis.lastTrack(place); ++track)
        if (isResizable(axis.orientation, track))
            return true;
    return false;
}

/// A cell that spans a resizable track has to follow it. Its former size would instead push its last track.
void l_VYRDlgLayoutManager::relaxSpans()
{
    forEachPlacedCell(*matrix, [this](LayoutCell& cell, const VYRDlgGridConstraints& place) {
        for (const Axis& axis : layout::axes) {
            if (!spansResizableTrack(place, axis))
                continue;
            DRECT& rect = cell.measuredRect();
            const bool lastTrackHoldsItself = hasChildOfItsOwn(*matrix, axis, axis.lastTrack(place));
            rect.*axis.size = lastTrackHoldsItself ? 1 : cell.naturalRect().*axis.size;
        }
    });
}

/// Cuts down what each relative line may give up: a child that spans several of them loses the share of each.
int l_VYRDlgLayoutManager::shareThatSpansAllow(const Axis& axis, int share) const
{
    forEachPlacedCell(*matrix, [&](LayoutCell& cell, const VYRDlgGridConstraints& place) {
        l_VYRDialog& child = *cell.GetObj();
        const l_VYRDlgTab* farEdge = child.getSecondTab(axis.orientation);
        if (place.*axis.span == 1 || !child.built || !farEdge)
            return;
        int crossed = 0;
        for (const l_VYRDlgTab* line = child.getFirstTab(axis.orientation);
             line && line->getNumber() <= farEdge->getNumber(); line = getNextTab(line))
            crossed += line->isRelative() && !line->isEmpty();
        if (crossed > 0)
            share = std::min(share, std::max(0, farEdge->spareRoom(child)) / crossed);
    });
    return share;
}

/// Puts the rows' lines in place before the columns are laid out. Left to themselves, the columns would push all later
/// rows for each taller cell, in quadratic time, and too far wherever a column has empty cells.
void l_VYRDlgLayoutManager::stackRows()
{
    int position = origin(Horizontal);
    for (const auto& line : direction(Horizontal).lines) {
        if (line->isEmpty())
            continue;
        if (!line->isRightOrBottom()) {
            line->setPosition(position);
            continue;
        }
        const int wanted = line->isRelative() ? computeRelativePosition(line.get(), line->relativeIndex()) : 0;
        line->setPosition(std::max(position, wanted > 0 ? wanted : lowestCellBottom(*line)));
        position = line->getPosition() + line->getSpacing();
    }
}

void l_VYRDlgLayoutManager::placeGridChildren()
{
    forEachPlacedCell(*matrix, placeInCell);
}
