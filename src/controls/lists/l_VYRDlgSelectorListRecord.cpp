/*
 * Records what the user did in a selector list and plays it back. SaveState writes the style and
 * then an entry whose form depends on the notification; RestoreState must read that form in the
 * same order. Lines are stored by text with placeholders, and are searched for among the current
 * lines on replay, so their positions may differ between runs. Other notifications go to the base
 * class in both directions. A restored step ends by sending its notification, as the user's action
 * would have.
 */
#include "controls/lists/l_VYRDlgSelectorList.h"

#include "application/SharedState.h"
#include "controls/lists/Lines.h"
#include "controls/lists/ListRecord.h"
#include "core/DragRecord.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <unordered_map>

namespace {

bool isRecordedByList(VYRNotification* notification)
{
    // Saving and restoring both ask this, so a step is read back by the class that wrote it.
    return record::is<VYRDlgListSelectNotification, VYRDlgListActivateNotification, VYRDlgDragButtonNotification>(
        notification);
}

} // namespace

void SortieSelectorList(int rc)
{
    record::fail(rc);
}

int l_VYRDlgSelectorList::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState)
        return VYRRecordResult::NotSaved;
    if (!isRecordedByList(notification))
        return l_VYRDlgControl::SaveState(notification, stream);

    // Stands ahead of the entry for all three notifications.
    SaveStyle(stream, IsA(), style);
    if (const auto* drag = dynamic_cast<VYRDlgDragNotification*>(notification)) {
        if (DragRecord::canWrite(*drag))
            DragRecord::write(stream, *drag);
        // A drag that began outside the lines writes no text; restoreDrag recognises that by
        // finding the end of the entry.
        if (lineRules::has(lines, contextualLine))
            listRecord::writeText(stream, lines[contextualLine].text);
    } else if (record::is<VYRDlgListSelectNotification>(notification)) {
        // The count goes first because the reader uses it to know how many texts follow.
        stream << selectedCount;
        for (const int line : selectedLines(selectedCount))
            listRecord::writeText(stream, lines[line].text);
    } else {
        // An activation needs no data of its own. RestoreState reads this zero and drops it, to
        // stay in step with the stream.
        stream << 0;
    }
    return VYRRecordResult::Done;
}

int l_VYRDlgSelectorList::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!isRecordedByList(notification))
        return l_VYRDlgControl::RestoreState(notification, stream);
    // Without Static there is no table to look up the notification in, so nothing is replayed.
    if (!Static || !beginRestore(stream))
        return VYRRecordResult::Done;

    traceReplay("VYRDlgSelectorList", record::nameOf(notification));
    if (record::is<VYRDlgListSelectNotification>(notification))
        restoreSelection(stream);
    else if (record::is<VYRDlgDragButtonNotification>(notification))
        restoreDrag(stream);
    else
        stream.ReadValue<int>();
    // A step that could not be read is not announced, so nobody reacts to half a selection.
    if (record::wasRead(stream))
        Advise(Static->notificationNamed(record::nameOf(notification)));
    return VYRRecordResult::Done;
}

void l_VYRDlgSelectorList::restoreSelection(VYRMarshal& stream)
{
    const int count = stream.ReadValue<int>();
    record::traceDetail("_numberOfSelectedItems= %d nbrElt= %d", count, GetLineCount());
    // Must come before the marks below, and before replayedCount is set, since it resets both.
    ClearSelect();
    // Built once, so that many recorded texts do not each search all lines. emplace keeps the
    // earliest entry: lines a, b, a map a to 0. The keys are views into the lines, which must not
    // change meanwhile.
    std::unordered_map<std::u16string_view, int> firstLineWith;
    for (int line = 0; line < GetLineCount(); ++line)
        firstLineWith.emplace(lines[line].text.u16str(), line);

    for (int read = 0; read < count; ++read) {
        const VYRUnicodeString recorded = stream.ReadText();
        // Leaves replayedCount unset, as the recorded count was not fully read.
        if (stream.Failed())
            return;
        record::traceDetail("_text= %s", recorded.ConvertToChar());
        // The temporary text lives just long enough for the search; the iterator found does not
        // depend on it.
        if (const auto found = firstLineWith.find(replayedText(recorded).u16str()); found != firstLineWith.end())
            select(found->second);
        else
            failForLine("line selected", recorded);
    }
    // If three texts were recorded and two of them name the same line, two lines are marked but
    // GetSelectCount gives 3, as it did while recording.
    replayedCount = count;
}

/// The entry of a drag that had no line ends before the text.
void l_VYRDlgSelectorList::restoreDrag(VYRMarshal& stream)
{
    // Reads the drag's own data first, in the order in which SaveState wrote it.
    const DragRecord drag(stream, *sharedNotification<VYRDlgDragButtonNotification>());
    if (stream.Failed())
        return;
    drag.trace();
    // Keeps the line of an earlier step from standing in for a drag that has none.
    contextualLine = noLine;
    if (stream.NextType() != VYRMarshalType::End) {
        const VYRUnicodeString recorded = stream.ReadText();
        contextualLine = locate(replayedText(recorded));
        record::traceDetail("_text= %s _contextualLine= %d", recorded.ConvertToChar(), contextualLine);
        if (contextualLine == noLine)
            failForLine("drag line", recorded);
    }
    // Set even if the line was not found, so the drag counts as begun in this list.
    dragStartWidget = list;
}

VYRUnicodeString l_VYRDlgSelectorList::replayedText(VYRUnicodeString recorded) const
{
    // Fills in this run's values for the placeholders, so the text can be compared with the
    // current lines.
    ChangeReplayString(recorded, "VYRDlgSelectorList", name, 1);
    return recorded;
}

void l_VYRDlgSelectorList::failForLine(const char* role, const VYRUnicodeString& recorded) const
{
    // Shows the text as it stands in the recording, before replacement, so that it can be found
    // there.
    listRecord::printMissingLine(role, recorded.ConvertToChar(), "SelectorList", *this);
    SortieSelectorList(record::mismatch);
}
