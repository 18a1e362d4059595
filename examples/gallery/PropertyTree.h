#pragma once

#include <KWxDevSimulate.h>

#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace gallery {

/// A designed widget with its children, and the reader over it: what a dialog-design tool keeps.
///
/// A property that is not listed is at its default. The elements of a list are joined by blanks.
class PropertyTree : public KWxDevPropertyReader {
public:
    using Properties = std::map<std::string, std::string>;

    PropertyTree(std::string kind, std::string name, Properties given = {}, std::vector<PropertyTree> children = {})
        : kind(std::move(kind)), properties(std::move(given)), children(std::move(children))
    {
        properties["Name"] = std::move(name);
    }
    virtual ~PropertyTree() = default;

    /// `anchors` holds the first letters of the sides: "LRT".
    PropertyTree at(int row, int column, const std::string& anchors = "LT", int columnSpan = 1) &&
    {
        const std::string prefix = "GridLayoutConstraint/";
        for (const auto& [name, value] : {std::pair{"Row", row}, {"Col", column}, {"Width", columnSpan}, {"Height", 1}})
            properties[prefix + name] = std::to_string(value);
        for (const std::string side : {"Left", "Right", "Top", "Bottom"})
            if (anchors.find(side.front()) != std::string::npos)
                properties[prefix + "Anchor/AttachedTo" + side] = "true";
        return std::move(*this);
    }

    /// Makes the whole tree through the entry points, found by name as an outside tool finds them.
    VYRDialog* preview(VYRDialog* parent)
    {
        // Each class begins with its VYRDialog, so one type of pointer serves for all.
        const std::string stem = "KWxDevSimulateVYRDlg" + kind;
        VYRDialog* object = entryPoint<VYRDialog*(KWxDevPropertyReader*, VYRDialog*)>(stem + "Inst")(this, parent);
        for (PropertyTree& child : children)
            child.preview(object);
        entryPoint<void(VYRDialog*, KWxDevPropertyReader*)>(stem + "Build")(object, this);
        return object;
    }

    VYRUnicodeString GetString(const char* path) override { return textAt(path); }
    int GetInt(const char* path) override { return std::atoi(textAt(path).c_str()); }
    int GetBool(const char* path) override { return textAt(path) == "true"; }
    float GetFloat(const char* path) override { return static_cast<float>(GetDouble(path)); }
    double GetDouble(const char* path) override
    {
        double value = 0;
        VYRUnicodeString(textAt(path)).ConvertToNum(&value);
        return value;
    }
    unsigned long GetEnum(const char* path, const char* type) override
    {
        return entryPoint<unsigned long(const VYRUnicodeString&)>(std::string("KWxDevGet") + type +
                                                                  "Value")(textAt(path));
    }
    int GetCount(const char* path) override { return static_cast<int>(elementsAt(path).size()); }
    void Enter(const char* path, int index) override { properties["this"] = elementsAt(path).at(index); }
    void Leave() override { properties.erase("this"); }

protected:
    virtual std::string textAt(const std::string& path)
    {
        constexpr std::string_view isDefault = "/IsDefault";
        if (const auto found = properties.find(path); found != properties.end())
            return found->second;
        if (path.ends_with(isDefault))
            return properties.contains(path.substr(0, path.size() - isDefault.size())) ? "false" : "true";
        const auto below = properties.lower_bound(path + "/");
        return below != properties.end() && below->first.starts_with(path + "/") ? "(nested)" : "";
    }

private:
    template <class Signature>
    static Signature* entryPoint(const std::string& name)
    {
        return reinterpret_cast<Signature*>(dlsym(RTLD_DEFAULT, name.c_str()));
    }

    std::vector<std::string> elementsAt(const char* path)
    {
        std::vector<std::string> elements;
        std::istringstream list(textAt(path));
        for (std::string element; list >> element;)
            elements.push_back(element);
        return elements;
    }

    std::string kind;
    Properties properties;
    std::vector<PropertyTree> children;
};

} // namespace gallery
