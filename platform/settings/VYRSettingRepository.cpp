/*
 * Offers typed reading and writing of settings on top of Levels. Reads fetch the values in force,
 * check their type and copy them into the caller's slots; writes convert the slots to a list of
 * int or UTF-8 text and hand it to the own level. Both return a count, or -1 on failure. Edits
 * stay in memory, shared by all users of the same repository name, until SaveRepository is called.
 */
#include "VYRSettingRepository.h"

#include "settings/Levels.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr long failure = -1;

/// Null when there are no values or they are of the other type. An empty list is of both types.
template <class T>
const std::vector<T>* listOf(const platform::SettingValues* values)
{
    static const auto& none = *new std::vector<T>;
    // An emptied setting is held without a reliable type, so it must count as found for either
    // one.
    if (values && std::visit([](const auto& list) { return list.empty(); }, *values))
        return &none;
    return std::get_if<std::vector<T>>(values);
}

template <class T, class Slot, class Store>
long fill(const std::vector<T>* list, Slot* slots, long count, Store store)
{
    if (!list || !slots)
        return failure;
    // A list of three gives 2 for a count of 2, 3 for a count of 5 and 0 for a negative count. The
    // result tells how many slots were set, not how many values exist.
    const long filled = std::clamp<long>(count, 0, list->size());
    for (long i = 0; i < filled; ++i)
        store(slots[i], (*list)[i]);
    return filled;
}

template <class Number>
long fillNumbers(const std::vector<int>* list, Number* slots, long count)
{
    // The whole list is checked, even beyond count, before a slot is touched. Reading [1, 70000]
    // into short fails for a count of 1 as well.
    if (list && !std::ranges::all_of(*list, [](int value) { return std::in_range<Number>(value); }))
        return failure;
    return fill(list, slots, count, [](Number& slot, int value) { slot = static_cast<Number>(value); });
}

template <class Levels, class Slot, class Convert>
long store(Levels& levels, const char* key, const Slot* slots, long count, Convert convert)
{
    // A null pointer is accepted with a count of 0, which stores an empty list. That differs from
    // having no value, since it still overrides the levels above.
    if (count < 0 || (count > 0 && !slots))
        return failure;
    // The converter's result sets the element type, so short values are stored as int like the
    // others.
    std::vector<decltype(convert(*slots))> list;
    std::transform(slots, slots + count, std::back_inserter(list), convert);
    // Fails as well when the key is empty or locked above.
    return levels.write(key, std::move(list)) ? count : failure;
}

int asNumber(int value)
{
    return value;
}

} // namespace

VYRSettingRepository::VYRSettingRepository(const char* name) : levels(std::make_unique<Levels>(name)) {}

VYRSettingRepository::~VYRSettingRepository() = default;

VYRSettingRepository* VYRSettingRepository::GetRepository(const char* name, int, int, void*)
{
    // The name becomes part of a file name, so a slash could lead out of the settings folder.
    if (!name || !*name || std::strchr(name, '/'))
        return nullptr;
    static auto& repositories = *new std::map<std::string, VYRSettingRepository*>;
    // The reference points into the map, so filling it below also registers the new repository.
    // Repositories are never deleted, and pointers to them stay valid.
    VYRSettingRepository*& repository = repositories[name];
    if (!repository)
        repository = new VYRSettingRepository(name);
    return repository;
}

long VYRSettingRepository::ReadSetting(const char* key, int* values, long count) const
{
    return fillNumbers(listOf<int>(levels->find(key)), values, count);
}

long VYRSettingRepository::ReadSetting(const char* key, short* values, long count) const
{
    return fillNumbers(listOf<int>(levels->find(key)), values, count);
}

long VYRSettingRepository::ReadSetting(const char* key, VYRUnicodeString* const* values, long count) const
{
    return fill(listOf<std::string>(levels->find(key)), values, count,
                [](VYRUnicodeString* slot, const std::string& text) {
                    // A null slot is skipped but still counts in the result.
                    if (slot)
                        *slot = VYRUnicodeString::FromUtf8(text);
                });
}

long VYRSettingRepository::ReadSetting(const char* key, VYRString* values, long count) const
{
    return fill(listOf<std::string>(levels->find(key)), values, count,
                [](VYRString& slot, const std::string& text) { slot = text; });
}

long VYRSettingRepository::ReadSetting(const char* key, VYRListValVYRUnicodeString& values) const
{
    const auto* texts = listOf<std::string>(levels->find(key));
    // Returns before RemoveAll, so the caller's list keeps its content on failure.
    if (!texts)
        return failure;
    values.RemoveAll();
    for (const std::string& text : *texts)
        values.Append(VYRUnicodeString::FromUtf8(text));
    return values.Size();
}

long VYRSettingRepository::WriteSetting(const char* key, const int* values, long count, int)
{
    return store(*levels, key, values, count, asNumber);
}

long VYRSettingRepository::WriteSetting(const char* key, const short* values, long count, int)
{
    return store(*levels, key, values, count, asNumber);
}

long VYRSettingRepository::WriteSetting(const char* key, const VYRUnicodeString* const* values, long count, int)
{
    // A null text is stored as an empty one, which keeps the later positions unchanged.
    return store(*levels, key, values, count,
                 [](const VYRUnicodeString* text) { return text ? text->ToUtf8() : std::string(); });
}

long VYRSettingRepository::WriteSetting(const char* key, const VYRString* values, long count, int)
{
    return store(*levels, key, values, count, [](const VYRString& text) { return text.str(); });
}

long VYRSettingRepository::WriteSetting(const char* key, const VYRListValVYRUnicodeString& values)
{
    return store(*levels, key, std::to_address(values.begin()), values.Size(),
                 [](const VYRUnicodeString& text) { return text.ToUtf8(); });
}

void VYRSettingRepository::DelAttribute(const char* key)
{
    // Value and lock are separate entries, so both have to go. A key locked above keeps that lock.
    levels->dropValue(key);
    levels->dropLock(key);
}

void VYRSettingRepository::ResetToAdminValues(const char* const* keys, int count)
{
    // Null keys mean all own values. Own locks stay in both cases.
    if (!keys)
        return levels->dropAllValues();
    for (int i = 0; i < count; ++i)
        levels->dropValue(keys[i]);
}

int VYRSettingRepository::GetInfo(const char* key, VYRSettingInfo* info, int)
{
    if (!key || !*key || !info)
        return failure;
    info->repository = this;
    info->key = key;
    return 0;
}

int VYRSettingRepository::SaveRepository(const char* folder)
{
    // Copying to a folder does not count as saving: the pending changes still wait for a call with
    // null.
    return (folder ? levels->saveCopy(folder) : levels->save()) ? 0 : failure;
}
