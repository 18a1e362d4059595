/*
 * Loads and saves one repository's settings as a JSON file. Reading parses the text strictly, and
 * a problem anywhere rejects the whole file instead of using half of it. Saving locks the folder,
 * reads the file again, lets the caller edit the result and swaps in a complete new file. The
 * helpers signal failure by exceptions, which the public read and update calls turn into a report
 * and an empty or false result.
 */
#include "settings/SettingsFile.h"

#include "VYRServices.h"
#include "services/Json.h"
#include "services/Process.h"
#include "strings/Encoding.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Call it directly after the system call, before anything else can change errno.
void checkCall(long result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
}

// Owns one open file number and closes it at the end of the scope. A failed open throws from the
// constructor, so the destructor never sees a negative number. Copies are barred because both
// would close the same number.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666))
    {
        checkCall(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

void writeDurably(const Descriptor& file, std::string_view text)
{
    while (!text.empty()) {
        // write may take just part of the text, so the loop goes on with what is left.
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.number, text.data(), text.size()));
        checkCall(written);
        text.remove_prefix(written);
    }
    // The data must reach the disk before the caller renames the file, or a crash could leave the
    // new name with incomplete content.
    checkCall(fsync(file.number));
}

template <class T>
std::vector<T> listFromJson(const Json& list, T (*convert)(const Json&))
{
    expect(list.is_array(), "a list is missing");
    std::vector<T> values;
    for (const Json& value : list)
        values.push_back(convert(value));
    return values;
}

Settings parse(const std::string& text)
{
    const Json file = parseObject(text);
    for (const auto& entry : file.items())
        expect(entry.key() == "values" || entry.key() == "locked", "unknown entry \"" + entry.key() + '"');

    Settings settings;
    const Json values = file.value("values", Json::object());
    expect(values.is_object(), "\"values\" is not an object");
    for (const auto& [key, list] : values.items()) {
        // The first element decides the type for the whole list: [1, "a"] throws at "a". An empty
        // list is held as a list of texts.
        if (!list.empty() && list.front().is_number())
            settings.values[key] = listFromJson(list, integerFromJson<int>);
        else
            settings.values[key] = listFromJson(list, bytesFromJson);
    }
    for (const std::string& key : listFromJson(file.value("locked", Json::array()), bytesFromJson))
        settings.locks.insert(SettingsFile::storedKey(key.c_str()));
    return settings;
}

std::string print(const Settings& settings)
{
    Json file = {{"values", Json::object()}, {"locked", settings.locks}};
    for (const auto& [key, values] : settings.values) {
        // Set to an array at once, so that an empty list is written as [] and not as null.
        Json& list = file["values"][key] = Json::array();
        if (const auto* numbers = std::get_if<std::vector<int>>(&values))
            list = *numbers;
        else
            for (const std::string& text : std::get<std::vector<std::string>>(values))
                list.push_back(bytesToJson(text));
    }
    return file.dump(2) + '\n';
}

std::string unusedName(const std::string& wanted)
{
    std::string name = wanted;
    // symlink_status does not follow links, so even a link that leads nowhere counts as taken. The
    // names tried are "x", "x2", "x3" and so on.
    for (int number = 2; fs::exists(fs::symlink_status(name)); ++number)
        name = wanted + std::to_string(number);
    return name;
}

} // namespace

SettingsFile::SettingsFile(const std::string& folder, const std::string& repository)
    : folder(folder), path(VYRMakePath(folder.c_str(), repository.c_str()).str() + ".VYRSettings")
{
}

std::string SettingsFile::storedKey(const char* key)
{
    // JSON output refuses text that is not UTF-8, so such a key has to be changed before it is
    // stored. Lookups must go through the same function to find it.
    if (!key || isValidUtf8(key))
        return key ? key : "";
    std::string escaped;
    // An unsigned byte keeps %02X to two digits: the bytes "a" and 0xE4 give "a%E4".
    for (const unsigned char byte : std::string_view(key)) {
        char code[sizeof "%FF"];
        std::snprintf(code, sizeof code, byte < 0x80 ? "%c" : "%%%02X", byte);
        escaped += code;
    }
    return escaped;
}

Settings SettingsFile::read() const
{
    try {
        return parse(readFile(path).value_or("{}"));
    } catch (const std::exception& problem) {
        reportFileProblem(path, std::string("these settings are not used: ") + problem.what());
        return {};
    }
}

Settings SettingsFile::readOwn() const
{
    try {
        return loadOrSetAside();
    } catch (const std::exception& problem) {
        reportFileProblem(path, std::string("these settings are not used: ") + problem.what());
        return {};
    }
}

/// Throws when the file can be neither read nor moved, which also keeps a save from overwriting it.
Settings SettingsFile::loadOrSetAside() const
{
    // Stands outside the try, so a file that cannot be read is not renamed; only one whose content
    // fails to parse is.
    const std::string text = readFile(path).value_or("{}");
    try {
        return parse(text);
    } catch (const std::exception& problem) {
        const std::string aside = unusedName(path + ".damaged");
        fs::rename(path, aside);
        reportFileProblem(path, "damaged, and set aside as " + aside + ": " + problem.what());
        return {};
    }
}

bool SettingsFile::update(const std::function<void(Settings&)>& change) const
{
    try {
        expect(!folder.empty(), "there is no settings folder: HOME is not set");
        fs::create_directories(folder);
        // The folder is locked and not the file, because the rename replaces the file and a lock
        // on the old one would hold nobody back. The lock lasts until turn closes at the end of
        // the block.
        const Descriptor turn(folder, O_RDONLY | O_DIRECTORY);
        // Some network file systems cannot lock a folder; saving matters more than taking turns.
        TEMP_FAILURE_RETRY(flock(turn.number, LOCK_EX));
        // Reading has to follow the lock, or another process could save in between and have its
        // changes overwritten.
        Settings settings = loadOrSetAside();
        change(settings);
        replaceBy(print(settings));
        return true;
    } catch (const std::exception& problem) {
        reportFileProblem(path, std::string("cannot save the settings: ") + problem.what());
        return false;
    }
}

void SettingsFile::replaceBy(const std::string& text) const
{
    // A file that is a link stays one.
    const std::string target = fs::weakly_canonical(path);
    // Lies beside the target, since a rename cannot cross file systems. The process number keeps
    // the drafts of different processes on one machine apart.
    const std::string draft = target + ".new" + std::to_string(getpid());
    try {
        // Clears a draft left by an earlier process with the same number, on which O_EXCL would
        // fail.
        unlink(draft.c_str());
        const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
        // The new file takes over the old one's permissions, which the rename would otherwise
        // lose.
        if (struct stat old; stat(target.c_str(), &old) == 0)
            fchmod(file.number, old.st_mode & ACCESSPERMS);
        writeDurably(file, text);
        // Readers see either the old file or the whole new one.
        fs::rename(draft, target);
    } catch (const std::exception&) {
        unlink(draft.c_str());
        throw;
    }
}

} // namespace platform
