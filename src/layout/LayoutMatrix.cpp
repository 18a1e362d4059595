/*
 * Stores a grid as columns that own their cells, with an index from each child to the places it
 * holds. SetCell fills both, while DeleteCell and a shrinking count empty both. The index keeps a
 * bare pointer to a cell owned by the columns, so the two must change together.
 */
#include "layout/LayoutMatrix.h"

#include "layout/LayoutDebug.h"

#include <algorithm>
#include <cstdio>

namespace {

void setMember(std::set<int>& numbers, int number, bool member)
{
    if (member)
        numbers.insert(number);
    else
        numbers.erase(number);
}

void printRule(int columns)
{
    for (int column = 0; column < columns; ++column)
        std::fputs("+---", stdout);
    layout::print("+\n");
}

} // namespace

LayoutMatrix::LayoutMatrix(int lines, int columns)
{
    // Lines go first: with 0 columns, setting them last would leave the one column that
    // SetLineCount adds.
    SetLineCount(lines);
    SetColumnCount(columns);
}

void LayoutMatrix::SetLineCount(int count)
{
    const bool shrinks = count < GetLineCount();
    if (columns.empty())
        columns.emplace_back();
    for (auto& column : columns)
        column.resize(std::max(count, 0));
    if (shrinks)
        forgetPlacesOutside();
}

void LayoutMatrix::SetColumnCount(int count)
{
    const bool shrinks = count < GetColumnCount();
    // Read before the resize, because the line count is the length of the first column and is lost
    // when no column remains.
    const int lines = GetLineCount();
    columns.resize(std::max(count, 0));
    for (auto& column : columns)
        column.resize(lines);
    if (shrinks)
        forgetPlacesOutside();
}

void LayoutMatrix::forgetPlacesOutside()
{
    for (auto& [child, claim] : claims) {
        // The resize has already destroyed the cells outside, so a place without a cell is
        // dropped.
        std::erase_if(claim.places, [this](Place place) { return !GetCell(place.line, place.column); });
        if (claim.places.empty())
            continue;
        // The front may have been dropped and the rest is unsorted. With places (0,5), (2,0),
        // (1,0) and a cut to 3 columns, (2,0) moves up front and is swapped with (1,0).
        std::iter_swap(claim.places.begin(), std::ranges::min_element(claim.places));
        claim.first = GetCell(claim.places.front().line, claim.places.front().column);
    }
    std::erase_if(claims, [](const auto& entry) { return entry.second.places.empty(); });
}

l_VYRDialog* LayoutMatrix::SetCell(l_VYRDialog* child, int line, int column)
{
    if (!child || line < 0 || column < 0)
        return nullptr;
    if (line >= GetLineCount())
        SetLineCount(line + 1);
    if (column >= GetColumnCount())
        SetColumnCount(column + 1);

    // A taken cell stays as it is, and its occupant is returned even when that is the same child.
    auto& cell = columns[column][line];
    if (cell)
        return cell->GetObj();
    cell = std::make_unique<LayoutCell>(child);

    Claim& claim = claims[child];
    std::vector<Place>& cells = claim.places;
    cells.push_back({line, column});
    // Only the front is kept in order, by line and then by column; that is enough to find the
    // first cell.
    if (cells.back() < cells.front())
        std::swap(cells.back(), cells.front());
    claim.first = columns[cells.front().column][cells.front().line].get();

    if (layout::dumpsGrid())
        Dump();
    return nullptr;
}

LayoutCell* LayoutMatrix::GetCell(int line, int column) const
{
    const bool inside = line >= 0 && line < GetLineCount() && column >= 0 && column < GetColumnCount();
    return inside ? columns[column][line].get() : nullptr;
}

LayoutCell* LayoutMatrix::GetCell(const l_VYRDialog* child) const
{
    const auto found = claims.find(child);
    return found == claims.end() ? nullptr : found->second.first;
}

void LayoutMatrix::DeleteCell(const l_VYRDialog* child)
{
    // Extracting takes the claim out of the index but keeps its places at hand to free the cells.
    if (const auto entry = claims.extract(child))
        for (const Place place : entry.mapped().places)
            columns[place.column][place.line].reset();
}

void LayoutMatrix::SetCellGeometry(const DRECT& rect, int line, int column)
{
    if (LayoutCell* cell = GetCell(line, column))
        cell->SetRect(rect);
}

void LayoutMatrix::SetCellGeometry(const DRECT& rect, const l_VYRDialog* child)
{
    // Goes to the child's first cell, which stands for its whole span.
    if (LayoutCell* cell = GetCell(child))
        cell->SetRect(rect);
}

void LayoutMatrix::SetColumnResizable(int column, int resizable)
{
    // The number is not checked against the grid, so a column can be marked before it exists, and
    // shrinking keeps the mark.
    setMember(resizableColumns, column, resizable);
}

void LayoutMatrix::SetRowResizable(int row, int resizable)
{
    setMember(resizableRows, row, resizable);
}

void LayoutMatrix::Dump() const
{
    std::unordered_map<const l_VYRDialog*, int> numbers;
    const auto numberOf = [&](const LayoutCell* cell) {
        // The size is taken before the insertion, so the first child gets 1; a known child keeps
        // its number, and 0 marks an empty cell.
        return cell ? numbers.try_emplace(cell->GetObj(), static_cast<int>(numbers.size()) + 1).first->second : 0;
    };

    std::printf("\nline=%d, col=%d\n", GetLineCount(), GetColumnCount());
    printRule(GetColumnCount());
    for (int line = 0; line < GetLineCount(); ++line) {
        for (int column = 0; column < GetColumnCount(); ++column)
            std::printf("|%3d", numberOf(GetCell(line, column)));
        std::fputs("|\n", stdout);
    }
    printRule(GetColumnCount());
}
