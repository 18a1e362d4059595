/*
 * Reads environment variables as text, number or switch, splits path lists, makes paths absolute
 * and reports file problems. resolvedPath asks the system about the part that exists and works out
 * the remainder as text, so it also serves folders that are yet to be created.
 */
#include "services/Process.h"

#include "VYRServices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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
        // Without a further ":" find gives npos, which min turns into the end of the list; "a::b"
        // yields "a" and "b".
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            pieces.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string resolvedPath(const std::string& path)
{
    std::string head = path;
    if (!path.starts_with('/')) {
        char* here = getcwd(nullptr, 0);
        if (!here)
            return path;
        head = std::string(here) + "/" + path;
        std::free(here);
    }
    // The system resolves the longest leading part that exists; the pieces after it are taken as written.
    std::vector<std::string> rest;
    std::string resolved;
    for (;;) {
        if (char* real = realpath(head.c_str(), nullptr)) {
            resolved = real;
            std::free(real);
            break;
        }
        if (head == "/")
            return path;
        const std::size_t slash = head.find_last_of('/');
        rest.push_back(head.substr(slash + 1));
        // Keeps at least "/", so the search ends at the root at the latest.
        head.resize(std::max<std::size_t>(slash, 1));
    }
    // With only /data present, "/data/new/../x" leaves x, .. and new in rest; taken backwards they
    // give /data/new, /data and /data/x.
    for (auto piece = rest.rbegin(); piece != rest.rend(); ++piece)
        if (*piece == "..")
            resolved.resize(std::max<std::size_t>(resolved.find_last_of('/'), 1));
        else if (!piece->empty() && *piece != ".")
            resolved += (resolved.ends_with('/') ? "" : "/") + *piece;
    return resolved;
}

void reportFileProblem(const std::string& file, const std::string& problem)
{
    std::string line = file + ": " + problem;
    // A problem text with line breaks still makes a single line in the output.
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace platform
