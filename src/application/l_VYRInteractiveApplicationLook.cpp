/*
 * Reads the interface settings at start-up and decides which look the windows have. InitLook reads
 * the settings, then fixes the look level and flags, and last writes the levels into a record
 * being captured, which therefore holds the final choice. GetUIClass turns the same flags into a
 * number.
 */
#include "application/l_VYRInteractiveApplication.h"

#include "VYRDlgServices.h"
#include "VYRRecord.h"
#include "VYRServices.h"
#include "VYRSettingRepository.h"

namespace {

using Application = l_VYRInteractiveApplication;

/// The version of the record layouts that the letters write.
constexpr int CurrentRecordLevel = 25;

// Without the settings repository the caller's default comes back unchanged.
VYRString frameSetting(const char* key, VYRString value)
{
    if (const VYRSettingRepository* settings = VYRSettingRepository::GetRepository("FrameGeneral"))
        settings->ReadSetting(key, &value);
    return value;
}

void readSettings()
{
    Application::DialogPosition = VYRSettingRepository::GetRepository("DialogPosition");
    Application::IconSize = frameSetting("IconSize", "normal");
    VYRString locked = frameSetting("ToolBarsAreLocked", "FALSE");
    locked.ToUpper();
    // Case does not matter, but any word other than "TRUE" leaves the tool bars unlocked.
    Application::sToolBarsAreLocked = locked == "TRUE";
    if (Application::EditStack == "settings")
        Application::DialogEditStack = VYRSettingRepository::GetRepository("DialogEditStack");
}

void chooseLookLevel()
{
    if (!Application::LookY5) {
        Application::sY4LookLevel = Y4LookLevel();
        Application::LookY5 = Application::sY4LookLevel > 1;
    }
    // Outside the development stage the variable is ignored. "Y6" sets both flags, "Y5" only
    // LookY5, and "Y4" clears both.
    const VYRString forced = VYRDevelopmentStage() ? VYRGetEnv("DIALOGLOOK") : nullptr;
    if (forced == "Y4" || forced == "Y5" || forced == "Y6") {
        Application::LookY5 = forced != "Y4";
        Application::LookY6 = forced == "Y6";
    }
    // Tested after the override, so a forced "Y6" also counts.
    if (Application::LookY6 && !VYRGetEnv("VYRDLGY6TEST"))
        Application::sImmersiveUI = 1;
}

} // namespace

void l_VYRInteractiveApplication::InitLook()
{
    readSettings();
    chooseLookLevel();
    if (VYRRecord* record = VYRRecord::GetMain(); record->IsCapture()) {
        record->SetSoftwareRecordLevel("Y4LookLevel", sY4LookLevel);
        record->SetSoftwareRecordLevel("IADRecordLevel", CurrentRecordLevel);
        record->SetSoftwareRecordLevel("VYRDLGADVANCEDTOOLBARPOSITIONING", 1);
    }
}

int l_VYRInteractiveApplication::GetUIClass() const
{
    // The first product stays the first, whichever look it shows.
    if (sY4LookLevel > 1 && LookY5)
        return 1;
    // LookY6 is asked first because both flags can be set. At level 0, Y6 gives 3, Y5 alone 2 and
    // neither 1.
    return LookY6 ? 3 : LookY5 ? 2 : 1;
}
