#include "VYRDialog.h"
#include "VYRRecord.h"
#include "core/l_VYRDialog.h"
#include "core/l_VYRDlgStatic.h"
#include "records/RecordFile.h"
#include "soak/Specimens.h"
#include "soak/Stage.h"
#include "soak/fuzz/Target.h"

namespace soak {
namespace {

#define NAME(Class, Base) #Class,
constexpr const char* notificationNames[] = {VYR_DLG_SHARED_NOTIFICATIONS(NAME)};
#undef NAME

/// A record of one step for each notification that the object, or one below it, agrees to save.
void addSamples(VYRDialog& object, Samples& samples)
{
    const std::string start = platform::recordHeaderLine() + '\n' +
                              platform::levelLine("IADRecordLevel", l_VYRDialog::GetIADRecordLevel()) + '\n';
    for (const char* name : notificationNames) {
        VYRNotification* notification = Static->notificationNamed(name);
        if (auto* drag = dynamic_cast<VYRDlgDragNotification*>(notification)) {
            // Most classes read these alike, and they would crowd out the others.
            if (!object.GetLetterObject()->isAnyOf(Kind::SelectorList, Kind::MultiList, Kind::Label))
                continue;
            drag->SourceDialog = drag->TargetDialog = &object;
        }
        VYRMarshal state;
        if (object.SaveState(notification, state) == VYRRecordResult::NotSaved)
            continue;
        // The more a step holds, the more often it is bred from.
        const platform::Step step{VYRRecord::GetMain()->GetPathFromCmd(&object)->str(), name, state.Items()};
        samples.insert(samples.end(), 1 + step.items.size() * step.items.size() / 12,
                       start + platform::stepLine(step) + '\n');
    }
    for (int child = 0; child < object.GetChildCount(); ++child)
        if (VYRDialog* envelope = object.GetChildFromChildNumber(child))
            addSamples(*envelope, samples);
}

Samples samples()
{
    l_VYRDialog::record_trace = '3';
    setenv("CAP_PATH1", "/usr", 1);
    setenv("REP_PATH1", "/usr/share", 1);
    Samples all;
    for (const Specimen& specimen : specimens()) {
        VYRDialog* object = specimen.make();
        show(object);
        addSamples(*object, all);
        destroy(object);
    }
    return all;
}

bool names(const std::string& record, const Specimen& specimen)
{
    const std::string segment = std::string("/") + specimen.name;
    return record.find(segment + '"') != std::string::npos || record.find(segment + '/') != std::string::npos;
}

void read(const std::string& input)
{
    writeFile("capture.env", "CAP_PATH1 /usr\n");
    VYRRecord* record = VYRRecord::GetMain();
    if (!record->StartReplay(writeFile("record", input).c_str()))
        return;
    // New objects for each input, so that a failure comes again from that input alone.
    ReplaySuspend();
    std::vector<VYRDialog*> objects;
    for (const Specimen& specimen : specimens())
        if (names(input, specimen))
            show(objects.emplace_back(specimen.make()));
    ReplayRestart();
    settleUntil([record] { return !record->IsReplay(); });
    for (VYRDialog* object : objects)
        destroy(object);
}

} // namespace

const Target records{samples, read};

} // namespace soak
