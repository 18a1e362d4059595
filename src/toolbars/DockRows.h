#pragma once

// The arithmetic of a dock bar's rows. "Along" is x in a horizontal bar and y in a vertical one.

#include "toolbars/Docking.h"

#include <optional>
#include <utility>
#include <vector>

struct RowItem {
    /// What the tool bar asks for, and afterwards what it should ask for next time. A `wantedPlace` of 0 stands for
    /// the first free stretch. Rows are asked for in coordinates in which empty rows still take room.
    int wantedPlace = 0, wantedRow = 0;
    int length = 0, thickness = 0;
    /// Across the bar: where it was last shown, or dropped; afterwards, where it is shown.
    int offset = 0;
    bool dropped = false;

    /// Along the bar; unboundedLength for a tool bar that has no room beside the logo.
    int place = 0;
    /// Beyond is wholly past the end of the bar.
    enum class Fit { Whole, Truncated, Beyond } fit = Fit::Beyond;
    /// The length that is left for a truncated tool bar.
    int room = 0;
};

struct RowRules {
    int length = unboundedLength;
    int separator = 0;
    int leastThickness = 0;
    /// What the logo takes from the end of the first row.
    std::optional<int> logoLength{};
    /// Whether tool bars that overshoot close the gaps before them.
    bool squeezes = true;
    /// The bottom and right bars grow from their last row, the others from their first.
    bool anchoredAtLastRow = false;
};

/// Takes the tool bars in docking order, each at least 1 by 1, and answers the thickness of all rows together.
int packRows(std::vector<RowItem>& items, const RowRules& rules);

/// Unlike the library's sorts it leaves equal entries in an order that stored layouts rely on.
template <class Entry, class Key>
void exchangeSort(std::vector<Entry>& entries, Key key)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t later = i + 1; later < entries.size(); ++later)
            if (key(entries[later]) < key(entries[i]))
                std::swap(entries[i], entries[later]);
}
