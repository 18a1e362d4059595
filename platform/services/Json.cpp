/*
 * Reads files whole and converts between byte strings and JSON under strict checks. A missing file
 * gives an empty optional while other read failures throw, so callers can tell the two apart.
 * bytesFromJson undoes bytesToJson, which lets text that is not UTF-8 survive a save and a load.
 */
#include "services/Json.h"

#include "strings/Encoding.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {

std::optional<std::string> readFile(const std::string& path)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "re"), std::fclose);
    if (!file && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;

    std::string bytes;
    char block[BUFSIZ];
    while (file && !std::feof(file.get()) && !std::ferror(file.get()))
        bytes.append(block, std::fread(block, 1, sizeof block, file.get()));
    if (!file || std::ferror(file.get()))
        throw std::system_error(errno, std::generic_category());
    return bytes;
}

Json parseObject(std::string_view text)
{
    // Copying and comparing values recurses, so a file must not choose the depth.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        constexpr int deepest = 16;
        if (depth > deepest)
            throw std::runtime_error("nested too deeply");
        return true;
    };
    // The callback's exception leaves parse, so a text that is too deep yields no partial object.
    Json object = Json::parse(text, limitDepth, /* allow_exceptions */ true, /* ignore_comments */ true);
    expect(object.is_object(), "not a JSON object");
    return object;
}

Json bytesToJson(const std::string& bytes)
{
    if (isValidUtf8(bytes))
        return bytes;
    // The single byte 0xE4 is not UTF-8 and becomes {"bytes": [228]}.
    return {{"bytes", std::vector<unsigned char>(bytes.begin(), bytes.end())}};
}

std::string bytesFromJson(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    expect(value.contains("bytes") && value["bytes"].is_array(), "a text is missing");
    std::string bytes;
    // An element such as 256 or -1 throws instead of being cut to eight bits.
    for (const Json& byte : value["bytes"])
        bytes += static_cast<char>(integerFromJson<unsigned char>(byte));
    return bytes;
}

} // namespace platform
