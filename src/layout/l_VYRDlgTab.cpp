// A line's records, position and access to its children. The passes and the sash have files of their own.

#include "layout/l_VYRDlgTab.h"

#include "core/l_VYRDialog.h"
#include "layout/LayoutDebug.h"
#include "layout/LayoutMatrix.h"
#include "layout/LineWidgets.h"
#include "layout/l_VYRDlgLayoutManager.h"

#include <algorithm>

using layout::traceSolver;

namespace {

// Keeps the children of one line as an ordered list of records, whose order is the stacking order,
// and gives the solver access to the line's position and the children's room. Longer lines also
// have an index from each child to its first live record, which every change to the list must keep
// in step. A record erased during a placement is only retired: searches pass over it until
// dropRetired takes it out. Room is read and written through the matrix cell in a grid, and
// through the child's own rectangle elsewhere.
constexpr int debugSpacing = 6;
constexpr int unlimitedShrink = 2048;
/// Most lines are rows of a few children, for which an index would cost more than it saves.
constexpr std::size_t longestUnindexed = 8;

constexpr char dottedRule[] = "...............................................\n";
constexpr char dashedRule[] = "-----------------------------------------------\n";

} // namespace

// The manager must not be null, as its origin is asked for here. Fields are initialised in the
// order of their declaration, and nextComponentPosition needs manager and along before it.
l_VYRDlgTab::l_VYRDlgTab(int number, l_VYRDlgLayoutManager* manager, Orientation orientation)
    : number(number), name(layout::axisOf(orientation).linePrefix + std::to_string(number)), manager(manager),
      across(layout::axisOf(orientation)), along(across.other()), spacing(layout::drawsLines() ? debugSpacing : 0),
      nextComponentPosition(manager->origin(along.orientation))
{
}

// Defined here because the header only declares LineWidgets, and unique_ptr needs the complete
// type to destroy it.
l_VYRDlgTab::~l_VYRDlgTab() = default;

// Answers the first live record, or the end. An index that erase has emptied counts as none, and
// the line is scanned again.
l_VYRDlgTab::Iterator l_VYRDlgTab::find(const l_VYRDialog* child)
{
    if (!indexed())
        return scan(child);
    const auto found = firstRecords->find(child);
    return found == firstRecords->end() ? records.end() : found->second;
}

l_VYRDlgTab::Iterator l_VYRDlgTab::scan(const l_VYRDialog* child)
{
    return std::ranges::find_if(
        records, [child](const ComponentInfo& record) { return record.child == child && !record.retired; });
}

int l_VYRDlgTab::isMember(const l_VYRDialog* child)
{
    return find(child) != records.end();
}

void l_VYRDlgTab::addToIndex(Iterator record)
{
    // The ninth record brings the index into being. Once built it stays in use while it has
    // entries, even if the line gets shorter.
    if (indexed()) {
        // try_emplace leaves an existing entry alone, which is right for a record appended behind
        // the child's first one.
        firstRecords->try_emplace(record->child, record);
    } else if (records.size() > longestUnindexed) {
        if (!firstRecords)
            firstRecords = std::make_unique<std::unordered_map<const l_VYRDialog*, Iterator>>();
        for (record = records.begin(); record != records.end(); ++record)
            if (!record->retired)
                firstRecords->try_emplace(record->child, record);
    }
}

/// After records were moved or removed. Only a line that holds some child twice has to be searched.
void l_VYRDlgTab::reindex(const l_VYRDialog* child)
{
    // With as many entries as records, no child has a second record that could now come first.
    if (!indexed() || records.size() == firstRecords->size())
        return;
    // Assignment replaces the entry, unlike try_emplace, because a moved record may now stand
    // before the indexed one.
    if (const Iterator first = scan(child); first != records.end())
        (*firstRecords)[child] = first;
}

void l_VYRDlgTab::add(l_VYRDialog* child, Alignment alignment, int offset)
{
    const ComponentInfo record{.child = child, .alignment = alignment, .offset = offset};
    // The manager may refuse the child, and then nothing changes. It sees a local record, whose
    // address is good for this call only; the list gets a copy.
    if (!manager->addTabbedComponent(&record, this))
        return;
    addToIndex(records.insert(records.end(), record));
    traceSolver("--------------> %s->add <-----------------\n", getName());
    traceRecords(dottedRule);
}

void l_VYRDlgTab::insert(l_VYRDialog* child, l_VYRDialog* reference, Alignment alignment, int offset,
                         InsertionMode mode)
{
    // Looked up before add, so that a reference equal to the child means its earlier record. List
    // iterators outlast the insertion.
    const Iterator anchor = find(reference);
    const int count = getNbComponents();
    add(child, alignment, offset);
    traceSolver("--------------> %s->insert <-----------------\n", getName());
    traceRecords(dottedRule);
    // The count tells whether add was refused. Without an anchor the child stays last.
    if (anchor == records.end() || getNbComponents() == count)
        return;

    // Splicing relinks the node without copying it, so the iterators in the index remain valid.
    records.splice(mode == InsertionMode::After ? std::next(anchor) : anchor, records, std::prev(records.end()));
    reindex(child);
    traceRecords(dashedRule);
}

void l_VYRDlgTab::erase(l_VYRDialog* child, Alignment)
{
    if (!child)
        return;
    if (const Iterator record = find(child); record != records.end()) {
        // The entry goes first, as it holds an iterator to the record about to be removed.
        if (firstRecords)
            firstRecords->erase(child);
        // A pass may be walking this list, and removing the node would leave it with a dangling
        // iterator.
        if (manager->isPlacing()) {
            record->retired = true;
            manager->keepRetired(*child, *this);
        } else {
            records.erase(record);
        }
        // If the child has another record here, that one now becomes its entry.
        reindex(child);
    } else {
        traceAbsent(*child);
    }

    // Done even when no record was found. The child forgets a line only if it is this one, and one
    // call clears one edge at most.
    if (child->getFirstTab(getOrientation()) == this)
        child->setFirstTab(nullptr, getOrientation());
    else if (child->getSecondTab(getOrientation()) == this)
        child->setSecondTab(nullptr, getOrientation());
    traceSolver("--------------> %s->erase() <------------------\n", getName());
    traceRecords(dashedRule);
}

// The new child takes over place, alignment and offset; the other fields of the record start from
// their defaults.
void l_VYRDlgTab::replace(l_VYRDialog* newChild, l_VYRDialog* oldChild)
{
    if (!newChild || !oldChild)
        return;
    const Iterator record = find(oldChild);
    if (record == records.end())
        return traceAbsent(*oldChild);

    if (firstRecords)
        firstRecords->erase(oldChild);
    *record = {.child = newChild, .alignment = record->alignment, .offset = record->offset};
    // If the new child was already on the line, its old entry survives this, and reindex then
    // picks whichever record comes first.
    addToIndex(record);
    reindex(newChild);
    // The old child may have a second record, which needs an entry of its own.
    reindex(oldChild);
    traceSolver("%s est deccroche de %s\n", oldChild->GetName().CastToCharPtr(), getName());
}

// Live records of a child attached anew stay. The index needs no repair, since it never holds
// retired records.
void l_VYRDlgTab::dropRetired(const l_VYRDialog* child)
{
    records.remove_if([child](const ComponentInfo& record) { return record.child == child && record.retired; });
}

void l_VYRDlgTab::traceRecords(const char* closingRule) const
{
    if (!layout::traces())
        return;
    for (int count = 0; const ComponentInfo& record : records)
        traceSolver("%d -> %s\n", count++, record.child->GetName().CastToCharPtr());
    traceSolver("%s", closingRule);
}

void l_VYRDlgTab::traceAbsent(const l_VYRDialog& child) const
{
    traceSolver("%s n'est pas accroche a %s\n", child.GetName().CastToCharPtr(), getName());
}

ComponentInfo* l_VYRDlgTab::getComponentInfo(const l_VYRDialog* child, int, Alignment)
{
    const Iterator record = find(child);
    // List nodes do not move, so the pointer holds until this record is removed.
    return record == records.end() ? nullptr : &*record;
}

ComponentInfo* l_VYRDlgTab::getComponentInfo(int index)
{
    // Counts retired records as well, as getNbComponents does.
    return index >= 0 && index < getNbComponents() ? &*std::next(records.begin(), index) : nullptr;
}

l_VYRDialog* l_VYRDlgTab::getPreviousComponent(const ComponentInfo* record)
{
    // Goes by the child and not by the address of the record, so for a child held twice its first
    // record counts.
    const Iterator own = record ? find(record->child) : records.end();
    return own == records.end() || own == records.begin() ? nullptr : std::prev(own)->child;
}

l_VYRDlgTab* l_VYRDlgTab::getNextTab(const l_VYRDialog* child)
{
    const Iterator own = find(child);
    // A reverse iterator points at the element before its base, so the walk starts with the child
    // itself and goes back to the front. For a child not on the line it starts with the last
    // record.
    for (auto record = std::reverse_iterator(own == records.end() ? own : std::next(own)); record != records.rend();
         ++record) {
        const l_VYRDlgTab* second = record->child->getSecondTab(along.orientation);
        // The second line is the far edge, so it is preferred. The nearest child with a
        // perpendicular line decides.
        if (const l_VYRDlgTab* last = second ? second : record->child->getFirstTab(along.orientation))
            return manager->getNextTab(last);
    }
    return nullptr;
}

int l_VYRDlgTab::setPosition(int value)
{
    const int distance = value - position;
    // From 40, a value of 55 moves the line and answers 15; a value of 30 changes nothing and
    // answers 0.
    if (distance <= 0)
        return 0;
    position = value;
    if (widgets)
        widgets->follow(position, 0);
    traceSolver("Set pour %s, position = %d\n", getName(), position);
    return distance;
}

// Unlike setPosition this also goes backwards, and the widgets move to where the first child
// starts.
void l_VYRDlgTab::movePosition(int distance)
{
    position += distance;
    traceSolver("Move pour %s, position = %d\n", getName(), position);
    if (widgets)
        widgets->follow(position, isEmpty() ? 0 : getCellSize(records.front().child).*along.start);
}

void l_VYRDlgTab::setRelative(int value)
{
    relative = value;
    // Turned on again later, the line counts as new and does not return to its old ratio.
    if (!relative)
        ratio = unplaced;
}

// Ratio and first position survive, for the second layout and the shrink limit build on them.
// Clearing ratioComputed lets the next layout add its share of growth once more.
void l_VYRDlgTab::resetPosition()
{
    position = maximumSize = 0;
    ratioComputed = false;
    nextComponentPosition = manager->origin(along.orientation);
    for (ComponentInfo& record : records)
        record.rect.x = record.rect.y = 0;
    if (widgets)
        widgets->hide();
}

void l_VYRDlgTab::mark()
{
    // A number instead of a flag: once the manager's number changes, old marks lapse without a
    // visit to each line.
    movedIn = manager->currentPropagation();
}

bool l_VYRDlgTab::isMarked() const
{
    return movedIn == manager->currentPropagation();
}

void l_VYRDlgTab::markObjects()
{
    movedIn = 0;
    for (ComponentInfo& record : records)
        record.mark = 0;
}

LayoutCell* l_VYRDlgTab::cellOf(const l_VYRDialog* child) const
{
    // Null outside a grid, which sends the callers to the child's own rectangle. In a grid the
    // matrix must exist.
    return manager->getStyle() == LayoutStyle::Grid ? manager->getMatrix()->GetCell(child) : nullptr;
}

int l_VYRDlgTab::spanOf(const l_VYRDialog& child, const layout::Axis& axis) const
{
    return manager->getStyle() == LayoutStyle::Grid ? child.GetGridConstraints().*axis.span : 1;
}

// Answers a copy; changes have to go through setCellSize or setCellPosition.
DRECT l_VYRDlgTab::getCellSize(l_VYRDialog* child) const
{
    if (LayoutCell* cell = cellOf(child))
        return cell->measuredRect();
    DRECT rect;
    child->GetRectDimensions(&rect);
    return rect;
}

DPOS l_VYRDlgTab::getCellPosition(l_VYRDialog* child) const
{
    const DRECT rect = getCellSize(child);
    return {rect.x, rect.y};
}

// In a grid only the cell changes, and apply has no effect. Note that SetRectDimensions takes the
// height before the width.
void l_VYRDlgTab::setCellSize(l_VYRDialog* child, const DRECT& rect, int apply)
{
    traceSolver("l_VYRDlgTab::setCellSize(%s, %d, %d, %d, %d, %d)\n", child->GetName().CastToCharPtr(), rect.x, rect.y,
                rect.width, rect.height, apply);
    // A cell that lost all its size would no longer count as ending at its line, and never grow again.
    if (LayoutCell* cell = cellOf(child))
        cell->SetRect({rect.x, rect.y, std::max(1, rect.width), std::max(1, rect.height)});
    else
        child->SetRectDimensions(rect.x, rect.y, rect.height, rect.width, apply, 0);
}

void l_VYRDlgTab::setCellPosition(l_VYRDialog* child, int x, int y)
{
    if (LayoutCell* cell = cellOf(child)) {
        // A reference, so the assignments change the cell itself and leave its size alone.
        DRECT& rect = cell->measuredRect();
        rect.x = x;
        rect.y = y;
    } else {
        child->SetRectPosition(x, y, 1, 0);
    }
}

/// A child that keeps its size in a grid would stick out of a smaller cell, over its neighbours.
int l_VYRDlgTab::minimumSize(l_VYRDialog& child) const
{
    DRECT least;
    // Its present size is the least for a child that does not stretch across the line; others may
    // go down to their own minimum.
    if (cellOf(&child) && !across.stretches(child.GetGridConstraints()))
        child.GetRectDimensions(&least);
    else
        child.GetMinRectDimensions(&least.height, &least.width);
    return least.*across.size;
}

int l_VYRDlgTab::spareRoom(l_VYRDialog& child) const
{
    // A child with 120 of room and a minimum of 90 can give up 30. The result is negative once the
    // room is below the minimum.
    return getCellSize(&child).*across.size - minimumSize(child);
}

int l_VYRDlgTab::getMaxShrinkBack() const
{
    // Stands when no child is built. maxShrink also starts from the owner's size, so this value
    // cannot raise its limit.
    int least = unlimitedShrink;
    for (const ComponentInfo& record : records)
        if (record.child->built)
            least = std::min(least, spareRoom(*record.child));
    return least;
}
