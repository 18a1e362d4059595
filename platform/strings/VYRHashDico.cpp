/*
 * Maps strings to pointers, with null standing for a missing key.
 */
#include "VYRHashDico.h"

VYRHashDico::VYRHashDico(int expectedSize) : values(expectedSize > 0 ? expectedSize : 0) {}

// A key already present keeps its old value, and the answer is 0.
int VYRHashDico::Insert(const VYRString& key, void* value)
{
    return values.emplace(key.str(), value).second;
}

void* VYRHashDico::Locate(const VYRString& key) const
{
    const auto found = values.find(key.str());
    return found == values.end() ? nullptr : found->second;
}

void* VYRHashDico::Remove(const VYRString& key)
{
    const auto entry = values.extract(key.str());
    return entry ? entry.mapped() : nullptr;
}
