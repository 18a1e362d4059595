/*
 * Provides the process-level services: environment access, path joining, the data directory, the
 * message language, sleeping and the reporting of failures. Failed checks and fatal errors share
 * one output format, but a fatal error also prints the abend report and ends the process. Settings
 * such as the error log's path are read from the environment on each call, whereas the data
 * directory is looked up once and kept.
 */
#include "VYRServices.h"

#include "VYRAbendInfo.h"
#include "VYRDataDirectories.h"
#include "services/Process.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace {

struct Language {
    std::string_view localePrefix;
    const char* name;
};

// The first match wins, so zh_HK and zh_TW must stand before zh, which would match them too.
constexpr Language languages[] = {
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"zh_HK", "Traditional_Chinese"},
    {"zh_TW", "Traditional_Chinese"},
    {"zh", "Simplified_Chinese"},
};

std::string messageLocale()
{
    // The first variable that is not empty decides, so LC_ALL overrides the other two.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string locale = platform::environmentText(variable); !locale.empty())
            return locale;
    return {};
}

std::string findDataDirectory()
{
    // Its address lies inside this library, which lets dladdr tell which file the library was
    // loaded from.
    static const char insideThisLibrary = 0;
    Dl_info library{};
    if (dladdr(&insideThisLibrary, &library) && library.dli_fname) {
        const std::string file = platform::resolvedPath(library.dli_fname);
        // The data folder is sought relative to the library, so an installed tree can be moved as
        // a whole. If no such directory exists, the source tree's path is used.
        const std::string installed =
            platform::resolvedPath(file.substr(0, file.find_last_of('/')) + "/" VYR_INSTALL_DATA_SUBPATH);
        struct stat status {};
        if (stat(installed.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            return installed;
    }
    return VYR_SOURCE_DATA_DIR;
}

void reportFailure(const char* kind, std::initializer_list<const char*> texts, const char* sourcePath, int line)
{
    std::string report = kind;
    for (const char* text : texts)
        if (text)
            report.append(" ").append(text);
    std::fprintf(stderr, "%s (%s:%d)\n", report.c_str(), sourcePath ? sourcePath : "?", line);
}

} // namespace

const char* VYRGetEnv(const char* name)
{
    return name ? std::getenv(name) : nullptr;
}

int VYRPutEnv(const char* assignment)
{
    const char* equals = assignment ? std::strchr(assignment, '=') : nullptr;
    // Replaces an existing value. "A=" sets A to an empty text, while a text without "=" changes
    // nothing and gives -1.
    return equals ? setenv(std::string(assignment, equals).c_str(), equals + 1, 1) : -1;
}

VYRString VYRMakePath(const char* directory, const char* fileName)
{
    std::string folder = directory ? directory : "";
    std::string name = fileName ? fileName : "";
    if (folder.empty())
        return name;
    // Exactly one slash joins the parts: "/a//" and "/b" give "/a/b". A folder of "/" shrinks to
    // nothing here and gets its slash back below.
    folder.erase(folder.find_last_not_of('/') + 1);
    name.erase(0, name.find_first_not_of('/'));
    return folder + '/' + name;
}

const char* VYRDataDirectory()
{
    // The string lives as long as the process, so the returned pointer stays valid.
    static const auto& directory = *new std::string(findDataDirectory());
    return directory.c_str();
}

int VYRDevelopmentStage(const char*)
{
    return platform::environmentSwitch("VYR_DEVELOPMENT_STAGE");
}

int VYRSysGetBatchMode()
{
    return platform::environmentNumber("VYR_BATCH_MODE");
}

const char* ComputeLang()
{
    const std::string locale = messageLocale();
    // The added "_" lets a bare "de" match like "de_DE.UTF-8", which becomes "de_DE_". The test
    // for "_" after the prefix keeps a longer code such as "deu" from counting as "de".
    const std::string name = locale.substr(0, locale.find_first_of(".@")) + '_';
    for (const auto& [prefix, language] : languages)
        if (name.starts_with(prefix) && name[prefix.size()] == '_')
            return language;
    return "English";
}

void GetThreadLocaleLanguageName(VYRString& name)
{
    name = ComputeLang();
}

void VYRSleep(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void VYRSysCheckFailure(const char* message, const char* detail1, const char* detail2, const char* detail3,
                        const char* sourcePath, int line)
{
    reportFailure("Check failed:", {message, detail1, detail2, detail3}, sourcePath, line);
}

void VYRFatalError(const char* message, const char* detail1, const char* detail2, const char* detail3,
                   const char* sourcePath, int line)
{
    reportFailure("Fatal error:", {message, detail1, detail2, detail3}, sourcePath, line);
    std::fputs(VYRAbendInfo::BuildReport(), stderr);
    // _Exit need not flush open streams, so this must come first or buffered output could be lost.
    std::fflush(nullptr);
    // Static destructors are not run: they would use whatever has just broken, such as the display connection.
    std::_Exit(EXIT_FAILURE);
}

void VYRErrorNormalEnd(int status)
{
    std::exit(status);
}

void VYRSysErrLogExPopUpWarning(const VYRUnicodeString* text, VYRSysErrLogPopUpKind kind)
{
    const std::string file = platform::environmentText("VYR_ERROR_LOG");
    if (!text || file.empty())
        return;
    constexpr const char* kinds[] = {"Error", "Warning", "Question", "Information"};
    // A kind outside the range would index past the table, so it is logged as Information.
    const bool known = kind >= VYRSysErrLogError && kind <= VYRSysErrLogInformation;
    std::ofstream log(file, std::ios::app);
    // endl flushes, so a failed write shows in the stream's state at this test.
    if (!(log << kinds[known ? kind : VYRSysErrLogInformation] << ": " << text->ToUtf8() << std::endl))
        platform::reportFileProblem(file, "cannot write the error log");
}
