// The lines and the selection, which need no widget.

#include "controls/lists/l_VYRDlgSelectorList.h"

#include "controls/lists/Lines.h"
#include "core/l_VYRDlgStatic.h"

#include <unordered_set>

l_VYRDlgSelectorList::l_VYRDlgSelectorList(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                           unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    // Of the given bits, this class adds just this one to the style.
    style |= given & VYRDlgMultiSelection;
}

// ---- Lines

int l_VYRDlgSelectorList::SetLine(const VYRUnicodeString* texts, int count, int index, unsigned long flags)
{
    if (!texts || count < 0)
        return 0;
    VYRDialog* owner = GetAPIObject();
    // A null text becomes eight blanks in ordinary use. While capturing or replaying, and without
    // an owner, it stays as given.
    const bool pads = owner && !owner->IsCapture() && !owner->IsReplay();
    std::vector<Line> added;
    added.reserve(count);
    for (const VYRUnicodeString& text : std::span(texts, count))
        added.push_back({pads && text.IsNull() ? "        " : text});

    // Decided before the lines go in: with 3 lines, index 3 names none yet, but would after the
    // first was appended.
    const bool appends = !lineRules::has(lines, index);
    // Replaced lines take their marks with them, so they are counted out while they still exist.
    // Three texts placed with replacement at index 3 of 4 lines replace one line and insert two.
    for (const Line& replaced : lineRules::replacedBy(lines, count, index, flags))
        selectedCount -= replaced.selected;
    lineRules::place(lines, std::move(added), index, flags);
    invalidate(appends ? AppendedLinesDirty : LinesDirty);
    selectionChanged();
    // Appending 2 lines to 3 returns 5; placing them at index 1 returns 1.
    return appends ? GetLineCount() : index;
}

void l_VYRDlgSelectorList::GetLine(VYRUnicodeString& text, int line) const
{
    const Line* found = lineRules::atOrLast(lines, line);
    text = found ? found->text : "";
}

void l_VYRDlgSelectorList::DelLine(const int* indexes, int count)
{
    if (!indexes || count < 0)
        return;
    // The callback sees a line before it is overwritten or erased, which keeps the count equal to
    // the number of marks.
    lineRules::remove(lines, indexes, count, [this](const Line& line) { selectedCount -= line.selected; });
    SetFirstLine(GetFirstLine());
    invalidate(LinesDirty);
    selectionChanged();
}

void l_VYRDlgSelectorList::Clear()
{
    lines.clear();
    // No marks are left to clear by now; this resets the two counts.
    unselectAll();
    invalidate(LinesDirty);
    SetFirstLine(0);
}

int l_VYRDlgSelectorList::locate(const VYRUnicodeString& text) const
{
    // Finds the first of several equal lines.
    const auto found = std::ranges::find(lines, text, &Line::text);
    return found == lines.end() ? noLine : static_cast<int>(found - lines.begin());
}

// ---- Selection

int l_VYRDlgSelectorList::IsSelect(int line) const
{
    return lineRules::has(lines, line) && lines[line].selected;
}

std::vector<int> l_VYRDlgSelectorList::selectedLines(int max) const
{
    std::vector<int> found;
    for (int line = 0; line < GetLineCount() && std::ssize(found) < std::min(max, selectedCount); ++line)
        if (lines[line].selected)
            found.push_back(line);
    return found;
}

int l_VYRDlgSelectorList::GetSelect(int* indexes, int max) const
{
    if (!indexes)
        return 0;
    std::ranges::copy(selectedLines(max), indexes);
    // Not limited by max, so a caller can tell that its array was too small for the selection.
    return GetSelectCount();
}

int l_VYRDlgSelectorList::GetSelect(VYRUnicodeString* texts, int max) const
{
    if (!texts)
        return 0;
    std::ranges::transform(selectedLines(max), texts, [this](int line) { return lines[line].text; });
    return GetSelectCount();
}

void l_VYRDlgSelectorList::select(int line)
{
    // The exchange yields the old mark, so selecting a line twice counts it once. Stray indexes do
    // nothing.
    if (lineRules::has(lines, line))
        selectedCount += !std::exchange(lines[line].selected, true);
}

void l_VYRDlgSelectorList::unselectAll()
{
    for (Line& line : lines)
        line.selected = false;
    selectedCount = 0;
    replayedCount.reset();
}

void l_VYRDlgSelectorList::selectionChanged()
{
    // A replayed count describes the selection just restored, and must not outlast a change to it.
    replayedCount.reset();
    invalidate(SelectionDirty);
}

void l_VYRDlgSelectorList::ClearSelect()
{
    unselectAll();
    selectionChanged();
}

bool l_VYRDlgSelectorList::beginSelecting(const void* array, int count)
{
    // Refuses before anything is touched, so a failed call keeps the old selection. Without
    // multiple selection exactly one entry is accepted, and it takes the place of the previous
    // line.
    if (!array || (!isMultiple() && count != 1))
        return false;
    if (!isMultiple())
        unselectAll();
    return true;
}

int l_VYRDlgSelectorList::finishSelecting(int notify)
{
    selectionChanged();
    // Comes after the change, so whoever is told finds the new selection in place.
    if (notify)
        Advise(sharedNotification<VYRDlgListSelectNotification>());
    // The count of marked lines, not of entries given: indexes 2, 2 and 99 on five unselected
    // lines return 1.
    return selectedCount;
}

int l_VYRDlgSelectorList::SetSelect(const int* indexes, int count, int notify)
{
    if (!beginSelecting(indexes, count))
        return 0;
    // A negative count is treated as an empty array.
    for (const int line : std::span(indexes, std::max(count, 0)))
        select(line);
    return finishSelecting(notify);
}

int l_VYRDlgSelectorList::SetSelect(const VYRUnicodeString* texts, int count, int notify)
{
    if (!beginSelecting(texts, count))
        return 0;
    // The set holds views that own no characters, so the caller's texts must stay as they are
    // until the loop below is done. It also spares comparing each line with each text.
    std::unordered_set<std::u16string_view> wanted;
    for (const VYRUnicodeString& text : std::span(texts, std::max(count, 0)))
        wanted.insert(text.u16str());
    for (int line = 0; line < GetLineCount(); ++line)
        if (wanted.contains(lines[line].text.u16str()))
            select(line);
    return finishSelecting(notify);
}

void l_VYRDlgSelectorList::selectAllLines()
{
    for (int line = 0; line < GetLineCount(); ++line)
        select(line);
    // One notification stands for the whole change, and it is sent even if nothing was left to
    // select.
    finishSelecting(1);
}
