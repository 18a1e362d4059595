/*
 * Keeps a tool bar's place as a flat record of integers in the setting repository and brings it
 * back. Initialisation fills the fields from the style first and loads afterwards, so that the
 * current values stand in for whatever a stored record lacks. Saving and loading share one record
 * layout and one key, and both leave things as they are without a repository or a key. Sizes and
 * positions are brought into range before they reach the fields.
 */
#include "toolbars/l_VYRDlgDockContext.h"

#include "VYRSettingRepository.h"
#include "application/l_VYRInteractiveApplication.h"
#include "document/l_VYRDlgDocument.h"
#include "toolbars/l_VYRDlgToolBar.h"

namespace {

/// The head of a record. The sizes of a dockable frame follow, and last a marker and the docked position.
enum Slot { IdSlot = 0, FlagsSlot = 3, FloatingXSlot, FloatingYSlot, SizesSlot };
// Counted from the end of the record, because the tail begins at slot 6 without sizes and at slot
// 12 with them.
constexpr int tailLength = 3;
constexpr unsigned floatingFlag = 0x1, tornOffFlag = 0x2;

int withoutAlias(int id)
{
    constexpr int firstAlias = 59419;
    constexpr int ids[] = {DockBarId::Top, DockBarId::Left, DockBarId::Right, DockBarId::Bottom, DockBarId::Floating};
    // 59420 gives DockBarId::Left, for example; an id outside the run of aliases passes unchanged.
    return id >= firstAlias && id < firstAlias + std::ssize(ids) ? ids[id - firstAlias] : id;
}

/// 0, which everywhere means "choose one", for a stored value outside the range.
int plausible(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest ? value : 0;
}

} // namespace

void l_VYRDlgDockContext::InitFromSettings()
{
    const bool floatingOnly = toolBar.hasStyle(VYRDlgFloatingOnly);
    floating = floatingOnly || toolBar.hasStyle(VYRDlgDockFloating);
    dockBarId = floatingOnly ? DockBarId::Unset : dockBarIdOf(toolBar.GetStyle());
    if (dockBarId == DockBarId::Unset && !floating && !toolBar.hasStyle(VYRDlgDockNone))
        dockBarId = DockBarId::Top;

    tornOff = false;
    floatAlignment = Align::Horizontal;
    dockedPosition = floatingPosition = {};
    rowOffset = 0;
    horizontalDockedSize = verticalDockedSize = floatingFrameSize = minimumSize = {};
    LoadSettings();
}

VYRString l_VYRDlgDockContext::MakeSettingsName() const
{
    if (!toolBar.documentWindow)
        return {};
    // Without advanced positioning all contexts of a document share one key. With it, a tool bar
    // named Tools is kept under Tools.General.ToolBarSettings as long as the document names no
    // context.
    if (!l_VYRDialog::AdvancedToolBarPositioning())
        return toolBar.name + ".ToolBarSettings";
    const VYRString& context = toolBar.documentWindow->GetToolBarContext();
    return toolBar.name + "." + (context.IsNull() ? VYRString("General") : context) + ".ToolBarSettings";
}

std::vector<int> l_VYRDlgDockContext::makeRecord() const
{
    // The alignment shares this number with the two flags. LoadSettings takes whatever is left
    // beside them as the alignment, so its values must stay clear of bits 0x1 and 0x2.
    const int flags = static_cast<int>(floatAlignment | (floating ? floatingFlag : 0) | (tornOff ? tornOffFlag : 0));
    std::vector<int> record{dockBarId, 0, 0, flags, floatingPosition.x, floatingPosition.y};
    if (toolBar.IsADockableFrame())
        for (const BSize size : {horizontalDockedSize, verticalDockedSize, floatingFrameSize})
            record.insert(record.end(), {size.width, size.height});
    record.insert(record.end(), {1, dockedPosition.x, dockedPosition.y});
    return record;
}

void l_VYRDlgDockContext::SaveSettings() const
{
    VYRSettingRepository* repository = l_VYRInteractiveApplication::DialogPosition;
    const std::vector<int> record = makeRecord();
    if (const VYRString key = MakeSettingsName(); repository && !key.IsNull())
        repository->WriteSetting(key, record.data(), std::ssize(record));
}

void l_VYRDlgDockContext::LoadSettings()
{
    const VYRSettingRepository* repository = l_VYRInteractiveApplication::DialogPosition;
    const VYRString key = MakeSettingsName();
    if (!repository || key.IsNull())
        return;
    // A short record changes only the values that it has.
    std::vector<int> record = makeRecord();
    // makeRecord has already put a 1 in the marker's slot, so the marker cannot show that a short
    // record ended before it. The count of values read does.
    const bool isWhole = repository->ReadSetting(key, record.data(), std::ssize(record)) == std::ssize(record);

    dockBarId = withoutAlias(record[IdSlot]);
    const auto flags = static_cast<unsigned>(record[FlagsSlot]);
    floating = flags & floatingFlag;
    tornOff = flags & tornOffFlag;
    floatAlignment = flags & ~(floatingFlag | tornOffFlag);
    // Such a tool bar has no way back from a dock bar: a record that puts it there was written by something else.
    if (toolBar.hasStyle(VYRDlgFloatingOnly)) {
        floating = true;
        dockBarId = DockBarId::Unset;
    }
    floatingPosition = {std::clamp(record[FloatingXSlot], -unboundedLength, unboundedLength),
                        std::clamp(record[FloatingYSlot], -unboundedLength, unboundedLength)};

    // documentWindow is set here: without a document the key is null, and the method has returned
    // above.
    const BSize screen = toolBar.documentWindow->screenSize();
    if (const int* tail = &record[record.size() - tailLength]; isWhole && tail[0] >= 1)
        dockedPosition = {plausible(tail[1], -screen.width, screen.width),
                          plausible(tail[2], -screen.height, screen.height)};
    if (!toolBar.IsADockableFrame())
        return;
    const int* stored = &record[SizesSlot];
    // Width and height are checked separately. On a screen of 1920 by 1080 a stored 300 by 5000
    // becomes 300 by 0, and the zero has the size taken from the box again.
    for (BSize* size : {&horizontalDockedSize, &verticalDockedSize, &floatingFrameSize}) {
        *size = {plausible(stored[0], 0, screen.width), plausible(stored[1], 0, screen.height)};
        stored += 2;
    }
}
