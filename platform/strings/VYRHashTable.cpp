/*
 * Keeps elements in order of insertion, with a hash map from each element to its position.
 * Positions count from 1, so that 0 can mean absent.
 */
#include "VYRHashTable.h"

VYRHashTable::VYRHashTable(HashFunction hash, EqualityFunction equal, int expectedSize)
    : positions(expectedSize > 0 ? expectedSize : 0, hash, equal)
{
}

int VYRHashTable::Insert(void* element)
{
    if (!element || !positions.emplace(element, Size() + 1).second)
        return 0;
    elements.push_back(element);
    return 1;
}

void* VYRHashTable::Locate(const void* element) const
{
    const int position = LocatePosition(element);
    return position ? elements[position - 1] : nullptr;
}

int VYRHashTable::LocatePosition(const void* element) const
{
    const auto found = element ? positions.find(element) : positions.end();
    return found == positions.end() ? 0 : found->second;
}

// Null asks for the first element, as its position 0 is also the first index; the last element and
// unknown ones give null.
void* VYRHashTable::Next(const void* element) const
{
    const int position = LocatePosition(element);
    return (element && !position) || position == Size() ? nullptr : elements[position];
}

void VYRHashTable::RemoveAll()
{
    positions.clear();
    elements.clear();
}
