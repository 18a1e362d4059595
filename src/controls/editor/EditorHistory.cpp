/*
 * Walks a cursor through at most 20 recent texts of an editor and hands them on to the next editor
 * of the same name. The constructor loads them from the settings repository or, without one, from
 * a shared dictionary, and puts the cursor just past the newest. Both record and the destructor
 * end in SaveSettings, so among editors open under one name the last to save decides what is kept.
 */
#include "controls/editor/EditorHistory.h"

#include "VYRHashDico.h"
#include "VYRSettingRepository.h"
#include "application/l_VYRInteractiveApplication.h"

#include <algorithm>

namespace {

using Application = l_VYRInteractiveApplication;

constexpr int mostEntries = 20;
constexpr const char* sizeKey = ".StackSize";
constexpr const char* entriesKey = ".Stack";

/// Null when histories are kept in memory.
VYRSettingRepository* repository()
{
    return Application::EditStack == "memory" ? nullptr : Application::DialogEditStack;
}

VYRListValVYRUnicodeString& keptInMemory(const VYRString& name)
{
    constexpr int expectedEditors = 100;
    if (!VYRDlgStackHashVoid)
        VYRDlgStackHashVoid = new VYRHashDico(expectedEditors);
    if (!VYRDlgStackHashVoid->Locate(name))
        VYRDlgStackHashVoid->Insert(name, new VYRListValVYRUnicodeString);
    return *static_cast<VYRListValVYRUnicodeString*>(VYRDlgStackHashVoid->Locate(name));
}

} // namespace

EditorHistory::EditorHistory(const VYRString& editorName, bool persistent) : name(editorName), persistent(persistent)
{
    if (repository())
        LoadSettings();
    else
        entries = keptInMemory(name);
    cursor = entries.Size() + 1;
}

void EditorHistory::LoadSettings()
{
    // Older versions kept the histories among the positions.
    if (Application::DialogPosition)
        for (const char* key : {entriesKey, sizeKey})
            Application::DialogPosition->DelAttribute(name + key);

    int count = 0;
    VYRListValVYRUnicodeString stored;
    if (repository()->ReadSetting(name + sizeKey, &count) < 0 ||
        repository()->ReadSetting(name + entriesKey, stored) < 0)
        return;
    // The smallest number wins: a count of 5 with only 3 stored texts loads 3.
    for (int position = 1; position <= std::min({count, mostEntries, stored.Size()}); ++position)
        entries.Append(stored[position]);
}

void EditorHistory::SaveSettings() const
{
    if (!repository()) {
        keptInMemory(name) = entries;
    } else if (persistent) {
        const int count = entries.Size();
        // A count of 0 is written too, and makes LoadSettings ignore texts still stored under
        // entriesKey.
        repository()->WriteSetting(name + sizeKey, &count);
        if (count > 0)
            repository()->WriteSetting(name + entriesKey, entries);
    }
}

void EditorHistory::record(const VYRUnicodeString& text)
{
    if (!text.IsNull()) {
        entries.Append(text);
        entries.RemoveDuplicates();
        if (entries.Size() > mostEntries)
            entries.RemovePosition(1);
        // Looked up last, since the removals above shift the positions.
        cursor = entries.Locate(text);
    }
    SaveSettings();
}

VYRUnicodeString EditorHistory::older()
{
    // With 3 entries the cursor starts at 4; older answers entries 3, 2 and 1, then stays at 0
    // with an empty text.
    cursor = std::max(cursor - 1, 0);
    return current();
}

VYRUnicodeString EditorHistory::newer()
{
    cursor = std::min(cursor + 1, entries.Size() + 1);
    return current();
}

VYRUnicodeString EditorHistory::current() const
{
    return cursor >= 1 && cursor <= entries.Size() ? entries[cursor] : VYRUnicodeString();
}
