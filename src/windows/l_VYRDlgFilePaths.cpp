// A capture names its files under numbered roots, and a replay finds them under the roots of the same numbers.

#include "windows/l_VYRDlgFile.h"

#include "VYRRecord.h"
#include "VYRServices.h"
#include "controls/l_VYRDlgControl.h"
#include "core/Record.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>

VYRListValVYRUnicodeString l_VYRDlgFile::sCaptureVarList, l_VYRDlgFile::sCapturePathList;
VYRListValVYRUnicodeString l_VYRDlgFile::sCapturePathList2, l_VYRDlgFile::sReplayPathList;
const char* const l_VYRDlgFile::CAP_PATH = "CAP_PATH";
const char* const l_VYRDlgFile::REP_PATH = "REP_PATH";
unsigned char l_VYRDlgFile::sAFolderChooserIsDisplayed;

namespace {

[[gnu::format(printf, 1, 2)]] void tracePath(const char* format, ...)
{
    if (!record::traces('4'))
        return;
    std::va_list values;
    va_start(values, format);
    std::vprintf(format, values);
    va_end(values);
    std::fflush(stdout);
}

void traceValue(const char* label, const std::string& value)
{
    tracePath("/REPLAY/ RestoreState               %s%s\n", label, value.c_str());
}

const char* tracedClass(bool standard)
{
    return standard ? "VYRDlgStdFile" : "VYRDlgFile   ";
}

std::string numbered(const std::string& prefix, int number)
{
    return prefix + std::to_string(number);
}

std::string markerPrefix()
{
    return std::string("$") + l_VYRDlgFile::CAP_PATH;
}

std::string valueOf(const std::string& variable)
{
    return VYRString(VYRGetEnv(variable.c_str())).str();
}

std::string withSlashes(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string withoutLeadingSlash(const std::string& path)
{
    return path.starts_with('/') ? path.substr(1) : path;
}

VYRUnicodeString inCapitals(VYRUnicodeString text)
{
    text.ToUpper();
    return text;
}

/// A record comes from outside: what it puts below a root must not climb back out of it.
bool climbsOut(const std::string& below)
{
    std::size_t start = 0;
    for (std::size_t end; start <= below.size(); start = end + 1) {
        end = std::min(below.find_first_of("/\\", start), below.size());
        if (below.compare(start, end - start, "..") == 0)
            return true;
    }
    return false;
}

/// Nothing but a name may join the mapped directory.
bool isPlainName(const std::string& file)
{
    return file != "." && file != ".." && file.find_first_of("/\\") == std::string::npos;
}

std::string baseName(const std::string& path)
{
    const std::size_t backslash = path.rfind('\\');
    return path.substr((backslash != std::string::npos ? backslash : path.rfind('/')) + 1);
}

/// A drive or a share comes from a machine whose records spell directories with backslashes.
bool isForeignRoot(const std::string& path)
{
    return path.size() >= 2 && (path[0] != '/' || path[1] == '/');
}

void addCaptureVariable(std::string line)
{
    line = line.substr(0, line.find('\r'));
    const std::size_t space = line.find(' ');
    std::string path = space == std::string::npos ? "" : line.substr(space + 1);
    if (isForeignRoot(path))
        std::ranges::replace(path, '/', '\\');
    line.replace(line.size() - path.size(), path.size(), path);

    tracePath("/REPLAY/ RestoreState               file line length %d line contents:%s\n",
              static_cast<int>(line.size()), line.c_str());
    l_VYRDlgFile::sCaptureVarList.Append(line.substr(0, space));
    l_VYRDlgFile::sCapturePathList.Append(path);
}

VYRUnicodeString capturedRoot(const std::string& variable)
{
    const int line = l_VYRDlgFile::sCaptureVarList.Locate(variable);
    return line ? l_VYRDlgFile::sCapturePathList[line] : "";
}

/// Where a recorded directory lies on this machine, with a slash at its end.
std::optional<std::string> replayDirectory(const VYRUnicodeString& recorded)
{
    for (int number = 1;; ++number) {
        const std::string captureVariable = numbered(l_VYRDlgFile::CAP_PATH, number);
        const std::string replayVariable = numbered(l_VYRDlgFile::REP_PATH, number);
        const VYRUnicodeString root = capturedRoot(captureVariable);
        traceValue("Capture variable name+path = ", captureVariable + " " + root.str());
        traceValue("Replay  variable name+path = ", replayVariable + " " + valueOf(replayVariable));
        if (root.IsNull())
            return std::nullopt;

        const int start = inCapitals(recorded).SearchSubString(inCapitals(root));
        if (start < 0)
            continue;
        const VYRUnicodeString rest = recorded.SubString(start + root.GetLengthInChar(), recorded.GetLengthInChar());
        std::string below = withoutLeadingSlash(withSlashes(rest.str()));
        if (climbsOut(below))
            return std::nullopt;
        if (!below.empty() && !below.ends_with('/'))
            below += '/';
        traceValue("find subpath = ", below);
        return valueOf(replayVariable) + "/" + below;
    }
}

} // namespace

void l_VYRDlgFile::GetEnvArray(const VYRUnicodeString& prefix, VYRListValVYRUnicodeString& list, bool,
                               const char* label)
{
    for (int number = 1;; ++number) {
        const std::string variable = numbered(prefix.str(), number);
        const std::string value = valueOf(variable);
        if (value.empty())
            return;
        tracePath("%s           variable name+path = %s %s\n", label, variable.c_str(), value.c_str());
        list.Append(value);
    }
}

int l_VYRDlgFile::InitCapturePathList()
{
    if (static bool done = false; !std::exchange(done, true))
        GetEnvArray(CAP_PATH, sCapturePathList2, true, "/RECORD/ SaveState    ");
    return 1;
}

int l_VYRDlgFile::InitReplayPathList()
{
    if (static bool done = false; !std::exchange(done, true))
        GetEnvArray(REP_PATH, sReplayPathList, false, "/REPLAY/ RestoreState ");
    return 1;
}

void l_VYRDlgFile::ReadCapturePath(bool standard)
{
    static bool done = false;
    const char* folder = VYRGetEnv("VYRRECORDREPLAY");
    if (std::exchange(done, true) || !folder)
        return;
    tracePath("/REPLAY/ RestoreState %s Check File /ReadCapturePath/\n", tracedClass(standard));
    traceValue("VYRRECORDREPLAY=", folder);

    const VYRString path = VYRMakePath(folder, "capture.env");
    std::ifstream file(path.str());
    if (!file)
        SortieFile("/VYRRecordReplay/ no file ", path, NoCaptureEnvironment, false, false);
    for (std::string line; std::getline(file, line);)
        addCaptureVariable(line);
}

// ---- At capture

int l_VYRDlgFile::UpdateCapturePath(const VYRUnicodeString& path, VYRUnicodeString& marked)
{
    InitCapturePathList();
    for (int number = 1; number <= sCapturePathList2.Size(); ++number) {
        const std::string& root = sCapturePathList2[number].str();
        if (!path.str().starts_with(root))
            continue;
        // Only a slash tells the replay where the number ends.
        const std::string rest = path.str().substr(root.size());
        if (climbsOut(rest))
            continue;
        const bool needsSlash = !rest.empty() && !withSlashes(rest).starts_with('/');
        marked = numbered(markerPrefix(), number) + (needsSlash ? "/" : "") + rest;
        return 1;
    }
    return 0;
}

void l_VYRDlgFile::CheckRecordPath(const VYRUnicodeString& directory)
{
    VYRUnicodeString marked;
    const bool authorized = UpdateCapturePath(directory, marked);
    tracePath("/RECORD/ SaveState    VYRDlgFile Check File /CheckRecordPath/ path entree = %s\n",
              directory.ConvertToChar());
    if (authorized)
        return;
    if (sCapturePathList2.Size() == 0)
        return SortieFile("/VYRRecordReplay/ No authorized root path found", "", NoAuthorizedRoot, false, true);

    std::printf("/VYRRecordCapture/ List of authorized root paths :\n");
    for (const VYRUnicodeString& root : sCapturePathList2)
        std::printf("  %s \n", root.ConvertToChar());
    SortieFile("/VYRRecordCapture/ Not authorized path : ", directory.ConvertToChar(), NoAuthorizedRoot, false, true);
}

// ---- At replay

int l_VYRDlgFile::UpdateReplayPath1(const VYRUnicodeString& path, VYRUnicodeString& mapped)
{
    InitReplayPathList();
    mapped = path;
    const std::string work = withSlashes(path.str());
    if (!work.starts_with(markerPrefix()))
        return NoMarker;
    const std::string rest = work.substr(markerPrefix().size());
    if (rest.empty())
        return NoNumber;

    int number = 0;
    if (!VYRUnicodeString(rest).ConvertToNum(&number))
        return UnreadableNumber;
    // A path that climbs out of its root has no place under the replay root either.
    if (number < 1 || number > sReplayPathList.Size() || climbsOut(rest))
        return NoReplayRoot;
    mapped = sReplayPathList[number] + rest.substr(std::min(rest.find('/'), rest.size()));
    return Mapped;
}

int l_VYRDlgFile::UpdateReplayPath(VYRUnicodeString& path, const VYRUnicodeString& className,
                                   const VYRUnicodeString& name, bool trace)
{
    const VYRUnicodeString recorded = path;
    const int result = UpdateReplayPath1(recorded, path);
    if (trace && result == Mapped) {
        std::printf("/REPLAY/ RestoreState INFO : For %s %s , \n", className.ConvertToChar(), name.ConvertToChar());
        std::printf("/REPLAY/ RestoreState        line selected changed from : %s \n", recorded.ConvertToChar());
        std::printf("/REPLAY/ RestoreState                                to : %s \n", path.ConvertToChar());
    } else if (trace) {
        std::printf("/REPLAY/ RestoreState WARNING : For %s %s , \n", className.ConvertToChar(), name.ConvertToChar());
        std::printf("/REPLAY/ RestoreState           line selected during capture not changed : %s \n",
                    recorded.ConvertToChar());
    }
    std::fflush(stdout);
    return result;
}

bool l_VYRDlgFile::ChangeReplayPath(const VYRUnicodeString& inDirectory, const VYRUnicodeString& inFile,
                                    VYRUnicodeString& outDirectory, VYRUnicodeString& outFile, bool standard,
                                    const VYRString& name)
{
    ReadCapturePath(standard);
    VYRUnicodeString file = baseName(inFile.str());
    l_VYRDlgControl::ChangeReplayString(file, "VYRDlgFile", name, 1);
    tracePath("/REPLAY/ RestoreState %s Check File /ChangeReplayPath/ file = %s\n", tracedClass(standard),
              file.ConvertToChar());
    traceValue("Input Directory = ", inDirectory.str());
    traceValue("Input File = ", inFile.str());

    const std::optional<std::string> directory = isPlainName(file.str()) ? replayDirectory(inDirectory) : std::nullopt;
    if (!directory) {
        const bool hasRoots = !capturedRoot(numbered(CAP_PATH, 1)).IsNull();
        SortieFile("/VYRRecordReplay/ No authorized path found", hasRoots ? inDirectory.ConvertToChar() : "",
                   NoAuthorizedRoot, false, false);
        return false;
    }
    outDirectory = *directory;
    outFile = outDirectory + file;
    traceValue("Output path = ", outDirectory.str());
    traceValue("Output file = ", outFile.str());
    return true;
}

void l_VYRDlgFile::SortieFile(const char* first, const char* second, int status, bool catalog, bool stop)
{
    const std::string message = record::failureText(status, first, second) + (catalog ? record::advice() : "");
    if (!stop)
        return VYRSysRecordFailureDetected(message.c_str());
    std::printf("%s \n", message.c_str());
    std::fflush(stdout);
    std::exit(status);
}
