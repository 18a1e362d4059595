/*
 * Answers lock and origin queries for one key by passing them to the levels of the repository set
 * by GetInfo. Without a repository each call gives -1.
 */
#include "VYRSettingInfo.h"

#include "settings/Levels.h"

int VYRSettingInfo::GetLock(char& state) const
{
    if (!repository)
        return -1;
    state = repository->levels->lockState(key);
    return 0;
}

int VYRSettingInfo::Lock()
{
    return repository && repository->levels->setLocked(key, true) ? 0 : -1;
}

int VYRSettingInfo::Unlock()
{
    return repository && repository->levels->setLocked(key, false) ? 0 : -1;
}

int VYRSettingInfo::GetOrigineValue(VYRString*& origin) const
{
    // The caller has to delete this string.
    origin = repository ? new VYRString(repository->levels->resetFolder(key)) : nullptr;
    return origin ? 0 : -1;
}
