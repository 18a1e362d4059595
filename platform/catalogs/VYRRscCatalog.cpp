/*
 * Loads resource catalogs, whose files end in .rsc.json, and fills in their parameters through
 * VYRMsg.
 */
#include "VYRRscCatalog.h"

#include <vector>

int VYRRscCatalog::LoadRscCatalog(const VYRString& name, const char* path)
{
    return load(name, ".rsc.json", path);
}

// Returns 0 and leaves the value untouched when the key is missing or its text is empty.
int VYRRscCatalog::GetCatalogRsc(const VYRString& key, VYRString& value, const VYRString* parameters, int count)
{
    const VYRMsg resource = find(key);
    if (resource.IsEmpty())
        return 0;
    // A null array or a count below one gives an empty range.
    const std::vector<VYRUnicodeString> texts(parameters, parameters && count > 0 ? parameters + count : parameters);
    value = resource.BuildMessage(texts.data(), count).str();
    return 1;
}

int VYRRscCatalog::BuildResource(const VYRString& catalogName, const VYRString& key, VYRString& value,
                                 const VYRString* parameters, int count, const VYRString& defaultValue)
{
    VYRRscCatalog catalog;
    if (catalog.LoadRscCatalog(catalogName) && catalog.GetCatalogRsc(key, value, parameters, count))
        return 1;
    value = defaultValue;
    return 0;
}
