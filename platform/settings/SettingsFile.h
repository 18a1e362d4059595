#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using SettingValues = std::variant<std::vector<int>, std::vector<std::string>>;

struct Settings {
    std::map<std::string, SettingValues> values;
    std::set<std::string> locks;
};

/// The file of one repository in one folder; docs/file-formats.md describes it. Problems go to standard error.
class SettingsFile {
public:
    SettingsFile(const std::string& folder, const std::string& repository);

    /// The key as a file holds it: itself, unless it is not UTF-8.
    static std::string storedKey(const char* key);

    /// Reads someone else's file. Missing or unusable, it counts as empty.
    Settings read() const;
    /// Reads the session's own file, and sets it aside when it is damaged.
    Settings readOwn() const;
    /// Lets `change` edit what the file holds now and replaces the file atomically, one process at a time.
    bool update(const std::function<void(Settings&)>& change) const;

private:
    Settings loadOrSetAside() const;
    void replaceBy(const std::string& text) const;

    std::string folder;
    std::string path;
};

} // namespace platform
