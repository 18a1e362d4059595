#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <utility>

namespace platform {

using Json = nlohmann::json;

// Everything here throws a std::exception, whose text says what is wrong, when the input is not as expected.

/// The file's bytes; nothing when there is no such file.
std::optional<std::string> readFile(const std::string& path);

/// Parses one JSON object. Comments are allowed.
Json parseObject(std::string_view text);

/// A string when the bytes are UTF-8, else {"bytes": [...]}, since JSON has no other strings.
Json bytesToJson(const std::string& bytes);
std::string bytesFromJson(const Json& value);

inline void expect(bool condition, const std::string& problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

template <class Integer>
bool holdsInteger(const Json& value)
{
    if (value.is_number_unsigned())
        return std::in_range<Integer>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<Integer>(value.get<std::int64_t>());
}

template <class Integer>
Integer integerFromJson(const Json& value)
{
    expect(holdsInteger<Integer>(value), "a whole number is missing or out of range");
    return value.get<Integer>();
}

} // namespace platform
