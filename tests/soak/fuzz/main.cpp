// soak_fuzz --target=NAME --scratch=FOLDER [--blind] [libFuzzer's options and inputs]
//
// What coverage sees depends on the timing of the X server. With --blind every input is bred straight from the samples,
// so that a seed always gives the same inputs.

#include "soak/Stage.h"
#include "soak/fuzz/Target.h"

#include <sanitizer/lsan_interface.h>

#include <filesystem>
#include <fstream>
#include <map>

// The fuzzer's own mutator, which changes the bytes in place and answers their new number.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace soak {
namespace {

const Target* target = nullptr;
Samples samples;
std::string scratch;
bool blind = false;

void emptyScratchFolder()
{
    for (const auto& entry : std::filesystem::directory_iterator(scratch))
        std::filesystem::remove(entry);
}

void readOption(std::string_view option)
{
    static const std::map<std::string_view, const Target*> targets{
        {"bitmaps", &bitmaps},   {"numbers", &numbers}, {"accelerators", &accelerators}, {"catalogs", &catalogs},
        {"settings", &settings}, {"records", &records}, {"inspection", &inspection},
    };
    // Without "=", npos + 1 is 0 and the value is the whole option. An unknown target leaves the
    // pointer null, which LLVMFuzzerInitialize() reports.
    const std::string_view value = option.substr(option.find('=') + 1);
    if (option.starts_with("--target=") && targets.contains(value))
        target = targets.at(value);
    else if (option.starts_with("--scratch="))
        scratch = std::string(value) + "/files";
    blind |= option == "--blind";
}

/// Replays that fail, as most of these do, would turn the status into 1.
void endWithOwnStatus(int status, void*)
{
    // Called by hand because _Exit() skips the exit handlers that have not run yet, and a check at
    // exit would be among them.
    __lsan_do_leak_check();
    std::_Exit(status);
}

} // namespace

const std::string& scratchFolder()
{
    return scratch;
}

std::string writeFile(const std::string& name, const std::string& bytes)
{
    const std::string path = scratch + "/" + name;
    // The stream is a temporary, closed at the end of this statement, so the file can be read once
    // the path is returned.
    require(bool(std::ofstream(path) << bytes), "a scratch folder that takes files");
    return path;
}

} // namespace soak

using namespace soak;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::for_each(*argv, *argv + *argc, readOption);
    require(target && !scratch.empty(), "--target=NAME and --scratch=FOLDER");
    std::filesystem::create_directories(scratch);
    // Set before the application starts, so that the folder is known from its first look at the
    // environment.
    for (const char* variable : {"VYRGraphicPath", "VYRMsgCatalogPath", "VYRUserSettingPath", "VYRRECORDREPLAY"})
        setenv(variable, scratch.c_str(), 1);
    // Exit handlers run in reverse order. Registered before the application is made, this one runs
    // after any that the toolkit adds.
    on_exit(endWithOwnStatus, nullptr);
    application();
    // Needs the running application, as some targets show objects to get their samples.
    samples = target->samples();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed)
{
    // Only the first call's seed counts. Later calls continue the same sequence.
    static std::mt19937 random(seed);
    // With --blind nothing is drawn here. Otherwise a quarter of the inputs start from a sample,
    // and a third of the others go to the fuzzer's own mutator.
    const bool afresh = blind || size < 2 || random() % 4 == 0;
    if (!afresh && random() % 3 == 0)
        return LLVMFuzzerMutate(data, size, room);

    std::string input = afresh ? samples[random() % samples.size()] : std::string(data, data + size);
    for (auto changes = 1 + random() % 3; changes > 0; --changes)
        mutate(input, samples, random);
    // Cuts the result off at the room there is and answers the number of bytes copied.
    return input.copy(reinterpret_cast<char*>(data), room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target->read({data, data + size});
    // Files of one input must not be found by the next, or a failure could not be repeated from
    // its input alone.
    emptyScratchFolder();
    return 0;
}
