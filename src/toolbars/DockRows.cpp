/*
 * Packs tool bars into rows. packRows repeatedly takes the lowest wanted row from the waiting
 * bars, gathers the bars that share it, and has arrangeRow settle their places along it. The
 * helpers work through pointers into the caller's items, so results land there directly. Two
 * coordinates run side by side: wantedRow keeps the gaps between rows, while offset stacks the
 * rows without them.
 */
#include "toolbars/DockRows.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

using Members = std::vector<RowItem*>;

constexpr int newcomerOffset = 2;

struct Row {
    int start = 0, thickness = 0;
};

struct Stretch {
    int start, end;
};

/// Carries the drop's distance from the nearest shown row over to the coordinate which that row asks for.
void snapDropped(std::vector<RowItem>& items)
{
    const auto dropped = std::find_if(items.rbegin(), items.rend(), [](const RowItem& item) { return item.dropped; });
    if (dropped == items.rend())
        return;
    int nearest = 100000;
    for (const RowItem& other : items) {
        const int distance = dropped->offset - other.offset;
        // With a drop at offset 30 and the nearest bar at offset 26 asking for row 52, the drop
        // asks for 56.
        if (&other != &*dropped && std::abs(distance) < nearest) {
            nearest = std::abs(distance);
            dropped->wantedRow = other.wantedRow + distance;
        }
    }
}

/// Tool bars that ask for less than this share the row. The one that began it always does.
int thresholdOf(int wantedStart, int start, int thickness)
{
    // The second term covers thin rows and rows moved up: at least the bar that began the row is
    // below the threshold, so packRows takes one or more bars each time and ends.
    return std::max(start + thickness / 2, wantedStart + 1);
}

Row nextWantedRow(const Members& waiting)
{
    Row row{std::numeric_limits<int>::max(), 0};
    for (const RowItem* item : waiting)
        if (item->wantedRow <= row.start)
            row = {item->wantedRow, item->thickness};
    // A thicker row has a higher threshold and may admit further bars, so this repeats until the
    // thickness settles. Bars at 0 and 8 with thicknesses 20 and 40 give 40, which raises the
    // threshold from 10 to 20.
    for (int before = 0; before != row.thickness;) {
        before = row.thickness;
        for (const RowItem* item : waiting)
            if (item->wantedRow < thresholdOf(row.start, row.start, before))
                row.thickness = std::max(row.thickness, item->thickness);
    }
    return row;
}

/// Room that was left between two rows is kept in whole row thicknesses.
int startAfter(const Row& previous, const Row& wanted)
{
    const int end = previous.start + previous.thickness;
    const int gap = std::max(wanted.start - end, 0);
    // Rounds to the nearest count, with an exact half going down. For thickness 26, a gap of 34
    // leaves one empty row and a gap of 12 none. The thickness must not be zero.
    const int emptyRows = gap / wanted.thickness + (gap % wanted.thickness > wanted.thickness / 2);
    return end + emptyRows * wanted.thickness;
}

std::vector<Stretch> freeStretches(Members members)
{
    std::ranges::sort(members, {}, &RowItem::place);
    std::vector<Stretch> stretches;
    int start = 0;
    for (const RowItem* item : members) {
        // Bars without a place yet, or put out of sight, take up no room.
        if (item->place <= 0 || item->place >= unboundedLength)
            continue;
        if (item->place > start)
            stretches.push_back({start, item->place});
        start = std::max(start, item->place + item->length);
    }
    stretches.push_back({start, unboundedLength});
    return stretches;
}

void placeNewcomers(const Members& members)
{
    std::vector<Stretch> stretches = freeStretches(members);
    auto stretch = stretches.begin();
    for (RowItem* item : members) {
        // A negative place asks for the beginning of the row, and zero for the first free stretch
        // that is long enough.
        if (item->place < 0)
            item->place = newcomerOffset;
        if (item->place != 0)
            continue;
        // The search goes on from the last stretch used, so newcomers keep their order. In a
        // stretch from 30 to 50, a bar of length 12 gets place 32 and leaves 42 to 50.
        stretch = std::find_if(stretch, stretches.end(), [item](Stretch s) { return s.end - s.start >= item->length; });
        if (stretch != stretches.end())
            item->place = std::exchange(stretch->start, stretch->start + item->length) + newcomerOffset;
    }
}

// Needs the members sorted by place, as each is compared with its predecessor only.
void resolveOverlaps(const Members& members, int limit, int separator)
{
    for (std::size_t i = 1; i < members.size(); ++i) {
        const int end = members[i - 1]->place + members[i - 1]->length;
        if (end <= members[i]->place)
            continue;
        members[i]->place = end;
        // A bar pushed past the limit keeps its old wish, so that it can return there when the row
        // has room.
        if (end + separator <= limit)
            members[i]->wantedPlace = end;
    }
}

// Closes gaps from the end of the row backwards until the bars fit, changing place but not
// wantedPlace. With limit 100 and no separator, bars at 10 and 60 of lengths 40 and 55 exceed it
// by 15: the second moves by 10, then both by 5, to 5 and 45.
void squeeze(const Members& members, int limit, int separator)
{
    const auto endOf = [&](int i) { return i < 0 ? 0 : members[i]->place + members[i]->length + separator; };
    for (int last = static_cast<int>(members.size()) - 1; last >= 0; --last) {
        int excess = endOf(last) - limit;
        for (int first = last; first >= 0 && excess > 0; --first) {
            const int step = std::clamp(members[first]->place - endOf(first - 1), 0, excess);
            for (int i = first; i <= last; ++i)
                members[i]->place -= step;
            excess -= step;
        }
        // No gap is left in front of this bar, so the earlier ones cannot move either.
        if (excess > 0)
            return;
    }
}

void truncate(const Members& members, int limit, int separator)
{
    RowItem* last = nullptr;
    for (RowItem* item : members) {
        item->fit = item->place <= limit ? RowItem::Fit::Whole : RowItem::Fit::Beyond;
        last = item->place <= limit ? item : last;
    }
    // Members are sorted, so only the last one that starts within the limit is tested for being
    // cut off.
    if (last && last->place + last->length - separator >= limit) {
        last->fit = RowItem::Fit::Truncated;
        last->room = limit - last->place;
    }
}

void keepOffLogo(const Members& members, int limit, int separator)
{
    for (RowItem* item : members) {
        if (item->place + separator > limit)
            item->place = unboundedLength;
        else
            item->length = std::min(item->length, limit - item->place);
    }
}

void arrangeRow(Members members, const RowRules& rules, bool isFirst)
{
    const bool besideLogo = isFirst && rules.logoLength;
    const int limit = rules.length - (besideLogo ? *rules.logoLength : 0);
    // The order counts: newcomers need a place before the sort, and overlaps need the sort.
    // keepOffLogo comes last because it shortens lengths by which truncate recognises a bar that
    // is cut off.
    placeNewcomers(members);
    exchangeSort(members, [](const RowItem* item) { return item->place; });
    resolveOverlaps(members, limit, rules.separator);
    if (rules.squeezes)
        squeeze(members, limit, rules.separator);
    truncate(members, limit, rules.separator);
    if (besideLogo)
        keepOffLogo(members, limit, rules.separator);
}

/// What moves a row to the nearest multiple of its thickness.
int alignmentOf(const Row& row)
{
    // The remainder has the sign of the start. For thickness 26, a start of 60 moves by -8 to 52,
    // 70 by 8 to 78, and -20 by -6 to -26.
    const int rest = row.start % row.thickness;
    if (rest < -row.thickness / 2)
        return -row.thickness - rest;
    return rest <= row.thickness / 2 ? -rest : row.thickness - rest;
}

} // namespace

int packRows(std::vector<RowItem>& items, const RowRules& rules)
{
    snapDropped(items);
    Members waiting;
    for (RowItem& item : items) {
        item.place = item.wantedPlace;
        waiting.push_back(&item);
    }

    std::vector<Row> rows;
    int extent = 0;
    while (!waiting.empty()) {
        Row wanted = nextWantedRow(waiting);
        wanted.thickness = std::max(wanted.thickness, rules.leastThickness);
        const Row row{rows.empty() ? wanted.start : startAfter(rows.back(), wanted), wanted.thickness};
        const bool followsGap = !rows.empty() && wanted.start > rows.back().start + rows.back().thickness;
        // After a gap the threshold is measured from where the row really goes. A row pushed down
        // by its predecessor uses the wanted start, so it does not draw in bars meant for the next
        // one.
        const int threshold = thresholdOf(wanted.start, followsGap ? row.start : wanted.start, row.thickness);

        const auto others = std::stable_partition(waiting.begin(), waiting.end(),
                                                  [threshold](RowItem* item) { return item->wantedRow < threshold; });
        const Members members(waiting.begin(), others);
        waiting.erase(waiting.begin(), others);

        arrangeRow(members, rules, rows.empty());
        for (RowItem* item : members) {
            item->wantedRow = row.start;
            item->offset = extent;
        }
        extent += row.thickness;
        rows.push_back(row);
    }

    // Every bar moves by the same amount, which keeps the distances between rows. Without items
    // the body does not run, so the empty rows are not accessed.
    for (RowItem& item : items)
        item.wantedRow += alignmentOf(rules.anchoredAtLastRow ? rows.back() : rows.front());
    return extent;
}
