/*
 * Looks up texts by key in JSON files. One cache for the whole process remembers both searches and
 * files, so each file is read at most once and later changes on disk go unnoticed.
 * VYRCatalog::load points the catalog at cached contents, and find reads from them without a lock,
 * since they do not change after parsing.
 */
#include "VYRCatalog.h"

#include "VYRServices.h"
#include "services/Json.h"
#include "services/Process.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

struct VYRCatalog::Contents {
    std::unordered_map<std::string, VYRMsg> messages;
};

namespace {

using Contents = VYRCatalog::Contents;

/// An integer as the catalog writes it. Printed here rather than by the JSON writer, whose code start-up would load
/// only for this.
std::string integerText(const platform::Json& value)
{
    // The unsigned branch keeps values above the signed range, such as 18446744073709551615.
    return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                      : std::to_string(value.get<std::int64_t>());
}

std::unique_ptr<Contents> parseCatalog(const std::string& text)
{
    auto contents = std::make_unique<Contents>();
    const platform::Json entries = platform::parseObject(text);
    for (const auto& [key, value] : entries.items()) {
        platform::expect(value.is_string() || value.is_number_integer(), "the value of \"" + key + "\" is not a text");
        contents->messages.emplace(
            key, VYRUnicodeString::FromUtf8(value.is_string() ? value.get<std::string>() : integerText(value)));
    }
    return contents;
}

class Cache {
public:
    /// Null when no usable file of that name is on the path.
    const Contents* find(const std::string& fileName, const char* path)
    {
        // Held during file reading too, so two threads cannot fill the same entry.
        const std::lock_guard lock(mutex);
        // The zero character keeps name and path apart: "ab" with "c" differs from "a" with "bc".
        // Without a path the key is the name alone, so the environment is consulted only at the
        // first search. Failures are remembered as null.
        const auto [entry, isNew] = searches.try_emplace(path ? fileName + '\0' + path : fileName);
        if (isNew)
            entry->second = search(fileName, path ? path : platform::environmentText("VYRMsgCatalogPath"));
        return entry->second;
    }

private:
    const Contents* search(const std::string& fileName, const std::string& path)
    {
        auto directories = platform::splitList(path);
        directories.push_back(VYRMakePath(VYRDataDirectory(), "catalogs").str());
        // Within a directory the file for the current language wins over the general one, and an
        // earlier directory wins over both. The program's own catalogs come last.
        for (const std::string& directory : directories)
            for (const std::string& file : {ComputeLang() + ('/' + fileName), fileName})
                if (const Contents* contents = read(VYRMakePath(directory.c_str(), file.c_str()).str()))
                    return contents;
        return nullptr;
    }

    const Contents* read(const std::string& file)
    {
        // The entry exists before the file is read, so a missing or damaged file stays null and is
        // neither read nor reported again.
        const auto [entry, isNew] = files.try_emplace(file);
        try {
            if (const auto text = isNew ? platform::readFile(file) : std::nullopt)
                entry->second = parseCatalog(*text);
        } catch (const std::exception& problem) {
            platform::reportFileProblem(file,
                                        std::string("this catalog is damaged and is not used: ") + problem.what());
        }
        return entry->second.get();
    }

    std::mutex mutex;
    std::unordered_map<std::string, const Contents*> searches;
    std::unordered_map<std::string, std::unique_ptr<Contents>> files;
};

} // namespace

int VYRCatalog::load(const VYRString& name, const char* extension, const char* path)
{
    // Never destroyed, so catalogs that live until the program exits keep valid contents.
    static auto& cache = *new Cache;
    contents = cache.find(name.str() + extension, path);
    error = contents ? VYRString() : "No usable catalog " + name + extension;
    return contents != nullptr;
}

VYRMsg VYRCatalog::find(const VYRString& key)
{
    if (!contents)
        return {};
    if (const auto found = contents->messages.find(key.str()); found != contents->messages.end())
        return found->second;
    // A successful lookup does not clear an earlier error.
    error = "No key " + key;
    return {};
}
