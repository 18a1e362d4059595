#pragma once

#include "VYRListValVYRUnicodeString.h"
#include "VYRSettingInfo.h"

#include <memory>

/// A named set of settings: the user's own values over those of the administrators (VYRReferenceSettingPath).
/// Changes stay in memory until SaveRepository.
class VYRSettingRepository {
public:
    /// The one repository of that name, which lives as long as the process. Null for a name that is empty or holds
    /// a "/". The other arguments have no effect.
    static VYRSettingRepository* GetRepository(const char* name, int = 0, int accessType = 1,
                                               void* controller = nullptr);

    /// Fills at most `count` values and answers how many; the other slots stay as they are. Answers -1 when the key
    /// is missing or holds something that does not fit the type.
    long ReadSetting(const char* key, int* values, long count = 1) const;
    long ReadSetting(const char* key, short* values, long count = 1) const;
    /// Fills the caller's texts, to which `values` points.
    long ReadSetting(const char* key, VYRUnicodeString* const* values, long count) const;
    long ReadSetting(const char* key, VYRString* values, long count = 1) const;
    /// Replaces the list by all the texts.
    long ReadSetting(const char* key, VYRListValVYRUnicodeString& values) const;

    /// Replaces the key's values and answers their number; -1 when an administrator has locked it.
    long WriteSetting(const char* key, const int* values, long count = 1, int = 0);
    long WriteSetting(const char* key, const short* values, long count = 1, int = 0);
    long WriteSetting(const char* key, const VYRUnicodeString* const* values, long count, int = 0);
    long WriteSetting(const char* key, const VYRString* values, long count = 1, int = 0);
    long WriteSetting(const char* key, const VYRListValVYRUnicodeString& values);

    /// Removes this session's value and lock. An administrator's value shows again.
    void DelAttribute(const char* key);
    /// Drops this session's values of the keys, or of all keys for null; without an administrator's value a key is
    /// then missing.
    void ResetToAdminValues(const char* const* keys = nullptr, int count = 0);
    /// Works for a key that has no value yet. Negative for a null or empty key.
    int GetInfo(const char* key, VYRSettingInfo* info, int = 0);

    /// Replaces the file atomically, keeping what other processes saved meanwhile under other keys. A `folder`
    /// receives a copy instead. On failure: a line on standard error, a negative answer, and the old file is whole.
    int SaveRepository(const char* folder = nullptr);

private:
    friend class VYRSettingInfo;
    class Levels;

    explicit VYRSettingRepository(const char* name);
    ~VYRSettingRepository();

    std::unique_ptr<Levels> levels;
};
