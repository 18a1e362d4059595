#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

/// What printf would write, however long it is.
template <class... Values>
std::string printed(const char* format, Values... values)
{
    std::string text(std::max(std::snprintf(nullptr, 0, format, values...), 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}
