// Capture and replay. A selection is recorded by its texts, so it is found again in a list of another order.

#include "controls/multilist/l_VYRDlgMultiList.h"

#include "VYRRecord.h"
#include "controls/lists/ListRecord.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <cstdio>
#include <unordered_map>

namespace {

using Select = VYRDlgListSelectNotification;
using Activate = VYRDlgListActivateNotification;
using ColumnActivate = VYRDlgListColumnActivateNotification;
using CellModify = VYRDlgListCellModifyNotification;
using ContextualLine = VYRDlgListContextualLineNotification;

constexpr const char* className = "VYRDlgMultiList";
// Written as an unsigned short, so restoreColumnActivate can tell a versioned record from an older
// one by the type of its first value.
constexpr unsigned short layoutVersion = 2;
constexpr int mostDumpedLines = 100;

// The selection word: the origin in the top byte, then a byte that is 1 when the low half holds the column.
constexpr int originShift = 24, markShift = 16;

// SaveState and RestoreState share this test, so the same five kinds of notification are written
// and read back.
bool isRecorded(VYRNotification* notification)
{
    return record::is<Select, Activate, ColumnActivate, CellModify, ContextualLine>(notification);
}

/// Finds the first of the lines that agree with a row of texts in the most leading columns.
class LineFinder {
public:
    // Stores a key for every leading part of a line: "a", "b" is entered as "a" and as "a", "b".
    // emplace keeps an existing entry, so the first line with a given beginning wins. A column
    // without a cell for the line adds nothing to the key.
    LineFinder(const MultiListModel& model, const std::vector<int>& columns)
    {
        for (int line = 0; line < model.lineCount(); ++line) {
            std::u16string key;
            for (const int column : columns)
                if (model.column(column).cell(line))
                    firstLines.emplace(extend(key, model.column(column).view(line)), line);
        }
    }

    int find(const std::vector<VYRUnicodeString>& texts) const
    {
        int best = MultiListModel::none;
        std::u16string key;
        for (const VYRUnicodeString& text : texts)
            if (const auto found = firstLines.find(extend(key, text.u16str())); found != firstLines.end())
                best = found->second;
        return best;
    }

private:
    // The closing null character keeps "ab", "c" apart from "a", "bc". The key is changed in
    // place, so successive calls build up the row.
    static std::u16string& extend(std::u16string& key, std::u16string_view text) { return (key += text) += u'\0'; }

    std::unordered_map<std::u16string, int> firstLines;
};

} // namespace

// Writes the style and then a part that depends on the notification. RestoreState and its helpers
// read the values back in this order and with these types, so a change here needs its counterpart
// there.
int l_VYRDlgMultiList::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !isRecorded(notification))
        return VYRRecordResult::NotSaved;

    SaveStyle(stream, IsA(), style);
    if (record::is<Select>(notification)) {
        saveSelection(stream);
    } else if (record::is<Activate>(notification)) {
        // Activation has no data of its own; RestoreState reads this number and drops it.
        stream << 0;
    } else if (record::is<ColumnActivate>(notification)) {
        stream << layoutVersion << selectedColumn << model.sortColumn();
    } else if (record::is<CellModify>(notification)) {
        stream << modified.column << modified.line;
        listRecord::writeText(
            stream, model.hasColumn(modified.column) ? model.column(modified.column).text(modified.line) : "");
    } else {
        stream << layoutVersion << contextual.line + 1 << contextual.column + 1;
    }
    return VYRRecordResult::Done;
}

void l_VYRDlgMultiList::saveSelection(VYRMarshal& stream)
{
    keepEqualColumnSizes();
    // An origin numbered 2 with column 3 gives 0x02010003. A column of -1 fills the low half with
    // 0xFFFF and comes back as -1 through the signed 16-bit cast in restoreSelection.
    const std::uint32_t word = static_cast<std::uint32_t>(static_cast<std::uint8_t>(origin)) << originShift |
                               1 << markShift | static_cast<std::uint16_t>(selectedColumn);
    stream << model.selectedCount() << static_cast<int>(word) << dirtyFlags << _topItemPosition
           << static_cast<int>(_needToSynchronizeTopItems);
    // An empty selection ends the record here, without a column count. restoreSelection looks for
    // texts only when the count is above 0.
    if (model.selectedCount() == 0)
        return;

    const std::vector<int> columns = model.shownColumns();
    // The column count goes first so that the reader knows how many texts make up a line. The
    // texts follow line by line, for the shown columns only.
    stream << static_cast<int>(columns.size());
    for (const int line : model.selectedLines())
        for (const int column : columns)
            listRecord::writeText(stream, model.column(column).text(line));
}

// Puts the recorded state back and then sends the notification again, so that the program reacts
// as it did when recording. A notification of another kind is refused before anything is read from
// the stream.
int l_VYRDlgMultiList::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!isRecorded(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;

    const char* notificationName = record::nameOf(notification);
    traceReplay(className, notificationName);
    if (record::is<Select>(notification))
        restoreSelection(stream, notificationName);
    else if (record::is<Activate>(notification))
        stream.ReadValue<int>();
    else if (record::is<ColumnActivate>(notification))
        restoreColumnActivate(stream);
    else if (record::is<CellModify>(notification))
        restoreCellModify(stream);
    else
        restoreContextualLine(stream);

    // The notification goes out only after the whole record was read; half a state must not set
    // off the program's reaction.
    if (record::wasRead(stream) && Static)
        Advise(Static->notificationNamed(notificationName));
    return VYRRecordResult::Done;
}

void l_VYRDlgMultiList::restoreSelection(VYRMarshal& stream, const char* notificationName)
{
    int count = 0, word = 0, firstLine = 0, synchronize = 0;
    unsigned int flags = 0;
    // A short record leaves the list untouched, since nothing has been assigned yet.
    if ((stream >> count >> word >> flags >> firstLine >> synchronize).Failed())
        return;

    // The recorded flag word takes the place of the letter's, whose work must not be lost.
    applyChanges();
    dirtyFlags = flags;
    // Without the mark the low half is no column, and selectedColumn keeps its value.
    if (static_cast<std::uint8_t>(word >> markShift) == 1)
        selectedColumn = static_cast<std::int16_t>(word);
    origin = static_cast<Origin>(word >> originShift);

    model.clearSelection();
    // The type of the next value tells the layouts apart: an Int is the column count of the newer
    // one, a Text is already the first line of the older one.
    if (count > 0 && stream.NextType() == VYRMarshalType::Int)
        selectRecordedLines(stream, count, notificationName);
    else if (count > 0 && stream.NextType() == VYRMarshalType::Text)
        selectByFirstColumn(stream, count);

    // The list may be shorter than it was when recorded. A first line of 40 becomes 25 if that is
    // the last one possible.
    MoveVerticalScrollbar(std::clamp(firstLine, 0, lastFirstLine()));
    invalidate(Changed::Selection);
    if (origin == Origin::Keyboard)
        applyChanges();

    for (const int line : model.selectedLines())
        record::traceDetail("itemData= %s", model.column(0).text(line).ConvertToChar());
    // The recorded synchronize value is read to keep the stream in step, and it serves this trace
    // only.
    record::traceDetail("_numberOfSelectedItems= %d nbrElt= %d _topItemPosition= %d _needToSynchronizeTopItems= %d",
                        model.selectedCount(), model.lineCount(), _topItemPosition, synchronize);
    record::traceDetail("update= %d updateState=%u", static_cast<int>(origin), dirtyFlags);
}

void l_VYRDlgMultiList::selectRecordedLines(VYRMarshal& stream, int count, const char* notificationName)
{
    const std::vector<int> columns = model.shownColumns();
    const int textCount = stream.ReadValue<int>();
    // A different number of columns is merely reported. The finder compares leading texts, so
    // lines can still be found after a column was added at the end.
    if (textCount != std::ssize(columns))
        std::printf("/REPLAY/ RestoreState WARNING VYRDlgMultiList Command Name %s Notification %s "
                    "StoredVisibleColumnCount= %i ActualVisibleColumnCount=%i\n",
                    name.CastToCharPtr(), notificationName, textCount, static_cast<int>(columns.size()));

    const LineFinder finder(model, columns);
    // With no texts per line there is nothing to tell the lines apart, so one pass reports the
    // failure instead of one for every recorded line.
    for (int recorded = 0; recorded < (textCount > 0 ? count : 1); ++recorded) {
        std::vector<VYRUnicodeString> texts;
        while (std::ssize(texts) < textCount && !stream.Failed())
            texts.push_back(readReplayText(stream));
        if (stream.Failed())
            return;
        if (const int line = finder.find(texts); line != none)
            model.select(line, !readOnly);
        else
            LineNotFoundOnReplay(texts, model.lineCount());
    }

    // The counts differ when a line was not found, when two recorded lines led to the same one, or
    // when a read-only list refused the selection.
    if (model.selectedCount() != count)
        std::printf("/REPLAY/ RestoreState WARNING VYRDlgMultiList Command Name %s Notification %s "
                    "StoredNumberOfSelectedItems= %i ActualNumberOfSelectedItems=%i\n",
                    name.CastToCharPtr(), notificationName, count, model.selectedCount());
    std::fflush(stdout);
}

/// Older records hold only the texts of column 0.
void l_VYRDlgMultiList::selectByFirstColumn(VYRMarshal& stream, int count)
{
    const LineFinder finder(model, {0});
    for (int recorded = 0; recorded < count; ++recorded) {
        const std::vector<VYRUnicodeString> texts{stream.ReadText()};
        if (stream.Failed())
            return;
        // No lines are dumped on a miss here, as the 0 below says; selectRecordedLines passes the
        // full line count.
        if (const int line = finder.find(texts); line != none)
            model.select(line, !readOnly);
        else
            LineNotFoundOnReplay(texts, 0);
    }
}

void l_VYRDlgMultiList::restoreColumnActivate(VYRMarshal& stream)
{
    // Older records hold one number for both.
    const bool versioned = stream.NextType() == VYRMarshalType::UnsignedShort;
    // The version is read to move past it; its value is not compared.
    if (versioned)
        stream.ReadValue<unsigned short>();
    stream >> selectedColumn;
    const int sortColumn = versioned ? stream.ReadValue<int>() : selectedColumn;
    model.setSortColumn(sortColumn);
    record::traceDetail("sorting Column= %d", sortColumn);
}

void l_VYRDlgMultiList::restoreCellModify(VYRMarshal& stream)
{
    // Must come first: cancelling drops text typed but not committed, and it resets modified,
    // which is filled from the record next.
    editorCancel();
    stream >> modified.column >> modified.line;
    const VYRUnicodeString text = readReplayText(stream);
    // The text is stored only if the cell still exists. The place stays in modified either way,
    // for the receiver of the notification that RestoreState sends.
    if (!stream.Failed() && model.hasColumn(modified.column) && model.column(modified.column).cell(modified.line)) {
        model.setText(modified.column, modified.line, text);
        record::traceDetail("row = %d column= %d text = >%s<", modified.line, modified.column, text.ConvertToChar());
    }
    invalidate(Changed::Contents | Changed::Selection);
}

void l_VYRDlgMultiList::restoreContextualLine(VYRMarshal& stream)
{
    const auto version = stream.ReadValue<unsigned short>();
    // Zero and negative numbers both end up as -1, meaning no line. The column follows only in
    // records of the current layout.
    contextual.line = std::max(stream.ReadValue<int>(), 0) - 1;
    if (version == layoutVersion)
        contextual.column = std::max(stream.ReadValue<int>(), 0) - 1;
}

// Every text passes through ChangeReplayString before it is compared with the list or put into a
// cell.
VYRUnicodeString l_VYRDlgMultiList::readReplayText(VYRMarshal& stream) const
{
    VYRUnicodeString text = stream.ReadText();
    ChangeReplayString(text, className, name, 1);
    return text;
}

// Prints the texts that were looked for and up to 100 lines of the list, then reports a mismatch.
// A dumpedLineCount of 0 leaves the contents out.
void l_VYRDlgMultiList::LineNotFoundOnReplay(const std::vector<VYRUnicodeString>& recorded, int dumpedLineCount) const
{
    std::printf("/REPLAY/ RestoreState ERROR : The line selected in the recording step:");
    for (const VYRUnicodeString& text : recorded)
        std::printf("%s|", text.ConvertToChar());
    std::printf("\n/REPLAY/ RestoreState was not found in the list while replaying. Aborting...\n");
    listRecord::printIdentity("MultiList", *this);

    if (dumpedLineCount > mostDumpedLines)
        std::printf("Multilist contents (first 100 lines out of %d) \n", dumpedLineCount);
    else if (dumpedLineCount > 0)
        std::printf("Multilist contents\n");
    for (int line = 0; line < std::min(dumpedLineCount, mostDumpedLines); ++line) {
        std::printf(" Line %d |", line);
        for (const int column : model.shownColumns())
            std::printf("%s|", model.column(column).text(line).ConvertToChar());
        std::printf("\n");
    }
    std::printf("\n");
    // Flushed before the failure is raised, so the report is out even if the process ends there.
    std::fflush(stdout);
    SortieMultiList(record::mismatch);
}

void l_VYRDlgMultiList::SortieMultiList(int rc)
{
    record::fail(rc);
}
