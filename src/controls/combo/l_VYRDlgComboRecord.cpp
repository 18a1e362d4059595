/*
 * Writes the user's actions on a combo to a record and carries them out again on replay.
 * SaveState() and RestoreState() accept the same four notifications, and what one writes for each,
 * the other must read in the same order and types. A selection is stored by content, not by index,
 * so replay searches the present lines for it and fails if none fits. Replayed entries and choices
 * then go through announceEntry() and choose(), as the user's do, so the program gets its usual
 * notifications.
 */
#include "controls/combo/l_VYRDlgCombo.h"

#include "VYRDlgNotify.h"
#include "controls/lists/ListRecord.h"
#include "controls/values/Printed.h"
#include "core/Envelope.h"
#include "core/Record.h"
#include "windows/l_VYRDlgFile.h"

#include <cstdio>

namespace {

/// How a record names the kind of a line. These are not the numbers of ComboItem::Type.
enum LineKind { TextLine = 1, ColourLine, LineTypeLine, IconLine };

// The table runs parallel to the kinds from ColourLine on: LineTypeLine, 3, reads names[1]. A text
// line, or an unknown number from a record, gives an empty name.
const char* styleNameOf(int kind)
{
    constexpr const char* names[] = {"VYRDlgCmbColor", "VYRDlgCmbLineType", "VYRDlgCmbBitmap"};
    return kind >= ColourLine && kind <= IconLine ? names[kind - ColourLine] : "";
}

bool isRecordedByCombo(VYRNotification* notification)
{
    return record::is<VYRDlgComboModifyNotification, VYRDlgComboSelectNotification, VYRDlgComboDropNotification,
                      VYRDlgComboCloseUpNotification>(notification);
}

} // namespace

// The stream holds the kind, a count, the caption and then the details of that kind. write() and
// read() must change together, and the numbers of LineKind are part of the format.
struct l_VYRDlgCombo::RecordedLine {
    int kind = TextLine;
    VYRUnicodeString text;
    DlgRGB colour;
    ComboItem::Dashes dashes;
    VYRString iconName;

    void write(VYRMarshal& stream) const
    {
        // Counts the values after it: the caption alone, the caption and an icon name, or the
        // caption and three numbers.
        const int valueCount = kind == TextLine ? 1 : kind == IconLine ? 2 : 4;
        (stream << kind << valueCount).WriteText(text);
        if (kind == ColourLine)
            stream << colour.red << colour.green << colour.blue;
        else if (kind == LineTypeLine)
            stream << dashes.mask << dashes.repetition << dashes.weight;
        else if (kind == IconLine)
            stream.Write(iconName, iconName.GetLengthInByte());
    }

    void read(VYRMarshal& stream)
    {
        stream >> kind;
        // The count is read only to get past it; the kind decides what follows.
        stream.ReadValue<int>();
        text = stream.ReadText();
        if (kind == ColourLine)
            stream >> colour.red >> colour.green >> colour.blue;
        else if (kind == LineTypeLine)
            stream >> dashes.mask >> dashes.repetition >> dashes.weight;
        else if (kind == IconLine)
            iconName = stream.ReadText();
    }

    // Not meant for text lines, which would be compared by their dashes. bestMatches() calls it
    // only for palettes whose kind equals the recorded one.
    bool hasDetailsOf(const ComboItem& item) const
    {
        // A record without an icon name accepts every icon, leaving the caption to decide.
        if (kind == IconLine)
            return iconName.IsNull() || iconName == item.iconName;
        return kind == ColourLine ? colour == item.colour : dashes == item.dashes;
    }

    std::string describe(int currentKind) const
    {
        // A caption identifies the line well enough; the details are printed only for a palette
        // line without one.
        if (!text.IsNull() || currentKind == TextLine)
            return text.str();
        if (currentKind == ColourLine)
            return printed(" color red=%i green=%i blue=%i \n", colour.red, colour.green, colour.blue);
        if (currentKind == LineTypeLine)
            return printed(" LineType mask=%i repetition=%i weight=%i \n", dashes.mask, dashes.repetition,
                           dashes.weight);
        return printed(" Icon Name=%s\n", iconName.CastToCharPtr());
    }
};

void SortieCombo(int rc)
{
    record::fail(rc);
}

// If several palette styles are set, colour wins over line type, and line type over bitmap.
int l_VYRDlgCombo::recordedKind() const
{
    if (!isPalette())
        return TextLine;
    return hasStyle(VYRDlgCmbColor) ? ColourLine : hasStyle(VYRDlgCmbLineType) ? LineTypeLine : IconLine;
}

// ---- Capture

int l_VYRDlgCombo::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !isRecordedByCombo(notification))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, IsA(), style);
    if (record::is<VYRDlgComboModifyNotification>(notification)) {
        // Works on a copy, so that the adjustment for the record doesn't reach the field.
        VYRUnicodeString text = fieldText;
        ChangeCaptureString(text);
        // The value is written for text combos too, as restoreEntry() reads both without asking
        // for the style.
        stream.WriteText(text) << fieldValue;
    } else if (record::is<VYRDlgComboSelectNotification>(notification)) {
        saveSelectedLine(stream);
    } else if (record::is<VYRDlgComboDropNotification>(notification)) {
        // A filler that RestoreState() reads back to tell a complete record from a broken one. A
        // close-up gets nothing after its style.
        stream << 0;
    }
    return VYRRecordResult::Done;
}

void l_VYRDlgCombo::saveSelectedLine(VYRMarshal& stream)
{
    // Without a selected line nothing is written, and RestoreState() recognises that by the end of
    // the stream.
    const ComboItem* item = GetComboItem(selection);
    if (item && holdsValues()) {
        stream << item->value;
    } else if (item) {
        RecordedLine line{recordedKind(), item->text, item->colour, item->dashes, item->iconName};
        line.text = capturedCaption(line.text);
        line.write(stream);
    }
}

/// Blocks in a warning for a path that another machine could not find.
VYRUnicodeString l_VYRDlgCombo::capturedCaption(VYRUnicodeString text)
{
    ChangeCaptureString(text);
    if (!holdsFilePath)
        return text;
    // For file paths, a match replaces the caption with its marked form, and no warning is needed.
    if (VYRUnicodeString marked; l_VYRDlgFile::UpdateCapturePath(text, marked))
        return marked;

    auto* warning = new VYRDlgNotify(GetAPIObject(), "l_VYRDlgComboSaveStateNotify", VYRDlgNfyWarning);
    if (l_VYRDialog* letter = letterOf(warning)) {
        // DisplayBlocked() handles events until the user answers, and the warning can be destroyed
        // meanwhile. The hold keeps `letter` valid for the test after it.
        const KeepAlive keep(*letter);
        // Keeps the warning's own events out of the record that is being made.
        letter->SetNoSaveState(1);
        warning->DisplayBlocked(VYRUnicodeString(name) +
                                    " combo box contents is defined as file paths but no match is found between " +
                                    text + " and authorized directories",
                                "Record Capture Warning");
        // The warning is gone by now, so it must not be asked for its destruction below.
        if (!letter->GetAPIObject())
            return text;
    }
    warning->RequestDelayedDestruction();
    return text;
}

// ---- Replay

int l_VYRDlgCombo::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!isRecordedByCombo(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;

    // The notifications below run program code that may destroy this combo.
    const KeepAlive keep(*this);
    traceReplay("VYRDlgCombo", record::nameOf(notification));
    if (record::is<VYRDlgComboModifyNotification>(notification)) {
        restoreEntry(stream);
    } else if (record::is<VYRDlgComboDropNotification>(notification)) {
        stream.ReadValue<int>();
        if (record::wasRead(stream) && Advise(sharedNotification<VYRDlgComboDropNotification>()))
            update(0);
    } else if (record::is<VYRDlgComboSelectNotification>(notification) && stream.NextType() != VYRMarshalType::End) {
        // The combo's own style comes first, as a value has no mark in the stream. After that the
        // next type tells the formats apart: a current line begins with its kind, an Int, and an
        // old one with the caption.
        if (holdsValues())
            restoreValue(stream);
        else if (stream.NextType() == VYRMarshalType::Int)
            restoreLine(stream);
        else
            restoreCaptionOnly(stream);
    }
    return VYRRecordResult::Done;
}

void l_VYRDlgCombo::restoreEntry(VYRMarshal& stream)
{
    const VYRUnicodeString recorded = stream.ReadText();
    const double value = stream.ReadValue<double>();
    // Both parts are read before the check, so a broken record leaves the entry untouched.
    if (!record::wasRead(stream))
        return;
    record::traceDetail("r_FieldContent= %s _dEntry=%f", recorded.ConvertToChar(), value);
    fieldValue = value;
    if (!holdsValues()) {
        fieldText = recorded;
        ChangeReplayString(fieldText, "VYRDlgCombo", name, 1);
    }
    // The field shows the entry before the program hears of it. The update after announceEntry()
    // then brings the selection on screen.
    showField();
    announceEntry(recorded);
    update(0);
}

void l_VYRDlgCombo::restoreValue(VYRMarshal& stream)
{
    const double value = stream.ReadValue<double>();
    if (!record::wasRead(stream))
        return;
    record::traceDetail("_dVal= %f", value);
    // With the values 1.5, 2.5, 2.5, a recorded 2.5 selects index 1.
    if (const int index = lineWith(value, Match::First); index != noLine) {
        choose(index);
    } else {
        listRecord::printMissingLine("line selected", printed("%f", value).c_str(), "Combo", *this);
        SortieCombo(record::mismatch);
    }
}

/// For old records, which say nothing of a line without a caption: a fixed line stands for it.
void l_VYRDlgCombo::restoreCaptionOnly(VYRMarshal& stream)
{
    constexpr int usualLine = 8;
    fieldText = stream.ReadText();
    if (!record::wasRead(stream))
        return;
    record::traceDetail("_text= %s", fieldText.ConvertToChar());
    // 12 lines give index 8, and 5 lines give 3. A single line gives -1, which is noLine, so
    // choose() then finds no line to select.
    if (isPalette() && fieldText.IsNull())
        selection = GetLineCount() > usualLine ? usualLine : std::max(GetLineCount() - 2, noLine);
    else if (const int index = Locate(fieldText); index != noLine)
        selection = index;
    else
        return LineNotFoundOnReplay(fieldText.ConvertToChar());
    choose(selection);
}

void l_VYRDlgCombo::restoreLine(VYRMarshal& stream)
{
    RecordedLine line;
    line.read(stream);
    if (!record::wasRead(stream))
        return;
    record::traceDetail("_text= %s", line.text.ConvertToChar());
    fieldText = line.text;
    // The recorded caption and path are adapted to this run before the search, since bestMatches()
    // compares captions for equality.
    ChangeReplayString(line.text, "VYRDlgCombo", name, 1);
    if (holdsFilePath)
        l_VYRDlgFile::UpdateReplayPath(line.text, "VYRDlgCombo", name, 1);

    const std::vector<int> matches = bestMatches(line);
    if (matches.empty())
        return LineNotFoundOnReplay(line.describe(recordedKind()).c_str());
    // The recorded details mean nothing to a palette of another kind, and there is no caption
    // either. The matches are merely the lines without a caption, and the first is taken with a
    // warning.
    if (isPalette() && line.kind != recordedKind() && line.text.IsNull()) {
        std::printf("/REPLAY/ RestoreState WARNING : The combo %s had %s style at capture time and currently has %s "
                    "style\n",
                    name.CastToCharPtr(), styleNameOf(line.kind), styleNameOf(recordedKind()));
        std::printf("/REPLAY/ RestoreState  Selection restored : %i may not be significant\n", matches.front());
    } else if (matches.size() > 1) {
        std::printf("/REPLAY/ RestoreState WARNING : %i lines matches selection in combo %s \n",
                    static_cast<int>(matches.size()), name.CastToCharPtr());
        std::printf("/REPLAY/ RestoreState  First matching line is selected : %i \n", matches.front());
    }
    // Flushed before choose(), whose callback runs program code, so the messages are out by then.
    std::fflush(stdout);
    choose(matches.front());
}

/// The lines with the caption and the picture; failing those, the lines with the caption, unless that says nothing.
std::vector<int> l_VYRDlgCombo::bestMatches(const RecordedLine& recorded) const
{
    // Details count only if the palette still has the recorded kind; otherwise each equal caption
    // goes to sameCaption.
    const bool comparesDetails = isPalette() && recorded.kind == recordedKind();
    std::vector<int> sameCaption, sameDetails;
    for (int index = 0; index < GetLineCount(); ++index)
        if (lines[index].text == recorded.text)
            (comparesDetails && recorded.hasDetailsOf(lines[index]) ? sameDetails : sameCaption).push_back(index);
    // With the lines "A" red and "A" blue, a recorded "A" blue gives only index 1, while "A" green
    // gives both. A green line without a caption gives none, because an empty caption alone proves
    // nothing here.
    return !sameDetails.empty() || (comparesDetails && recorded.text.IsNull()) ? sameDetails : sameCaption;
}

void l_VYRDlgCombo::LineNotFoundOnReplay(const char* description) const
{
    listRecord::printIdentity("Combo", *this);
    std::printf("/REPLAY/ RestoreState ERROR : The line selected at capture time was :%s.\n", description);
    std::printf("/REPLAY/ RestoreState This line cannot be found in current list while replaying. Aborting...\n");
    std::fflush(stdout);
    // Returns to the caller, so whoever reports a missing line must leave without choosing one.
    SortieCombo(record::mismatch);
}
