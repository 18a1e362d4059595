#pragma once

#include "VYRCatalog.h"

/// Values that are not translated, such as icon names, by key. VYRCatalog describes the files and the search.
class VYRRscCatalog : public VYRCatalog {
public:
    /// Non-zero when the catalog was found. A `path` (directories joined by ":") replaces VYRMsgCatalogPath.
    int LoadRscCatalog(const VYRString& name, const char* path = nullptr);
    /// Non-zero when the key was found; otherwise `value` stays as it is.
    int GetCatalogRsc(const VYRString& key, VYRString& value, const VYRString* parameters = nullptr, int count = 0);

    /// Non-zero when the key was found; otherwise `value` becomes `defaultValue`.
    static int BuildResource(const VYRString& catalogName, const VYRString& key, VYRString& value,
                             const VYRString* parameters = nullptr, int count = 0,
                             const VYRString& defaultValue = VYRString());
};
