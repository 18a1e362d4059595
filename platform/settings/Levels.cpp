/*
 * Merges the settings of several folders into the values and locks in force for one repository.
 * The constructor loads the administrators' levels and the session's own; lookups then combine
 * them in memory. Edits touch the own level and note their keys in changedKeys, and save carries
 * just those keys into the file. Whatever alters own must therefore record the key, or the change
 * is never saved.
 */
#include "settings/Levels.h"

#include "services/Process.h"

#include <algorithm>

using platform::environmentText;
using platform::SettingsFile;

namespace {

std::string ownFolder()
{
    if (const std::string chosen = environmentText("VYRUserSettingPath"); !chosen.empty())
        return chosen;
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME. With neither usable the result
    // is empty, which leaves the session without a folder.
    if (const std::string configuration = environmentText("XDG_CONFIG_HOME"); configuration.starts_with('/'))
        return configuration + "/VYRDialog";
    const std::string home = environmentText("HOME");
    return home.empty() ? home : home + "/.config/VYRDialog";
}

/// A program may change its directory between reading and saving.
std::string resolved(const std::string& folder)
{
    // resolvedPath would turn an empty text into the current directory, so "no folder" has to be
    // kept apart.
    if (folder.empty())
        return folder;
    return platform::resolvedPath(folder);
}

} // namespace

VYRSettingRepository::Levels::Levels(std::string repository) : name(std::move(repository))
{
    own.folder = resolved(ownFolder());
    if (!own.folder.empty())
        own.settings = SettingsFile(own.folder, name).readOwn();
    // The own folder must be known by now, because meeting it in the list makes the session an
    // administrator and ends the list. With "/site:/team:/group" and the own folder /team, above
    // holds /site alone, and /group, being lower, is not read.
    for (const std::string& folder : platform::splitList(environmentText("VYRReferenceSettingPath"))) {
        isAdministrator = resolved(folder) == own.folder;
        if (isAdministrator)
            break;
        above.push_back({resolved(folder), SettingsFile(folder, name).read()});
    }
}

bool VYRSettingRepository::Levels::isLockedAbove(const std::string& key) const
{
    return std::ranges::any_of(above, [&](const Level& level) { return level.settings.locks.contains(key); });
}

/// A lower level overrides a higher one, down to the first that locks the key.
const VYRSettingRepository::Levels::Level* VYRSettingRepository::Levels::adminLevelOf(const std::string& key) const
{
    const Level* giver = nullptr;
    for (const Level& level : above) {
        // The value is taken before the lock is tested, so a level that locks a key still supplies
        // its own value. If /site has 1 and /team has 2, the result is /team; if /site also locks
        // the key, it is /site.
        if (level.settings.values.contains(key))
            giver = &level;
        if (level.settings.locks.contains(key))
            break;
    }
    return giver;
}

const platform::SettingValues* VYRSettingRepository::Levels::find(const char* key) const
{
    const std::string stored = SettingsFile::storedKey(key);
    // An own value stays stored while a level above locks the key, but it has no effect. The
    // result points into the level, so it must not be kept across edits.
    const Level* level = own.settings.values.contains(stored) && !isLockedAbove(stored) ? &own : adminLevelOf(stored);
    return level ? &level->settings.values.at(stored) : nullptr;
}

char VYRSettingRepository::Levels::lockState(const char* key) const
{
    using namespace VYRSettingLock;
    const std::string stored = SettingsFile::storedKey(key);
    if (isLockedAbove(stored))
        return isAdministrator ? AdminLockedAbove : LockedAbove;
    if (own.settings.locks.contains(stored))
        return isAdministrator ? AdminLockedHere : LockedHere;
    return isAdministrator ? AdminUnlocked : Unlocked;
}

const std::string& VYRSettingRepository::Levels::resetFolder(const char* key) const
{
    // Names the folder whose value would apply once the own value is dropped.
    const Level* level = adminLevelOf(SettingsFile::storedKey(key));
    return level ? level->folder : own.folder;
}

bool VYRSettingRepository::Levels::write(const char* key, platform::SettingValues values)
{
    const std::string stored = SettingsFile::storedKey(key);
    // A null key is stored as an empty text and so is refused too.
    if (stored.empty() || isLockedAbove(stored))
        return false;
    own.settings.values[stored] = std::move(values);
    changedKeys.insert(stored);
    return true;
}

bool VYRSettingRepository::Levels::setLocked(const char* key, bool locked)
{
    const std::string stored = SettingsFile::storedKey(key);
    if (isLockedAbove(stored))
        return false;
    if (!locked)
        dropLock(key);
    else if (own.settings.locks.insert(stored).second)
        changedKeys.insert(stored);
    return true;
}

void VYRSettingRepository::Levels::dropValue(const char* key)
{
    if (const std::string stored = SettingsFile::storedKey(key); own.settings.values.erase(stored))
        changedKeys.insert(stored);
}

void VYRSettingRepository::Levels::dropAllValues()
{
    // The keys must be noted before the clear, or save would leave the old values in the file.
    // Locks stay.
    for (const auto& [key, values] : own.settings.values)
        changedKeys.insert(key);
    own.settings.values.clear();
}

void VYRSettingRepository::Levels::dropLock(const char* key)
{
    if (const std::string stored = SettingsFile::storedKey(key); own.settings.locks.erase(stored))
        changedKeys.insert(stored);
}

bool VYRSettingRepository::Levels::save()
{
    // Runs on what the file holds at that moment. If this session changed "a" and another process
    // has since saved "b", "b" survives. A changed key that own no longer holds is removed from
    // the file.
    const auto applyChanges = [this](platform::Settings& saved) {
        for (const std::string& key : changedKeys) {
            saved.values.erase(key);
            saved.locks.erase(key);
            if (const auto found = own.settings.values.find(key); found != own.settings.values.end())
                saved.values.insert(*found);
            if (own.settings.locks.contains(key))
                saved.locks.insert(key);
        }
    };
    // Without changes no file is touched. After a failure changedKeys stays filled, so a later
    // save tries again.
    if (!changedKeys.empty() && !SettingsFile(own.folder, name).update(applyChanges))
        return false;
    changedKeys.clear();
    return true;
}

bool VYRSettingRepository::Levels::saveCopy(const std::string& folder) const
{
    // Replaces all the target held by the own level, without values from above, and leaves
    // changedKeys as it is.
    return SettingsFile(folder, name).update([this](platform::Settings& saved) { saved = own.settings; });
}
