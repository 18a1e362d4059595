#include "services/Process.h"

#include "VYRServices.h"

#include <algorithm>
#include <cstdio>

namespace platform {

std::string environmentText(const char* name)
{
    return VYRString(VYRGetEnv(name)).str();
}

int environmentNumber(const char* name)
{
    int number = 0;
    VYRUnicodeString(VYRGetEnv(name)).ConvertToNum(&number);
    return number;
}

bool environmentSwitch(const char* name)
{
    const std::string value = environmentText(name);
    return !value.empty() && value != "0";
}

std::vector<std::string> splitList(const std::string& list)
{
    // Without a string stream: the first stream builds the whole classic locale, and start-up needs none.
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            pieces.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void reportFileProblem(const std::string& file, const std::string& problem)
{
    std::string line = file + ": " + problem;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace platform
