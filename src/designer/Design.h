#pragma once

#include "KWxDevPropertyReader.h"

#include <array>
#include <optional>
#include <string>
#include <tuple>

/// The rules by which one widget's properties are read.
struct Design {
    KWxDevPropertyReader& reader;

    bool reads(const char* path, const char* text) const { return reader.GetString(path).str() == text; }
    bool isTrue(const char* path) const { return reads(path, "true"); }
    bool isChanged(const char* path) const { return reads((std::string(path) + "/IsDefault").c_str(), "false"); }

    template <class Value>
    Value read(const char* path) const
    {
        if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, unsigned char>)
            return static_cast<Value>(reader.GetBool(path));
        else if constexpr (std::is_same_v<Value, int>)
            return reader.GetInt(path);
        else if constexpr (std::is_same_v<Value, float>)
            return reader.GetFloat(path);
        else if constexpr (std::is_same_v<Value, double>)
            return reader.GetDouble(path);
        else
            return reader.GetString(path);
    }

    /// Gives a changed property to a setter, read as the type that the setter takes first.
    template <class Object, class Class, class Result, class Value, class... Rest>
    void apply(const char* path, Object& object, Result (Class::*setter)(Value, Rest...), Rest... rest) const
    {
        if (isChanged(path))
            (object.*setter)(read<std::remove_cvref_t<Value>>(path), rest...);
    }

    template <class Object, class Class, class Result, class Value, class... Rest>
    void applyEnum(const char* path, const char* type, Object& object, Result (Class::*setter)(Value, Rest...),
                   Rest... rest) const
    {
        if (isChanged(path))
            (object.*setter)(static_cast<Value>(reader.GetEnum(path, type)), rest...);
    }

    /// The values of properties that one setter takes together, when any of them is changed.
    template <class... Values>
    std::optional<std::tuple<Values...>> group(const std::array<const char*, sizeof...(Values)>& paths) const
    {
        const auto readAll = [this](auto... path) {
            return std::tuple{this->read<Values>(path)...};
        }; // Braces keep the order.
        for (const char* path : paths)
            if (isChanged(path))
                return std::apply(readAll, paths);
        return {};
    }
};
