/*
 * Translates steps and levels to lines of JSON and back. The writing functions return one line
 * each, without its newline. readRecording parses a whole file and hands its lines to readLine,
 * which checks the first one and sorts the others into levels and steps. The key of a state item
 * names its type, so that an item comes back as the same alternative that was written.
 */
#include "records/RecordFile.h"

#include "services/Json.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace platform {
namespace {

using Item = VYRMarshal::Item;

/// In the order of the alternatives of Item.
constexpr const char* typeNames[] = {"text", "uchar", "int", "uint", "ulong", "float", "double", "ushort"};
// Only the length is checked. A new alternative needs its name at the same position, or items are
// written under the wrong type.
static_assert(std::size(typeNames) == std::variant_size_v<Item>);

Json header()
{
    return {{"format", "VYRRecord"}, {"version", 1}};
}

template <class T>
Json valueToJson(const T& value)
{
    // JSON has no number for NaN or the infinities, so they are written as texts: minus infinity
    // is neither finite, NaN nor above 0 and becomes "-inf".
    if constexpr (std::is_same_v<T, std::string>)
        return bytesToJson(value);
    else if (std::isfinite(value))
        return value;
    else
        return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
}

template <class T>
T valueFromJson(const Json& value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return bytesFromJson(value);
    } else if constexpr (std::is_integral_v<T>) {
        return integerFromJson<T>(value);
    } else {
        using Limits = std::numeric_limits<T>;
        if (value == "nan")
            return Limits::quiet_NaN();
        if (value == "inf" || value == "-inf")
            return value == "inf" ? Limits::infinity() : -Limits::infinity();
        // Tested as a double before the conversion: 1e300 in a "float" item is refused, because it
        // does not fit the type.
        expect(value.is_number() && std::abs(value.get<double>()) <= Limits::max(),
               "a number is missing or out of range");
        return value.get<T>();
    }
}

template <std::size_t alternative = 0>
Item itemFromJson(const Json& item)
{
    // The recursion tries one type name after another and ends here when none fits. An item with
    // the key "int" fails for "text" and "uchar" and matches at alternative 2.
    if constexpr (alternative == std::variant_size_v<Item>) {
        throw std::runtime_error("an item has no known type");
    } else {
        using T = std::variant_alternative_t<alternative, Item>;
        if (item.contains(typeNames[alternative]))
            return Item(std::in_place_type<T>, valueFromJson<T>(item[typeNames[alternative]]));
        return itemFromJson<alternative + 1>(item);
    }
}

Step stepFromJson(const Json& entry, int line)
{
    Step step{bytesFromJson(entry.at("command")), bytesFromJson(entry.at("notification")), {}, line};
    expect(entry.at("state").is_array(), "the state is not a list");
    for (const Json& item : entry["state"])
        step.items.push_back(itemFromJson(item));
    return step;
}

// A level that occurs twice keeps its last value, which suits setLevel, as it appends a line at
// each change.
void readLine(Recording& recording, const Json& entry, int line)
{
    if (line == 1)
        expect(entry == header(), "not the start of a record of this version");
    else if (entry.contains("level"))
        recording.levels[bytesFromJson(entry["level"])] = integerFromJson<int>(entry.at("value"));
    else
        recording.steps.push_back(stepFromJson(entry, line));
}

} // namespace

std::string recordHeaderLine()
{
    return header().dump();
}

std::string levelLine(const std::string& name, int level)
{
    return Json{{"level", bytesToJson(name)}, {"value", level}}.dump();
}

std::string stepLine(const Step& step)
{
    Json state = Json::array();
    for (const Item& item : step.items)
        state.emplace_back()[typeNames[item.index()]] =
            std::visit([](const auto& value) { return valueToJson(value); }, item);
    return Json{{"command", bytesToJson(step.commandPath)},
                {"notification", bytesToJson(step.notificationClass)},
                {"state", state}}
        .dump();
}

Recording readRecording(const std::string& file)
{
    const auto text = readFile(file);
    expect(text.has_value(), "no such file");
    expect(!text->empty(), "the file is empty");

    Recording recording;
    std::istringstream lines(*text);
    int number = 1;
    try {
        for (std::string line; std::getline(lines, line); ++number)
            if (number == 1 || !line.empty())
                readLine(recording, parseObject(line), number);
    } catch (const std::exception& problem) {
        throw std::runtime_error("line " + std::to_string(number) + " is damaged: " + problem.what());
    }
    return recording;
}

} // namespace platform
