#pragma once

#include "layout/LayoutCell.h"

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

/// Which child occupies which cell of a grid, and which rows and columns follow the owner's size. Lines are rows.
class LayoutMatrix {
public:
    LayoutMatrix(int lines, int columns);

    /// A matrix without columns has no lines, so setting the line count gives it a first column.
    void SetLineCount(int count);
    int GetLineCount() const { return columns.empty() ? 0 : static_cast<int>(columns.front().size()); }
    void SetColumnCount(int count);
    int GetColumnCount() const { return static_cast<int>(columns.size()); }

    /// Claims a cell, growing the matrix to hold it. Answers the occupant of a cell that is taken, else null.
    /// A negative line or column claims nothing.
    l_VYRDialog* SetCell(l_VYRDialog* child, int line, int column);
    /// Null for an empty cell and outside the matrix.
    LayoutCell* GetCell(int line, int column) const;
    /// The child's first cell, reading line by line; null when it has none. Takes constant time.
    LayoutCell* GetCell(const l_VYRDialog* child) const;
    /// Frees all the cells of a child.
    void DeleteCell(const l_VYRDialog* child);

    void SetCellGeometry(const DRECT& rect, int line, int column);
    void SetCellGeometry(const DRECT& rect, const l_VYRDialog* child);

    void SetColumnResizable(int column, int resizable);
    void SetRowResizable(int row, int resizable);
    int IsColumnResizable(int column) const { return resizableColumns.contains(column); }
    int IsRowResizable(int row) const { return resizableRows.contains(row); }

    /// Prints the grid on standard output, its children numbered in reading order.
    void Dump() const;

private:
    struct Place {
        int line;
        int column;

        auto operator<=>(const Place&) const = default;
    };

    void forgetPlacesOutside();

    std::vector<std::vector<std::unique_ptr<LayoutCell>>> columns;
    /// The cells of one child, the first in reading order at the front, and that first cell, which every pass of the
    /// layout looks up.
    struct Claim {
        std::vector<Place> places;
        LayoutCell* first = nullptr;
    };
    /// No claim is empty.
    std::unordered_map<const l_VYRDialog*, Claim> claims;
    std::set<int> resizableColumns;
    std::set<int> resizableRows;
};
