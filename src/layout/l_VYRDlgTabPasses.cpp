// The solver: a line places itself and its children, and pushes what lies in their way.

#include "core/l_VYRDialog.h"
#include "layout/LayoutDebug.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "layout/l_VYRDlgTab.h"

#include "VYRServices.h"

#include <algorithm>

using layout::traceSolver;

namespace {

int rounded(float value)
{
    return static_cast<int>(value + 0.5f);
}

const char* nameOf(const l_VYRDialog* child)
{
    return child->GetName();
}

} // namespace

// ---- The passes

void l_VYRDlgTab::layoutPass(int& start)
{
    if (getOrientation() == Orientation::Vertical)
        layoutFirstPass(start);
    else
        layoutSecondPass(start);
}

void l_VYRDlgTab::layoutFirstPass(int& start)
{
    if (isEmpty())
        return;
    const int centring = primaryLoop(start);
    movePosition(start + centring - position);
    tracePassStart("layoutFirstPass", start);

    const l_VYRDlgTab* lastTouched = nullptr;
    const l_VYRDialog* toucher = nullptr;
    for (Iterator record = records.begin(); record != records.end(); ++record) {
        if (const l_VYRDlgTab* touched = setGeometry(record, Pass::First)) {
            lastTouched = touched;
            toucher = record->child;
        }
    }

    l_VYRDlgTab* next = toucher && spanOf(*toucher, along) == 1 ? manager->getNextTab(lastTouched) : nullptr;
    if (const int distance = next ? next->setPosition(nextComponentPosition) : 0) {
        traceSolver("On a deplace %s en %d\n", next->getName(), nextComponentPosition);
        manager->resetMarks();
        next->detectCollision(distance, nullptr, nullptr);
    }

    start = positionAfter(centring);
    tracePassEnd(start);
}

void l_VYRDlgTab::layoutSecondPass(int& start)
{
    if (isEmpty())
        return;
    const int centring = primaryLoop(start);

    // The vertical lines' children have already pushed this line; only its ratio may take it back.
    const int distance = start - position;
    if (isRelativelyPositionned())
        movePosition(distance);
    else
        setPosition(start);
    if (distance > 0) {
        manager->resetMarks();
        mark();
        detectCollision(distance, nullptr, nullptr);
    }
    position += centring;

    tracePassStart("layoutSecondPass", start);
    for (Iterator record = records.begin(); record != records.end(); ++record)
        setGeometry(record, Pass::Second);
    start = positionAfter(centring);
    tracePassEnd(start);
}

/// Finds the room that the children need across the line. Answers the part of it that lies before the line.
int l_VYRDlgTab::primaryLoop(int& start)
{
    traceSolver("entree primaryLoop position=%d\n", start);
    float after = 0;
    float before = 0;
    for (ComponentInfo& record : records)
        fillComponentInfo(record, after, before);
    maximumSize = static_cast<int>(after + before);

    // A line that needs no room adds no gap.
    if (after == 0 && before == 0 && (ratio < 0 || manager->isPinnedSash(*this)))
        start -= spacing;
    return rounded(before);
}

void l_VYRDlgTab::fillComponentInfo(ComponentInfo& record, float& after, float& before)
{
    const DRECT cell = getCellSize(record.child);
    record.rect.width = cell.width;
    record.rect.height = cell.height;
    traceSolver("primaryLoop : pour %s, x=%d, y=%d, width=%d, height=%d\n", nameOf(record.child), cell.x, cell.y,
                cell.width, cell.height);

    const auto size = static_cast<float>(cell.*across.size);
    switch (record.alignment) {
    case Alignment::TopOrLeft:
        if (spanOf(*record.child, across) == 1)
            after = std::max(after, size);
        break;
    case Alignment::RightOrBottom:
        record.endSize = rounded(size);
        break;
    case Alignment::Center:
        after = std::max(after, size / 2);
        before = std::max(before, size / 2);
        record.centreHalf = rounded(size / 2);
        break;
    }
}

int l_VYRDlgTab::positionAfter(int centring) const
{
    return position + maximumSize - centring + spacing + (sashEnabled && !layout::drawsLines() ? sashGap : 0);
}

void l_VYRDlgTab::tracePassStart(const char* title, int start) const
{
    traceSolver("============= %s =============\n", title);
    traceSolver("%s : layout de %s\n", manager->GetName().CastToCharPtr(), getName());
    traceSolver("position = %d, _position = %d\n", start, position);
    traceSolver("_next_component_position = %d\n", nextComponentPosition);
}

void l_VYRDlgTab::tracePassEnd(int end) const
{
    traceSolver("FIN   : position=%d, _position=%d, _max_size=%d\n", end, position, maximumSize);
    traceSolver("===========================================\n");
}

/// Answers the last perpendicular line that a positioned child touches.
l_VYRDlgTab* l_VYRDlgTab::setGeometry(Iterator record, Pass pass)
{
    traceSolver("-> setGeometry de %s\n", nameOf(record->child));
    if (record->endSize == 0)
        return setObjectPosition(*record, pass);
    setObjectSize(record);
    return nullptr;
}

// ---- Positioning a child that starts at this line or is centred on it

l_VYRDlgTab* l_VYRDlgTab::setObjectPosition(ComponentInfo& record, Pass pass)
{
    l_VYRDlgTab* first = prePositionFirstTab(record, pass);
    DRECT& rect = record.rect;
    rect.*along.start = nextComponentPosition;
    rect.*across.start = position - record.centreHalf + record.offset;
    setCellPosition(record.child, rect.x, rect.y);

    nextComponentPosition += rect.*along.size + spacing;
    traceSolver("  Contrainte de POSITION : x=%d, y=%d\n", rect.x, rect.y);
    traceSolver("  _next_component_position=%d\n", nextComponentPosition);

    l_VYRDlgTab* second = prePositionSecondTab(record, pass);
    return second ? second : first;
}

/// Brings the stacking position and the child's perpendicular first line together: the one behind moves forward.
l_VYRDlgTab* l_VYRDlgTab::prePositionFirstTab(ComponentInfo& record, Pass pass)
{
    l_VYRDlgTab* first = record.child->getFirstTab(along.orientation);
    ComponentInfo* there = first ? first->getComponentInfo(record.child) : nullptr;
    if (!there)
        return first;
    if (pass == Pass::First)
        there->centreHalf = 0;

    const int distance = nextComponentPosition - first->position + there->centreHalf;
    if (distance <= 0) {
        nextComponentPosition -= distance;
        return first;
    }
    first->setPosition(first->position + distance);
    manager->resetMarks();
    first->detectCollision(distance, pass == Pass::First ? record.child : nullptr, nullptr);
    traceSolver("  0-detectCollision apres deplacement de %s   en %d\n", first->getName(), nextComponentPosition);
    return first;
}

/// Pushes the child's perpendicular second line to its far edge, or to where its ratio puts it.
l_VYRDlgTab* l_VYRDlgTab::prePositionSecondTab(ComponentInfo& record, Pass pass)
{
    l_VYRDlgTab* second = record.child->getSecondTab(along.orientation);
    if (!second || (pass == Pass::Second && manager->isLaidOut()))
        return second;

    if (second->relative) {
        if (manager->isAutoResizing() && !second->isRelativelyPositionned())
            return second;
        if (const int wanted = manager->computeRelativePosition(second, second->rank)) {
            nextComponentPosition = wanted + spacing;
            traceSolver("  Apres RESIZE, new_pos de %s = %d\n", second->getName(), wanted);
        }
    }
    if (const int distance = second->setPosition(nextComponentPosition - spacing)) {
        manager->resetMarks();
        second->mark();
        second->detectCollision(distance, record.child, nullptr);
        traceSolver("  2-detectCollision apres deplacement de %s   en %d\n", second->getName(), second->position);
    }
    return second;
}

// ---- Sizing a child that ends at this line

void l_VYRDlgTab::setObjectSize(Iterator record)
{
    searchReference(record);
    l_VYRDialog* child = record->child;
    DRECT& rect = record->rect;
    const int room = position - rect.*across.start;
    traceSolver("  %s : new_size = %d, pos_2 = %d, pos_1 = %d\n", nameOf(child), room, rect.*across.start,
                rect.*along.start);

    const char* stage = manager->isLaidOut() ? "FirstLayoutDone. " : "";
    if (followsChild(room, rect.*across.size)) {
        traceSolver("  %sL'Objet CONTRAINT la tabulation a se deplacer\n", stage);
        const int distance = rect.*across.size - room;
        manager->resetMarks();
        detectCollision(distance, child, nullptr);
        if (!isMarked())
            movePosition(distance);
    } else {
        traceSolver("  %sLa tabulation CONTRAINT l'Objet a modifier sa taille\n", stage);
        rect.*across.size = room;
    }

    traceSolver("  Contrainte de DIMENSION : width=%d, height=%d\n", rect.width, rect.height);
    traceSolver("                            x    =%d, y     =%d\n", rect.x, rect.y);
    setCellSize(child, rect, 1);
}

/// Whether the line moves to the child's far edge, rather than giving the child the room that there is.
bool l_VYRDlgTab::followsChild(int room, int size) const
{
    if (!manager->isLaidOut())
        return room < size;
    if (relative)
        return false;
    // One cell must not pull the line back over the others.
    return room < size || manager->getStyle() != LayoutStyle::Grid;
}

/// Finds where a child starts, across the line and along it, and stores that in its record.
void l_VYRDlgTab::searchReference(Iterator record)
{
    l_VYRDialog* child = record->child;
    DRECT& rect = record->rect;
    const DRECT current = getCellSize(child);
    if (const l_VYRDlgTab* first = child->getFirstTab(getOrientation())) {
        rect.*across.start = first->position;
        rect.*along.start = current.*along.start;
        return;
    }

    l_VYRDialog* anchored = child;
    l_VYRDlgTab* perpendicular = child->getFirstTab(along.orientation);
    if (perpendicular) {
        const ComponentInfo* there = perpendicular->getComponentInfo(child);
        const bool centred = there && there->alignment == Alignment::Center;
        const int start = perpendicular->position - (centred ? rounded(current.*along.size / 2.0f) : 0);
        if (start > 0)
            rect.*along.start = start;
        else if (centred && rect.*along.start == 0)
            rect.*along.start = 1;
    } else if (record != records.begin()) {
        rect.*along.start = along.end(getCellSize(std::prev(record)->child)) + spacing;
        for (Iterator earlier = record; !perpendicular && earlier != records.begin();) {
            anchored = (--earlier)->child;
            perpendicular = anchored->getFirstTab(along.orientation);
        }
    }
    rect.*across.start = perpendicular ? startAfterPredecessors(*perpendicular, anchored, current.*across.start) : 0;
}

/// Where a child starts on a perpendicular line: after its predecessors there, back to one that a line holds in place.
int l_VYRDlgTab::startAfterPredecessors(l_VYRDlgTab& perpendicular, l_VYRDialog* from, int otherwise)
{
    Iterator record = perpendicular.find(from);
    if (record == perpendicular.records.end() || record == perpendicular.records.begin())
        return otherwise;

    int length = 0;
    while (record != perpendicular.records.begin()) {
        --record;
        length += getCellSize(record->child).*across.size + spacing;
        if (const l_VYRDlgTab* holder = record->child->getFirstTab(getOrientation()))
            return holder->position + length;
    }
    if (VYRDevelopmentStage())
        layout::print("%s est le premier objet attache a %s, donc il doit l'etre aussi perpendiculairement\n",
                      nameOf(record->child), perpendicular.getName());
    return manager->origin(getOrientation()) + length;
}

// ---- Propagation

void l_VYRDlgTab::detectCollision(int distance, l_VYRDialog* stop, l_VYRDialog* start)
{
    if (distance == 0)
        return;
    for (Iterator record = start ? find(start) : records.begin(); record != records.end() && record->child != stop;
         ++record) {
        if (l_VYRDlgTab* perpendicular = record->child->getFirstTab(along.orientation))
            perpendicular->transmitOffset(distance, record->child, this);
        else if (record->child->getFirstTab(getOrientation()) == this)
            shift(*record, across, distance);
    }
}

/// Runs a move along this line, from one child on. That child is stretched when the caller is its far edge.
void l_VYRDlgTab::transmitOffset(int distance, l_VYRDialog* from, l_VYRDlgTab* caller)
{
    if (from)
        traceSolver("Transmission d'un decalage = %d le long de la tabulation : %s, a partir du composant : %s\n",
                    distance, getName(), nameOf(from));
    const Iterator first = from ? find(from) : records.begin();
    if (first == records.end())
        return;

    const std::uint64_t propagation = manager->currentPropagation();
    for (Iterator record = first; record != records.end(); ++record) {
        const l_VYRDialog* child = record->child;
        l_VYRDlgTab* nearEdge = child == from ? nullptr : child->getFirstTab(along.orientation);
        l_VYRDlgTab* farEdge = child->getSecondTab(along.orientation);
        if (record->mark != propagation) {
            record->mark = propagation;
            if (child == from && farEdge == caller)
                stretch(*record, distance);
            else
                shift(*record, along, distance);
        }
        if ((nearEdge && !nearEdge->dragAlong(distance)) || (farEdge && !farEdge->dragAlong(distance)))
            return;
    }

    // The record has the position: a child that this layout has not reached yet still lies where the last one left it.
    const ComponentInfo& last = records.back();
    const int end = last.rect.*along.start + getCellSize(last.child).*along.size;
    if (l_VYRDlgTab* next = getNextTab(last.child); next && !next->isMarked() && next->setPosition(end + spacing))
        next->mark();
}

/// Moves the line with a child that lies on it. False for a line that its ratio places: it takes up the move.
bool l_VYRDlgTab::dragAlong(int distance)
{
    if (isMarked())
        return true;
    if (isRelativelyPositionned())
        return false;
    movePosition(distance);
    mark();
    return true;
}

void l_VYRDlgTab::shift(ComponentInfo& record, const layout::Axis& axis, int distance)
{
    DRECT cell = getCellSize(record.child);
    cell.*axis.start += distance;
    record.rect.*axis.start += distance;
    setCellPosition(record.child, cell.x, cell.y);
    traceSolver("On decale : %s en %c=%d\n", nameOf(record.child), axis.startLetter, cell.*axis.start);
}

void l_VYRDlgTab::stretch(ComponentInfo& record, int distance)
{
    DRECT cell = getCellSize(record.child);
    record.rect.*along.size = cell.*along.size += distance;
    setCellSize(record.child, cell, 1);
    traceSolver("On redimensionne : %s en %c=%d\n", nameOf(record.child), along.sizeLetter, cell.*along.size);
}
