#pragma once

#include "VYRMsg.h"

/// What message and resource catalogs share.
///
/// The message catalog NAME is the file "NAME.msg.json" and the resource catalog NAME is "NAME.rsc.json". Each is
/// one flat JSON object in UTF-8, with // comments allowed, whose values are texts (or whole numbers):
///
///     { "Panel.Apply.Title": "Apply", "Panel.Saved": "{1} was saved in {2}", "Panel.Margin": 4 }
///
/// A catalog is searched in each directory of VYRMsgCatalogPath, the subdirectory named after the language first,
/// then in the same way in the library's own data/catalogs. The first file found is the catalog; it is read once,
/// and a miss is remembered too.
class VYRCatalog {
public:
    /// Describes the last failure.
    VYRString GetError() const { return error; }

    struct Contents;

protected:
    int load(const VYRString& name, const char* extension, const char* path);
    VYRMsg find(const VYRString& key);

private:
    const Contents* contents = nullptr;
    VYRString error;
};
