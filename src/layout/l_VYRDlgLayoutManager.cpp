// The lines and the attachments. The passes, the grid and the minimum size have files of their own.

#include "layout/l_VYRDlgLayoutManager.h"

#include "core/l_VYRDialog.h"
#include "layout/LayoutDebug.h"
#include "layout/LayoutMatrix.h"
#include "layout/l_VYRDlgTab.h"

#include <algorithm>
#include <utility>

using enum Alignment;
using enum Orientation;

namespace {

// With the initial origin of 1, drawing the lines moves the start of the layout to 6.
constexpr int debugMargin = 5;

int withDebugMargin(int origin)
{
    return layout::drawsLines() ? origin + debugMargin : origin;
}

// A null line is allowed and answers false, as does a line without a record of the child.
// addFarEdge relies on this, since a child may have no second line yet.
bool holdsAs(l_VYRDlgTab* line, const l_VYRDialog& child, Alignment alignment)
{
    const ComponentInfo* record = line ? line->getComponentInfo(&child) : nullptr;
    return record && record->alignment == alignment;
}

// Prints and nothing more: the callers carry on and attach the child in spite of the conflict.
void reportConflict(const char* conflict, const l_VYRDialog& child, const l_VYRDlgTab& first, const l_VYRDlgTab* second)
{
    layout::print("%s\n", conflict);
    layout::print("Component name = %s\n", child.GetName().CastToCharPtr());
    layout::print("First tab name = %s\n", first.getName());
    if (second)
        layout::print("Secnd tab name = %s\n", second->getName());
}

/// The first child decides whether a line holds far edges.
void settleSideOfLine(l_VYRDlgTab& line, const ComponentInfo& record)
{
    const bool farEdge = record.alignment == RightOrBottom;
    if (line.isEmpty()) {
        // The mark is set but not cleared here, so an empty line that already counts as a far one
        // stays so whatever its next child asks for.
        line.isRightOrBottom() |= farEdge;
    } else if (line.isRightOrBottom() != farEdge) {
        layout::print("Can't use the same Tab with TopOrLeft && RightOrBottom attachment\n");
        layout::print("Current component name = %s\n", record.child->GetName().CastToCharPtr());
        layout::print("tab name               = %s\n", line.getName());
    }
}

void addNearEdge(l_VYRDialog& child, l_VYRDlgTab& line, l_VYRDlgTab& first)
{
    if (holdsAs(&first, child, TopOrLeft))
        reportConflict("Can't set 2 Tabs on the same component with the same alignment : TopOrLeft", child, line,
                       &first);
    else if (holdsAs(&first, child, Center))
        reportConflict("Can't cummulate 2 Tabs on the same component with TopOrLeft & Center alignments", child, line,
                       &first);
    child.setSecondTab(&first, line.getOrientation());
    child.setFirstTab(&line, line.getOrientation());
}

void addFarEdge(l_VYRDialog& child, l_VYRDlgTab& line, l_VYRDlgTab& first)
{
    // Read before the new line overwrites it below, so that the conflict check and its message
    // refer to the line that the child had until now.
    l_VYRDlgTab* second = child.getSecondTab(line.getOrientation());
    if (holdsAs(&first, child, Center))
        reportConflict("Can't cummulate 2 Tabs on the same component with Center & RightOrBottom alignments", child,
                       line, &first);
    if (holdsAs(&first, child, RightOrBottom) || holdsAs(second, child, RightOrBottom))
        reportConflict("Can't set 2 Tabs on the same component with the same alignment : RightOrBottom", child, first,
                       second);
    child.setSecondTab(&line, line.getOrientation());
}

// Neither of the child's two line pointers changes in this case. The line is remembered in
// attachments all the same, which is how its record is found when the child leaves.
void reportSecondCentre(const l_VYRDialog& child, const l_VYRDlgTab& line, l_VYRDlgTab& first)
{
    reportConflict(holdsAs(&first, child, Center)
                       ? "Can't set 2 Tabs on the same component with the same alignment : Center"
                       : "Can't set 2 Tabs on the same component with the alignment : Center & anyone else",
                   child, line, &first);
}

// Clears the child's own pointers and nothing else. The records on the lines have to be erased
// separately, as eraseRecords does, or destroyed with the lines, as in removeAllLines.
void forgetLines(l_VYRDialog& child)
{
    for (const Orientation orientation : {Vertical, Horizontal}) {
        child.setFirstTab(nullptr, orientation);
        child.setSecondTab(nullptr, orientation);
    }
}

} // namespace

// The vertical direction has to come first, because direction() maps Vertical to index 0 and any
// other orientation to index 1.
l_VYRDlgLayoutManager::l_VYRDlgLayoutManager(l_VYRDialog* owner, const VYRString& name)
    : owner(owner), name(name), directions{{layout::axisOf(Vertical)}, {layout::axisOf(Horizontal)}}
{
    initX(1);
    initY(1);
    if (owner->hasStyle(VYRDlgGridLayout)) {
        style = LayoutStyle::Grid;
        matrix = std::make_unique<LayoutMatrix>(0, 0);
    }
}

// Defined here because the header only declares LayoutMatrix and l_VYRDlgTab, and unique_ptr needs
// the complete types to delete them.
l_VYRDlgLayoutManager::~l_VYRDlgLayoutManager() = default;

// Holds one letter until the outermost placement ends, with the clean-up still due for it then.
// The owner's entry has a null child, so a search for a real child cannot match it.
struct l_VYRDlgLayoutManager::Kept {
    Kept(l_VYRDialog* child, l_VYRDialog& letter) : child(child), alive(letter) {}

    l_VYRDialog* child; ///< Null for the owner.
    l_VYRDialog::KeepAlive alive;
    std::vector<l_VYRDlgTab*> lines{}; ///< Those that hold the records erased meanwhile.
    bool dropsCell = false;            ///< The child left a cell, and has not been given another since.
};

l_VYRDlgLayoutManager::Placement::Placement(l_VYRDlgLayoutManager& manager) : manager(manager)
{
    // Placements nest, and only the outermost one, which finds the count at 0, adds the owner's
    // entry.
    if (manager.placements++ == 0)
        manager.keptLetters.push_back(std::make_unique<Kept>(nullptr, *manager.owner));
}

l_VYRDlgLayoutManager::Placement::~Placement()
{
    if (--manager.placements > 0)
        return;
    // The letters are released only once every child that left is off the lines.
    const auto letters = std::exchange(manager.keptLetters, {});
    // The list was moved out first, so the manager's own is empty by now. The local one is
    // destroyed at the end of the destructor, after the last use of the manager, which must not be
    // touched once the owner's letter has been let go.
    for (const auto& each : letters)
        if (each->child)
            manager.dropRetired(*each);
}

Widget l_VYRDlgLayoutManager::GetBaseWidget() const
{
    return owner->GetBaseWidget(0);
}

// Vertical lines follow one another along x, so x is the origin of the vertical direction. Lines
// already placed are not moved here.
void l_VYRDlgLayoutManager::initX(int x)
{
    direction(Vertical).origin = withDebugMargin(x);
}

void l_VYRDlgLayoutManager::initY(int y)
{
    direction(Horizontal).origin = withDebugMargin(y);
}

void l_VYRDlgLayoutManager::GetRectPosition(int* x, int* y) const
{
    // If either pointer is null, neither value is written.
    if (!x || !y)
        return;
    *x = origin(Vertical);
    *y = origin(Horizontal);
}

std::size_t l_VYRDlgLayoutManager::Direction::lowerBound(int number) const
{
    return std::ranges::lower_bound(lines, number, {}, &l_VYRDlgTab::getNumber) - lines.begin();
}

l_VYRDlgTab* l_VYRDlgLayoutManager::GetTab(int number, Orientation orientation)
{
    const Direction& found = direction(orientation);
    const std::size_t index = found.lowerBound(number);
    if (index < found.lines.size() && found.lines[index]->getNumber() == number)
        return found.lines[index].get();

    l_VYRDlgTab* line = AddDialog(std::make_unique<l_VYRDlgTab>(number, this, orientation));
    if (layout::traces())
        traceLines(found);
    return line;
}

// Insertion moves the unique_ptrs and not the lines themselves, so the raw pointers kept by
// children and in attachments stay valid.
l_VYRDlgTab* l_VYRDlgLayoutManager::AddDialog(std::unique_ptr<l_VYRDlgTab> line)
{
    Direction& target = direction(line->getOrientation());
    const auto place = target.lines.begin() + target.lowerBound(line->getNumber());
    return target.lines.insert(place, std::move(line))->get();
}

void l_VYRDlgLayoutManager::traceLines(const Direction& direction) const
{
    layout::print("--------------> %s->GetTab <-----------------\n", name.CastToCharPtr());
    for (int index = 0; const auto& line : direction.lines)
        layout::print("%d:%d -> %s\n", index++, line->getNumber(), line->getName());
    layout::print("...............................................\n");
}

int l_VYRDlgLayoutManager::GetTabIndex(l_VYRDialog* child, Alignment alignment, Orientation orientation) const
{
    // The map compares addresses alone, so a null or unknown child gets -1 without being
    // dereferenced.
    if (!attachments.contains(child))
        return -1;
    // Center is looked up on the first line, like TopOrLeft. A child attached by its far edge
    // alone has just a second line, so asking for its near edge gives -1.
    const l_VYRDlgTab* line =
        alignment == RightOrBottom ? child->getSecondTab(orientation) : child->getFirstTab(orientation);
    return line ? line->getNumber() : -1;
}

int l_VYRDlgLayoutManager::getNbTabs(Orientation orientation) const
{
    return static_cast<int>(direction(orientation).lines.size());
}

l_VYRDlgTab* l_VYRDlgLayoutManager::currentVerticalTab() const
{
    return getNbTabs(Vertical) ? direction(Vertical).lines.back().get() : nullptr;
}

l_VYRDlgTab* l_VYRDlgLayoutManager::currentHorizontalTab() const
{
    return getNbTabs(Horizontal) ? direction(Horizontal).lines.back().get() : nullptr;
}

l_VYRDlgTab* l_VYRDlgLayoutManager::getNextTab(const l_VYRDlgTab* line) const
{
    if (!line)
        return nullptr;
    const Direction& found = direction(line->getOrientation());
    const std::size_t index = found.lowerBound(line->getNumber() + 1);
    return index < found.lines.size() ? found.lines[index].get() : nullptr;
}

/// A dying letter tells its father's manager alone, so no other may keep a record of it.
bool l_VYRDlgLayoutManager::accepts(const l_VYRDialog* child) const
{
    return child && child->father == owner && !child->destroyed;
}

void l_VYRDlgLayoutManager::rememberAttachment(l_VYRDialog* child, l_VYRDlgTab* line)
{
    auto& lines = attachments[child];
    lines.reserve(4);
    // A line is listed once, even if it holds several records of the child. That is why
    // eraseRecords repeats the erasure for each line.
    if (std::ranges::find(lines, line) == lines.end())
        lines.push_back(line);
}

int l_VYRDlgLayoutManager::addTabbedComponent(const ComponentInfo* info, l_VYRDlgTab* line)
{
    if (!info || !line || !accepts(info->child))
        return 0;
    l_VYRDialog& child = *info->child;
    const Orientation orientation = line->getOrientation();
    rememberAttachment(&child, line);
    settleSideOfLine(*line, *info);

    l_VYRDlgTab* first = child.getFirstTab(orientation);
    if (!first && info->alignment == RightOrBottom && !child.getSecondTab(orientation))
        child.setSecondTab(line, orientation);
    else if (!first)
        child.setFirstTab(line, orientation);
    else if (info->alignment == TopOrLeft)
        addNearEdge(child, *line, *first);
    else if (info->alignment == RightOrBottom)
        addFarEdge(child, *line, *first);
    else
        reportSecondCentre(child, *line, *first);
    return 1;
}

void l_VYRDlgLayoutManager::replace(l_VYRDialog* newChild, l_VYRDialog* oldChild)
{
    if (!accepts(newChild) || !accepts(oldChild) || newChild == oldChild)
        return;
    // Moves one of the four possible lines from the old child to the new one: the record on the
    // line, the entry in attachments and the pointers of both children. A side that the old child
    // does not use leaves the new child's as it is.
    const auto handOver = [&](auto getLine, auto setLine, Orientation orientation) {
        l_VYRDlgTab* line = (oldChild->*getLine)(orientation);
        if (!line)
            return;
        line->replace(newChild, oldChild);
        rememberAttachment(newChild, line);
        (oldChild->*setLine)(nullptr, orientation);
        (newChild->*setLine)(line, orientation);
    };
    for (const Orientation orientation : {Vertical, Horizontal}) {
        handOver(&l_VYRDialog::getFirstTab, &l_VYRDialog::setFirstTab, orientation);
        handOver(&l_VYRDialog::getSecondTab, &l_VYRDialog::setSecondTab, orientation);
    }
}

void l_VYRDlgLayoutManager::disconnect(l_VYRDialog* child)
{
    if (!child)
        return;
    // Outside a placement nothing is walking the lines or the grid, so everything can go at once.
    if (placements == 0)
        return detach(child);
    // The grid may be walking the cell. The child is out of it all the same: it may join another owner, or come back
    // here, and be given a cell anew.
    keep(*child).dropsCell |= matrix && matrix->GetCell(child);
    // Comes after keep(), so the letter is already held when its records go. Lines that erase a
    // record during a placement add themselves to that same entry through keepRetired.
    eraseRecords(*child);
}

void l_VYRDlgLayoutManager::detach(l_VYRDialog* child)
{
    if (!child)
        return;
    eraseRecords(*child);
    if (matrix)
        matrix->DeleteCell(child);
}

void l_VYRDlgLayoutManager::eraseRecords(l_VYRDialog& child)
{
    // Extracting takes the entry out of the map while its list stays usable in the loop. A child
    // without an entry is skipped, so a second call does no harm.
    if (const auto entry = attachments.extract(&child)) {
        for (l_VYRDlgTab* line : entry.mapped())
            while (line->isMember(&child))
                line->erase(&child);
        forgetLines(child);
    }
}

void l_VYRDlgLayoutManager::keepRetired(l_VYRDialog& child, l_VYRDlgTab& line)
{
    std::vector<l_VYRDlgTab*>& lines = keep(child).lines;
    if (std::ranges::find(lines, &line) == lines.end())
        lines.push_back(&line);
}

l_VYRDlgLayoutManager::Kept& l_VYRDlgLayoutManager::keep(l_VYRDialog& child)
{
    if (Kept* known = kept(child))
        return *known;
    // Each entry is allocated on its own, so references to it survive growth of the vector. Call
    // this during a placement only, since nothing but the end of the outermost one empties the
    // list.
    return *keptLetters.emplace_back(std::make_unique<Kept>(&child, child));
}

l_VYRDlgLayoutManager::Kept* l_VYRDlgLayoutManager::kept(const l_VYRDialog& child) const
{
    const auto found = std::ranges::find(keptLetters, &child, [](const auto& each) { return each->child; });
    return found == keptLetters.end() ? nullptr : found->get();
}

void l_VYRDlgLayoutManager::dropRetired(const Kept& left)
{
    for (l_VYRDlgTab* line : left.lines)
        line->dropRetired(left.child);
    // The flag is false again if setConstraints gave the child a new cell meanwhile. DeleteCell
    // goes by the child, so it would otherwise remove that new cell.
    if (left.dropsCell && matrix)
        matrix->DeleteCell(left.child);
}

void l_VYRDlgLayoutManager::keepNewCell(const l_VYRDialog& child)
{
    if (Kept* left = kept(child))
        left->dropsCell = false;
}

void l_VYRDlgLayoutManager::removeAllLines()
{
    // The keys of attachments are the only list of attached children here, so their pointers are
    // cleared before the map is.
    for (const auto& [child, lines] : attachments)
        forgetLines(*child);
    attachments.clear();
    // These are raw pointers to lines destroyed just below, and dropRetired would follow them when
    // the placement ends. The entries themselves stay, for they still keep their letters alive.
    for (const auto& each : keptLetters)
        each->lines.clear();
    for (Direction& each : directions)
        each.lines.clear();
}
