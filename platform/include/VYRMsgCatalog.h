#pragma once

#include "VYRCatalog.h"

/// Texts for the user, by key. VYRCatalog describes the files and the search.
class VYRMsgCatalog : public VYRCatalog {
public:
    /// Non-zero when the catalog was found. A `path` (directories joined by ":") replaces VYRMsgCatalogPath.
    int LoadMsgCatalog(const VYRString& name, const char* path = nullptr);
    /// The answer `IsEmpty()` when the key is missing.
    VYRMsg GetCatalogMsg(const VYRString& key) { return find(key); }

    /// The message with its parameters filled in, or `defaultText` when the catalog or the key is missing.
    static VYRUnicodeString BuildMessage(const VYRString& catalogName, const VYRString& key,
                                         const VYRUnicodeString* parameters = nullptr, int count = 0,
                                         const VYRUnicodeString& defaultText = VYRUnicodeString());
};
