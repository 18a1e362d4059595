#pragma once

#include "VYRMarshal.h"

#include <deque>
#include <map>

// A record is one JSON object to a line; docs/file-formats.md describes them.

namespace platform {

struct Step {
    std::string commandPath;
    std::string notificationClass;
    std::vector<VYRMarshal::Item> items;
    int line = 0;
};

struct Recording {
    std::map<std::string, int> levels;
    std::deque<Step> steps;
};

std::string recordHeaderLine();
std::string levelLine(const std::string& name, int level);
std::string stepLine(const Step& step);

/// Throws a std::exception that says what is wrong, and where.
Recording readRecording(const std::string& file);

} // namespace platform
