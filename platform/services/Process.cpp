#include "services/Process.h"

#include "VYRServices.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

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
    std::vector<std::string> pieces;
    std::istringstream stream(list);
    for (std::string piece; std::getline(stream, piece, ':');)
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}

void reportFileProblem(const std::string& file, const std::string& problem)
{
    std::string line = file + ": " + problem;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace platform
