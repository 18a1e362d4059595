/*
 * Loads message catalogs, whose files end in .msg.json, and can build one message in a single
 * call.
 */
#include "VYRMsgCatalog.h"

int VYRMsgCatalog::LoadMsgCatalog(const VYRString& name, const char* path)
{
    return load(name, ".msg.json", path);
}

VYRUnicodeString VYRMsgCatalog::BuildMessage(const VYRString& catalogName, const VYRString& key,
                                             const VYRUnicodeString* parameters, int count,
                                             const VYRUnicodeString& defaultText)
{
    VYRMsgCatalog catalog;
    catalog.LoadMsgCatalog(catalogName);
    const VYRMsg message = catalog.GetCatalogMsg(key);
    // The default text is returned as it stands, without filling in parameters.
    return message.IsEmpty() ? defaultText : message.BuildMessage(parameters, count);
}
