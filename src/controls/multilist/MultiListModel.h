#pragma once

#include "VYRDlgMultiList.h"

#include <X11/X.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The cells, the order and the selection of a multi-column list. It knows no widget.
///
/// A line is a stored index, which sorting leaves alone; a position is a place in the order shown.
class MultiListModel {
public:
    struct Cell {
        /// Where the text lies among the characters of its column.
        std::uint32_t start = 0, length = 0;
        /// Belongs to the icon cache.
        Pixmap icon = None;
        /// Only stored, never followed.
        const VYRDlgCombo* combo = nullptr;
    };

    enum class Direction { Never, Ascending, Descending };

    /// What travels with a column when the columns are reordered.
    class Column {
    public:
        int size() const { return static_cast<int>(cells.size()); }
        /// Null where there is none.
        const Cell* cell(int line) const { return line >= 0 && line < size() ? &cells[line] : nullptr; }
        /// Empty where there is no cell. A view lasts until the column changes.
        std::u16string_view view(int line) const;
        VYRUnicodeString text(int line) const { return std::u16string(view(line)); }
        /// The text with the most characters.
        VYRUnicodeString longestText() const;
        /// A cell for the next write into this column.
        Cell makeCell(const VYRUnicodeString& text, Pixmap icon = None, const VYRDlgCombo* combo = nullptr);

        bool shown = true;
        bool hasIcons = false;
        /// The height of the tallest text, where fonts of several heights are mixed; else 0.
        int tallestExtent = 0;

    private:
        friend class MultiListModel;

        void dropUnusedCharacters();

        std::vector<Cell> cells;
        /// All the texts in one block: a string for each cell would make a long list several times slower to fill.
        std::u16string characters;
        std::size_t unusedCharacters = 0;
        mutable std::optional<int> longestLine;
        Direction direction = Direction::Never;
        VYRDlgLstSortOrder method = VYRDlgLstSortByText;
        VYRDlgMultiList::Comparison compare = nullptr;
    };

    static constexpr int none = -1;
    /// Stands for an empty text.
    static const VYRUnicodeString& placeholder();

    // ---- Contents

    int columnCount() const { return static_cast<int>(columns.size()); }
    bool hasColumn(int index) const { return index >= 0 && index < columnCount(); }
    Column& column(int index) { return columns[index]; }
    const Column& column(int index) const { return columns[index]; }
    std::vector<int> shownColumns() const;
    void addColumnsUpTo(int index);
    /// `source[i]` is the column that becomes column i.
    void reorder(const std::vector<int>& source);

    int lineCount() const { return columns.front().size(); }
    bool hasLine(int line) const { return line >= 0 && line < lineCount(); }
    /// Appends when the column has no such line.
    void write(int index, std::vector<Cell> written, int line, bool replace);
    void setText(int index, int line, const VYRUnicodeString& text);
    /// Makes the columns equally long. False when they were.
    bool pad(const VYRUnicodeString& filler);
    /// Both drop the sorting.
    void erase(std::span<const int> lines);
    void clear();

    // ---- Order. Lines that the last sort did not know stand at their own number.

    int lineAt(int position) const { return position >= 0 && position < orderSize() ? order[position] : position; }
    int positionOf(int line) const { return line >= 0 && line < orderSize() ? positions[line] : line; }
    int orderSize() const { return static_cast<int>(order.size()); }
    int sortColumn() const { return sortedBy; }
    void setSortColumn(int index);
    /// Makes a column the sort column, ascending unless it was that already.
    void toggleSort(int index);
    void setSortMethod(int index, VYRDlgLstSortOrder method, VYRDlgMultiList::Comparison compare);
    bool needsSort() const { return orderIsStale; }
    /// False when all the texts are equal, which keeps the order that there was.
    bool sort();
    /// Takes the order of a model with as many lines. It lasts until this one changes.
    void adoptOrder(const MultiListModel& other);

    // ---- Selection, which goes with the cells of column 0

    bool isSelected(int line) const { return hasLine(line) && selected[line]; }
    int selectedCount() const { return _numberOfSelectedItems; }
    /// In increasing order.
    std::vector<int> selectedLines() const;
    /// A line that does not exist is ignored.
    void select(int line, bool on = true);
    void clearSelection();

private:
    void changed(Column& written);
    void setOrder(std::vector<int> lines);
    void dropSorting();
    void recountSelection();

    std::vector<Column> columns = std::vector<Column>(1);

    std::vector<int> order, positions;
    int sortedBy = none;
    bool orderIsStale = false;

    std::vector<char> selected;
    int _numberOfSelectedItems = 0;
};

/// Puts `values[source[i]]` in place i. A short vector is first filled up with defaults.
template <class Value>
void permute(std::vector<Value>& values, const std::vector<int>& source)
{
    if (values.size() < source.size())
        values.resize(source.size());
    std::vector<Value> before(std::make_move_iterator(values.begin()),
                              std::make_move_iterator(values.begin() + source.size()));
    for (std::size_t place = 0; place < source.size(); ++place)
        values[place] = std::move(before[source[place]]);
}
