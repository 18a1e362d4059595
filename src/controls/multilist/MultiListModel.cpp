/*
 * Holds the cells of a table, its selected lines and the order in which lines are shown. A column
 * keeps the texts of its cells in one string, and each cell knows its start and length there;
 * replaced texts stay as unused characters until the string is packed. Sorting moves no cells: it
 * fills order, and positions as its inverse. Writes and new sort settings mark the order stale,
 * and sort or adoptOrder brings it up to date.
 */
#include "controls/multilist/MultiListModel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

std::vector<int> storedOrder(int count)
{
    std::vector<int> lines(count);
    std::iota(lines.begin(), lines.end(), 0);
    return lines;
}

/// What is not a number comes before all numbers.
double numberOf(const VYRUnicodeString& text)
{
    double number = 0;
    // NaN compares false with everything and would tie with every number, so it is treated like
    // text that is no number.
    return text.ConvertToNum(&number, "%le") && !std::isnan(number) ? number : -FLT_MAX;
}

/// Merges runs of `width` lines, from the shortest on. Each step checks its own bounds: the sort of the standard
/// library trusts the function to answer alike for the same two lines, and a client's function that does not would
/// lead it outside the lines. Lines that compare equal keep their order.
template <class Less>
void mergeSort(std::vector<int>& lines, Less less)
{
    const std::size_t count = lines.size();
    std::vector<int> merged(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            // Both bounds are cut to the count. With 5 lines and runs of 2, the run at 4 has its
            // middle and end at 5, finds no partner and is copied as it is.
            const std::size_t middle = std::min(start + width, count), end = std::min(start + 2 * width, count);
            std::size_t left = start, right = middle, out = start;
            while (left < middle && right < end)
                merged[out++] = less(lines[right], lines[left]) ? lines[right++] : lines[left++];
            // One of the two runs is used up by now, so one of these copies moves nothing.
            const auto rest = std::copy(lines.begin() + left, lines.begin() + middle, merged.begin() + out);
            std::copy(lines.begin() + right, lines.begin() + end, rest);
        }
        lines.swap(merged);
    }
}

template <class KeyOf, class Less>
std::vector<int> sortedLines(int count, bool ascending, KeyOf keyOf, Less less)
{
    std::vector<decltype(keyOf(0))> keys;
    keys.reserve(count);
    for (int line = 0; line < count; ++line)
        keys.push_back(keyOf(line));
    std::vector<int> lines = storedOrder(count);
    mergeSort(lines, [&](int a, int b) { return ascending ? less(keys[a], keys[b]) : less(keys[b], keys[a]); });
    return lines;
}

template <class Value>
void removeMarked(std::vector<Value>& values, const std::vector<char>& marked)
{
    std::size_t kept = 0;
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index < marked.size() && marked[index])
            continue;
        // Spares a value from being moved onto itself, which could empty it.
        if (kept != index)
            values[kept] = std::move(values[index]);
        ++kept;
    }
    values.resize(kept);
}

} // namespace

const VYRUnicodeString& MultiListModel::placeholder()
{
    static const VYRUnicodeString blanks = "        ";
    return blanks;
}

// A line without a cell gives an empty view. The view points into the column's string, so it must
// not be kept across a write.
std::u16string_view MultiListModel::Column::view(int line) const
{
    return cell(line) ? std::u16string_view(characters).substr(cells[line].start, cells[line].length) : u"";
}

VYRUnicodeString MultiListModel::Column::longestText() const
{
    // Found on demand and kept until changed resets it. The first of several equally long cells
    // wins.
    if (!longestLine)
        longestLine = std::ranges::max_element(cells, {}, &Cell::length) - cells.begin();
    return text(*longestLine);
}

// Appends the text to this column's string, so the cell is of use in this column only.
MultiListModel::Cell MultiListModel::Column::makeCell(const VYRUnicodeString& text, Pixmap icon,
                                                      const VYRDlgCombo* combo)
{
    const auto start = static_cast<std::uint32_t>(characters.size());
    characters += text.u16str();
    return {start, static_cast<std::uint32_t>(text.GetLengthInChar()), icon, combo};
}

void MultiListModel::Column::dropUnusedCharacters()
{
    std::u16string used;
    // The exchange stores the new start and hands over the old one. Cells at 5 with length 3 and
    // at 0 with length 2 end up at 0 and 3.
    for (Cell& each : cells)
        used.append(characters, std::exchange(each.start, used.size()), each.length);
    characters.swap(used);
    unusedCharacters = 0;
}

std::vector<int> MultiListModel::shownColumns() const
{
    std::vector<int> shown = storedOrder(columnCount());
    std::erase_if(shown, [this](int index) { return !columns[index].shown; });
    return shown;
}

void MultiListModel::addColumnsUpTo(int index)
{
    if (index >= columnCount())
        columns.resize(static_cast<std::size_t>(index) + 1);
}

// Another column may now come first, and with it another number of lines, so the selection flags
// are fitted and counted again.
void MultiListModel::reorder(const std::vector<int>& source)
{
    permute(columns, source);
    selected.resize(lineCount());
    recountSelection();
}

void MultiListModel::changed(Column& written)
{
    // Packing copies the whole string, so it waits until more than half is unused: at 100
    // characters, 51 unused ones start it and 50 do not.
    if (written.unusedCharacters > written.characters.size() / 2)
        written.dropUnusedCharacters();
    written.longestLine.reset();
    orderIsStale = true;
}

void MultiListModel::write(int index, std::vector<Cell> written, int line, bool replace)
{
    Column& target = columns[index];
    if (!target.cell(line))
        line = target.size();
    const int count = static_cast<int>(written.size());
    const int replaced = replace ? std::min(count, target.size() - line) : 0;

    for (const Cell& old : std::span(target.cells).subspan(line, replaced))
        target.unusedCharacters += old.length;
    // Selection flags follow the first column. The new ones are false, so the count of selected
    // items stays right.
    if (index == 0)
        selected.insert(selected.begin() + line + replaced, count - replaced, false);
    if (target.cells.empty()) {
        target.cells = std::move(written);
    } else {
        const auto rest = written.begin() + replaced;
        target.cells.insert(std::copy(written.begin(), rest, target.cells.begin() + line), rest, written.end());
    }
    changed(target);
}

void MultiListModel::setText(int index, int line, const VYRUnicodeString& text)
{
    const Cell& old = columns[index].cells[line];
    write(index, {columns[index].makeCell(text, old.icon, old.combo)}, line, true);
}

// Fills the shorter columns up to the longest, and tells whether any needed it. There must be at
// least one column.
bool MultiListModel::pad(const VYRUnicodeString& filler)
{
    const int longest = std::ranges::max_element(columns, {}, &Column::size)->size();
    bool padded = false;
    for (Column& each : columns) {
        if (each.size() < longest) {
            while (each.size() < longest)
                each.cells.push_back(each.makeCell(filler));
            changed(each);
            padded = true;
        }
    }
    selected.resize(longest);
    return padded;
}

void MultiListModel::erase(std::span<const int> lines)
{
    // Marking first makes repeated lines harmless and skips lines that do not exist. It also keeps
    // the given numbers valid, as nothing moves until all are marked.
    std::vector<char> marked(lineCount());
    for (const int line : lines)
        if (hasLine(line))
            marked[line] = true;
    for (Column& each : columns)
        removeMarked(each.cells, marked);
    removeMarked(selected, marked);
    dropSorting();
}

void MultiListModel::clear()
{
    for (Column& each : columns) {
        // A new vector gives the memory back, which clear() would not. The characters go when
        // dropSorting packs the now empty columns.
        each.cells = std::vector<Cell>();
        each.tallestExtent = 0;
    }
    selected.clear();
    dropSorting();
}

// Goes back to the stored order. Since changed runs after setOrder, the order ends up marked stale
// and the next sort still has work to do.
void MultiListModel::dropSorting()
{
    sortedBy = none;
    setOrder(storedOrder(lineCount()));
    for (Column& each : columns) {
        each.direction = Direction::Never;
        each.dropUnusedCharacters();
        changed(each);
    }
    recountSelection();
}

void MultiListModel::setSortColumn(int index)
{
    sortedBy = hasColumn(index) ? index : none;
    orderIsStale = true;
}

void MultiListModel::toggleSort(int index)
{
    setSortColumn(index);
    Direction& direction = columns[index].direction;
    // The first toggle gives ascending, the next descending. A column keeps its direction while
    // another one is sorted.
    direction = direction == Direction::Ascending ? Direction::Descending : Direction::Ascending;
}

void MultiListModel::setSortMethod(int index, VYRDlgLstSortOrder method, VYRDlgMultiList::Comparison compare)
{
    columns[index].method = method;
    columns[index].compare = compare;
    orderIsStale = true;
}

bool MultiListModel::sort()
{
    // Without a sort column the first one stands in, and just its size is used.
    const Column& by = columns[std::max(sortedBy, 0)];
    const int count = by.size();
    const bool ascending = by.direction == Direction::Ascending;

    if (sortedBy == none || count < 2 || by.method < VYRDlgLstSortByText || by.method > VYRDlgLstSortByFunction) {
        setOrder(storedOrder(count));
    } else if (std::ranges::all_of(storedOrder(count), [&](int line) { return by.view(line) == by.view(0); })) {
        // Equal cells give no reason to move lines, so the present order stays. Order 2, 0, 1 with
        // a fourth line becomes 2, 0, 1, 3, and false says that nothing was sorted.
        std::vector<int> lines = order;
        std::erase_if(lines, [count](int line) { return line >= count; });
        for (int line = orderSize(); line < count; ++line)
            lines.push_back(line);
        setOrder(std::move(lines));
        return false;
    } else if (by.method == VYRDlgLstSortByNumber) {
        const auto number = [&](int line) { return numberOf(by.text(line)); };
        setOrder(sortedLines(count, ascending, number, std::less()));
    } else if (const auto compare = by.compare; compare && by.method == VYRDlgLstSortByFunction) {
        const auto copy = [&](int line) { return by.text(line); };
        setOrder(sortedLines(count, ascending, copy, [compare](auto& a, auto& b) { return compare(a, b) < 0; }));
    } else {
        // Compares UTF-16 units, not by locale, so "Z" comes before "a". A column to be sorted by
        // function that has none also ends here.
        const auto view = [&](int line) { return by.view(line); };
        setOrder(sortedLines(count, ascending, view, std::less()));
    }
    return true;
}

void MultiListModel::adoptOrder(const MultiListModel& other)
{
    if (other.sortedBy != none)
        sortedBy = 0;
    setOrder(other.order);
    // A partner that is not sorted must not undo the sorting of this one.
    orderIsStale = other.sortedBy == none && sortedBy != none;
}

// Lines must hold each number from 0 up to its size once, as they index positions. Order 2, 0, 1
// gives positions 1, 2, 0.
void MultiListModel::setOrder(std::vector<int> lines)
{
    order = std::move(lines);
    positions.resize(order.size());
    for (int position = 0; position < orderSize(); ++position)
        positions[order[position]] = position;
    orderIsStale = false;
}

std::vector<int> MultiListModel::selectedLines() const
{
    std::vector<int> lines;
    // The count alone ends this loop, so it must match the flags that are set.
    for (int line = 0; std::ssize(lines) < _numberOfSelectedItems; ++line)
        if (selected[line])
            lines.push_back(line);
    return lines;
}

void MultiListModel::select(int line, bool on)
{
    // A line that already has the wanted state must not be counted twice.
    if (!hasLine(line) || isSelected(line) == on)
        return;
    selected[line] = on;
    _numberOfSelectedItems += on ? 1 : -1;
}

void MultiListModel::clearSelection()
{
    if (std::exchange(_numberOfSelectedItems, 0))
        std::ranges::fill(selected, false);
}

// Needed wherever flags were removed or resized without going through select.
void MultiListModel::recountSelection()
{
    _numberOfSelectedItems = static_cast<int>(std::ranges::count(selected, char{true}));
}
