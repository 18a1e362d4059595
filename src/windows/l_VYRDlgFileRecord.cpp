#include "windows/l_VYRDlgFile.h"

#include "controls/l_VYRDlgControl.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Resources.h"
#include "x11/String.h"

namespace {

using Answer = l_VYRDlgFile::Answer;

constexpr int firstLevelWithExtension = 12;

bool isOK(VYRNotification* notification)
{
    return record::is<VYRDlgDiaOKNotification>(notification);
}

bool isClose(VYRNotification* notification)
{
    return record::is<VYRDlgWindCloseNotification>(notification);
}

bool isRecorded(VYRNotification* notification)
{
    return isOK(notification) || isClose(notification) ||
           record::is<VYRDlgDiaCANCELNotification, VYRDlgDiaAPPLYNotification, VYRDlgDiaHELPNotification>(notification);
}

bool recordsList(std::uint32_t style, bool standard)
{
    return standard || (style & VYRDlgFileMultipleSelection);
}

void writeFile(VYRMarshal& stream, VYRUnicodeString file)
{
    l_VYRDlgControl::ChangeCaptureString(file);
    stream.WriteText(file);
}

void writeSingle(VYRMarshal& stream, const Answer& answer)
{
    writeFile(stream, answer.selection);
    stream.WriteText(answer.directory).WriteText(answer.pattern).WriteText(answer.extension);
}

void writeList(VYRMarshal& stream, const Answer& answer)
{
    stream << int{answer.readOnly == 0};
    stream.WriteText(answer.pattern).WriteText(answer.extension).WriteText(answer.directory);
    stream << static_cast<int>(answer.files.size());
    for (const VYRUnicodeString& file : answer.files)
        writeFile(stream, file);
}

void readFilter(VYRMarshal& stream, Answer& answer)
{
    answer.pattern = stream.ReadText();
    if (l_VYRDialog::GetIADRecordLevel() >= firstLevelWithExtension)
        answer.extension = stream.ReadText();
}

void readSingle(VYRMarshal& stream, Answer& answer)
{
    answer.selection = stream.ReadText();
    answer.directory = stream.ReadText();
    readFilter(stream, answer);
}

void readList(VYRMarshal& stream, Answer& answer)
{
    // Older records hold one file, as those of a single selection do.
    if (stream.NextType() == VYRMarshalType::Text) {
        readSingle(stream, answer);
        answer.files = {answer.selection};
        return;
    }
    answer.readOnly = stream.ReadValue<int>() == 0;
    readFilter(stream, answer);
    answer.directory = stream.ReadText();
    answer.files.clear();
    for (int left = stream.ReadValue<int>(); left > 0 && !stream.Failed(); --left)
        answer.files.emplace_back(stream.ReadText());
}

bool mapPaths(Answer& answer, bool isList, bool standard, const VYRString& name)
{
    const VYRUnicodeString recordedDirectory = answer.directory;
    const auto map = [&](VYRUnicodeString& file) {
        return l_VYRDlgFile::ChangeReplayPath(recordedDirectory, VYRUnicodeString(file), answer.directory, file,
                                              standard, name);
    };
    if (!isList)
        return map(answer.selection);
    VYRUnicodeString noFile;
    return answer.files.empty() ? map(noFile) : std::ranges::all_of(answer.files, map);
}

void traceChoice(const Answer& answer, bool isList)
{
    if (isList) {
        record::traceDetail("MULTISEL ------------------------------------------------");
        record::traceDetail("selectedCount= %d", static_cast<int>(answer.files.size()));
        for (const VYRUnicodeString& file : answer.files)
            record::traceDetail("selectedFiles= %s", file.ConvertToChar());
    } else {
        record::traceDetail("selection = %s", answer.selection.ConvertToChar());
    }
    record::traceDetail("directorie= %s", answer.directory.ConvertToChar());
    record::traceDetail("pattern   = %s", answer.pattern.ConvertToChar());
    record::traceDetail("ext       = %s", answer.extension.CastToCharPtr());
}

} // namespace

int l_VYRDlgFile::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState)
        return VYRRecordResult::NotSaved;
    // A dialog without filters records the extension that any dialog recorded last.
    static VYRString lastExtension;
    if (!filters.empty())
        lastExtension = filters[activeFilter].pattern;
    chosen.extension = lastExtension;
    return StaticSaveState(notification, stream, style, false, chosen);
}

int l_VYRDlgFile::StaticSaveState(VYRNotification* notification, VYRMarshal& stream, std::uint32_t style, bool standard,
                                  const Answer& answer)
{
    if (!isRecorded(notification))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, standard ? "VYRDlgStdfile" : "VYRDlgFile", style);
    stream << (isClose(notification) ? int{NoAnswer} : answer.response);
    if (isOK(notification)) {
        CheckRecordPath(answer.directory);
        (recordsList(style, standard) ? writeList : writeSingle)(stream, answer);
    }
    return VYRRecordResult::Done;
}

int l_VYRDlgFile::StaticRestoreState(VYRNotification* notification, VYRMarshal& stream, std::uint32_t style,
                                     bool standard, const VYRString& name, unsigned long& recordedStyle,
                                     VYRNotification*& toSend, Answer& answer)
{
    toSend = nullptr;
    recordedStyle = 0;
    answer.readOnly = 0;
    answer.extension = "";
    if (!Static || !isRecorded(notification))
        return VYRRecordResult::NotRestored;

    const bool isList = recordsList(style, standard);
    recordedStyle = RestoreStyle(stream);
    if (const int response = stream.ReadValue<int>(); !isClose(notification))
        answer.response = response;
    if (isOK(notification))
        (isList ? readList : readSingle)(stream, answer);
    if (stream.Failed())
        SortieFile("/VYRRecordReplay/ Error in reading DlgFile data", "", UnreadableRecord, true, false);
    if (stream.Failed() || (isOK(notification) && !mapPaths(answer, isList, standard, name)))
        return VYRRecordResult::Replayed;

    record::traceStep(standard ? "VYRDlgStdFile" : "VYRDlgFile", name, record::nameOf(notification));
    if (!isClose(notification))
        record::traceDetail("response  = %d", answer.response);
    if (isOK(notification))
        traceChoice(answer, isList);
    toSend = Static->notificationNamed(record::nameOf(notification));
    return VYRRecordResult::Replayed;
}

int l_VYRDlgFile::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    unsigned long recordedStyle = 0;
    VYRNotification* toSend = nullptr;
    Answer recorded = chosen;
    const int result = StaticRestoreState(notification, stream, style, false, name, recordedStyle, toSend, recorded);
    if (result != VYRRecordResult::Replayed)
        return result;
    if (!toSend || !ReplayCheck(recordedStyle)) {
        abandonBlockingDisplay();
        return result;
    }

    const KeepAlive acrossCallbacks(*this);
    chosen = std::move(recorded);
    if (!chosen.extension.IsNull())
        selectFilter(chosen.extension);
    // Once the replay is over, the field is what GetSelection reads.
    if (built && isOK(notification) && !isMultiple())
        x11::set(widget, XmNtextString, x11::String(chosen.selection));

    if (isClose(notification))
        close();
    else
        Advise(toSend);
    if (waiting)
        wakeBlockingDisplay();
    return result;
}
