#pragma once

#include "VYRString.h"

class VYRSettingRepository;

/// What VYRSettingInfo::GetLock reports. Capitals appear in an administrator's session: one whose own settings
/// folder is among those of VYRReferenceSettingPath.
namespace VYRSettingLock {
constexpr char AdminLockedHere = 'O';
constexpr char AdminLockedAbove = 'R';
constexpr char AdminUnlocked = 'V';
constexpr char LockedHere = 'o';  ///< Locked in the session's own file; the session may still change the value.
constexpr char LockedAbove = 'r'; ///< Locked by an administrator.
constexpr char Unlocked = 'v';
} // namespace VYRSettingLock

/// A handle on one setting, filled by VYRSettingRepository::GetInfo. Every copy acts on the repository itself.
/// Each operation answers 0, or a negative number on failure, as it does on a handle that was never filled.
class VYRSettingInfo {
public:
    int GetLock(char& state) const;
    /// Both fail on a setting that is locked above this session's level.
    int Lock();
    int Unlock();
    /// A new text, which the caller deletes: the folder from which a reset would take the value, or the session's
    /// own folder when no administrator gives one.
    int GetOrigineValue(VYRString*& origin) const;

private:
    friend class VYRSettingRepository;
    VYRSettingRepository* repository = nullptr;
    VYRString key;
};
