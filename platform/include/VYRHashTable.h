#pragma once

#include <unordered_map>
#include <vector>

/// A set of pointers that it does not own, told apart by the caller's functions and kept in order of insertion.
class VYRHashTable {
public:
    using HashFunction = unsigned int (*)(const void* element);
    using EqualityFunction = bool (*)(const void* left, const void* right);

    VYRHashTable(HashFunction hash, EqualityFunction equal, int expectedSize = 0);

    /// Answers 0, and changes nothing, when `element` is null or an equal one is there.
    int Insert(void* element);
    /// The stored element equal to `element`, or null.
    void* Locate(const void* element) const;
    /// Its 1-based position, or 0.
    int LocatePosition(const void* element) const;
    /// The first element for null, else the one after `element`; null at the end.
    void* Next(const void* element) const;
    int Size() const { return static_cast<int>(elements.size()); }
    void RemoveAll();

private:
    std::unordered_map<const void*, int, HashFunction, EqualityFunction> positions;
    std::vector<void*> elements;
};
