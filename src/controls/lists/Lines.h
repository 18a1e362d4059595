#pragma once

#include "VYRDlgListConstants.h"

#include <algorithm>
#include <span>
#include <vector>

/// The rules by which combos and lists take and lose lines.
namespace lineRules {

template <class Line>
bool has(const std::vector<Line>& lines, int index)
{
    return index >= 0 && index < std::ssize(lines);
}

/// The line at an index, or else the last one; null when there is none.
template <class Line>
const Line* atOrLast(const std::vector<Line>& lines, int index)
{
    return lines.empty() ? nullptr : &lines[has(lines, index) ? index : lines.size() - 1];
}

/// The lines that `count` new ones would replace.
template <class Line>
std::span<Line> replacedBy(std::vector<Line>& lines, std::size_t count, int index, unsigned long flags)
{
    if (!has(lines, index) || !(flags & VYRDlgReplaceLines))
        return {};
    return std::span(lines).subspan(index, std::min(count, lines.size() - index));
}

/// Inserts or replaces at an index, or appends when it names no line.
template <class Line>
void place(std::vector<Line>& lines, std::vector<Line> added, int index, unsigned long flags)
{
    const std::size_t replaced = replacedBy(lines, added.size(), index, flags).size();
    const auto start = has(lines, index) ? lines.begin() + index : lines.end();
    const auto rest = std::move(added.begin(), added.begin() + replaced, start);
    lines.insert(rest, std::move_iterator(added.begin() + replaced), std::move_iterator(added.end()));
}

/// Removes the lines that the indexes name now, after showing each to `leaving`. Repeated and stray indexes are
/// ignored.
template <class Line, class Visit>
void remove(std::vector<Line>& lines, const int* indexes, int count, Visit leaving)
{
    std::vector<int> doomed;
    std::copy_if(indexes, indexes + (indexes ? std::max(count, 0) : 0), std::back_inserter(doomed),
                 [&lines](int index) { return has(lines, index); });
    if (doomed.empty())
        return;

    const int first = std::ranges::min(doomed);
    std::vector<bool> marked(lines.size() - first);
    for (const int index : doomed)
        marked[index - first] = true;
    std::size_t kept = first;
    for (std::size_t index = first; index < lines.size(); ++index) {
        if (marked[index - first])
            leaving(lines[index]);
        else
            lines[kept++] = std::move(lines[index]);
    }
    lines.erase(lines.begin() + kept, lines.end());
}

} // namespace lineRules
