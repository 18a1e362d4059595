#pragma once

#include "VYRSettingRepository.h"
#include "settings/SettingsFile.h"

/// The settings of the administrators above this session, highest first, and then the session's own.
class VYRSettingRepository::Levels {
public:
    explicit Levels(std::string repository);

    /// The values in force; null when the key has none.
    const platform::SettingValues* find(const char* key) const;
    char lockState(const char* key) const;
    const std::string& resetFolder(const char* key) const;

    /// Both refuse a key that is locked above.
    bool write(const char* key, platform::SettingValues values);
    bool setLocked(const char* key, bool locked);
    void dropValue(const char* key);
    void dropAllValues();
    void dropLock(const char* key);

    bool save();
    bool saveCopy(const std::string& folder) const;

private:
    struct Level {
        std::string folder;
        platform::Settings settings;
    };

    bool isLockedAbove(const std::string& key) const;
    const Level* adminLevelOf(const std::string& key) const;

    std::string name;
    std::vector<Level> above;
    Level own;
    bool isAdministrator = false;
    std::set<std::string> changedKeys;
};
