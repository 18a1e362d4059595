#pragma once

#include "VYRString.h"

#include <unordered_map>

/// Maps texts to pointers. It copies the keys and does not own the values. Range-for gives (key, value) pairs.
class VYRHashDico {
public:
    explicit VYRHashDico(int expectedSize = 0);

    /// Answers 0, and changes nothing, when the key is there already.
    int Insert(const VYRString& key, void* value);
    /// Null when the key is absent.
    void* Locate(const VYRString& key) const;
    /// Answers the value that the key had, or null.
    void* Remove(const VYRString& key);
    int Size() const { return static_cast<int>(values.size()); }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    std::unordered_map<std::string, void*> values;
};
