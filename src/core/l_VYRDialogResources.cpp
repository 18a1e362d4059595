// What a letter takes from catalogs, and the texts that they may override.

#include "core/l_VYRDialog.h"

#include "VYRMsgCatalog.h"
#include "VYRRscCatalog.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"

#include <cstdio>

/// The catalogs declared on one letter, each with its path, in the order of declaration.
struct l_VYRDialog::Catalogs {
    // Searched in order of declaration, and the first answer ends the search, so a later catalog
    // cannot override an earlier one.
    std::vector<std::pair<VYRMsgCatalog, VYRString>> msgCatalogs;
    std::vector<std::pair<VYRRscCatalog, VYRString>> rscCatalogs;
};

// Makes the set on first use. A letter on which nothing was declared keeps a null pointer, and
// searchOwners then goes straight to the catalogs named by the envelope.
l_VYRDialog::Catalogs& l_VYRDialog::declaredCatalogs()
{
    if (!catalogs)
        catalogs = std::make_shared<Catalogs>();
    return *catalogs;
}

// The search puts the path and a dot before the key. With path "A", the title of this letter is
// asked for as "A.Title", and that of a child whose resource ID is "B" as "A.B.Title".
void l_VYRDialog::AddResourcePath(const VYRMsgCatalog& catalog, const VYRString& path)
{
    declaredCatalogs().msgCatalogs.emplace_back(catalog, path);
    // What was read before may have a different answer now, here and in the letters below, whose
    // searches pass through this one.
    deleteResources();
}

void l_VYRDialog::AddResourcePath(const VYRRscCatalog& catalog, const VYRString& path)
{
    declaredCatalogs().rscCatalogs.emplace_back(catalog, path);
    deleteResources();
}

// One name may stand for a message catalog, a resource catalog or both. Each kind is declared only
// if it loads; a name that loads as neither declares nothing, without a message from here.
void l_VYRDialog::AddResourcePath(const VYRString& catalogName, const VYRString& path)
{
    if (VYRMsgCatalog messages; messages.LoadMsgCatalog(catalogName))
        declaredCatalogs().msgCatalogs.emplace_back(messages, path);
    if (VYRRscCatalog values; values.LoadRscCatalog(catalogName))
        declaredCatalogs().rscCatalogs.emplace_back(values, path);
    deleteResources();
}

// Resets the flags of the whole subtree but leaves the texts in place until a catalog answers
// again. A built letter reads its resources at once, the others when loadResourcesOnce next finds
// the flags at 0.
void l_VYRDialog::deleteResources()
{
    for (l_VYRDialog* child : childLetters())
        child->deleteResources();
    resourceFlags = 0;
    if (built)
        loadResources();
}

/// Asks the catalogs of this letter and of the letters that it was made under, the outermost first.
template <class AskDeclared, class AskNamed>
int l_VYRDialog::searchOwners(const VYRString& key, AskDeclared askDeclared, AskNamed askNamed)
{
    // The style is tested on the asking letter alone. Letters below one that has it still search
    // that one's catalogs.
    if (!envelope || hasStyle(VYRDlgNoCatalogResources))
        return 0;

    // Builds the key as the owner's catalogs hold it, from the IDs of the letters below the owner
    // down to this one. For "Title" in a letter "Ok" inside "Box" inside the owner it gives
    // "Box.Ok.Title", and for the owner itself plain "Title". The owner must lie on this letter's
    // originalFather chain, or the loop would run off its end.
    const auto keyBelow = [&](const l_VYRDialog& owner) {
        VYRString fullKey = key;
        for (const l_VYRDialog* letter = this; letter != &owner; letter = letter->originalFather)
            if (letter->envelope)
                fullKey = letter->GetResourceID() + "." + fullKey;
        return fullKey;
    };
    // The recursion climbs to the top before it asks anything, so an answer further out hides one
    // nearer to the letter. The lambda gets itself as an argument because it cannot name itself.
    const auto search = [&](const auto& self, const l_VYRDialog& owner) -> bool {
        if (owner.originalFather && self(self, *owner.originalFather))
            return true;
        if (!owner.envelope)
            return false;
        // Within one letter, declared catalogs come before those that its envelope names.
        if (owner.catalogs && askDeclared(*owner.catalogs, keyBelow(owner)))
            return true;
        // A null name ends the envelope's list.
        for (int index = 0; const char* catalogName = owner.envelope->GetResourceFilename(index); ++index)
            if (askNamed(catalogName, keyBelow(owner)))
                return true;
        return false;
    };
    return search(search, *this);
}

// Leaves value untouched when no catalog answers. loadText relies on this to keep a title that the
// program has set.
int l_VYRDialog::getResourceValue(const VYRString& key, VYRUnicodeString& value, VYRUnicodeString* parameters)
{
    const auto askDeclared = [&](Catalogs& declared, const VYRString& keyBelow) {
        for (const auto& [catalog, path] : declared.msgCatalogs)
            if (getCatalogResourceValue(&catalog, path + "." + keyBelow, value, parameters))
                return true;
        return false;
    };
    const auto askNamed = [&](const char* catalogName, const VYRString& keyBelow) {
        return getCatalogResourceValue(catalogName, keyBelow, value, parameters);
    };
    return searchOwners(key, askDeclared, askNamed);
}

int l_VYRDialog::getResource(const VYRString& key, VYRString& value, VYRString* parameters, int count)
{
    const auto askDeclared = [&](Catalogs& declared, const VYRString& keyBelow) {
        for (auto& [catalog, path] : declared.rscCatalogs)
            if (catalog.GetCatalogRsc(path + "." + keyBelow, value, parameters, count))
                return true;
        return false;
    };
    const auto askNamed = [&](const char* catalogName, const VYRString& keyBelow) {
        return VYRRscCatalog::BuildResource(catalogName, keyBelow, value, parameters, count, VYRString(value));
    };
    return searchOwners(key, askDeclared, askNamed);
}

// Loads the catalog anew for each question. One that fails to load counts as having no answer, so
// the search goes on to the next.
int l_VYRDialog::getCatalogResourceValue(const char* catalogName, const VYRString& key, VYRUnicodeString& value,
                                         VYRUnicodeString* parameters)
{
    VYRMsgCatalog catalog;
    if (catalog.LoadMsgCatalog(catalogName))
        return getCatalogResourceValue(&catalog, key, value, parameters);

    if (VYRDevelopmentStage()) {
        std::fprintf(stderr, "Warning: cannot load Catalog: %s\n", catalogName);
        std::fprintf(stderr, "         %s\n", catalog.GetError().CastToCharPtr());
        std::fflush(stderr);
    }
    return 0;
}

int l_VYRDialog::getCatalogResourceValue(const VYRMsgCatalog* catalog, const VYRString& key, VYRUnicodeString& value,
                                         VYRUnicodeString* parameters)
{
    const VYRMsg message = catalog ? VYRMsgCatalog(*catalog).GetCatalogMsg(key) : VYRMsg();
    // A message that needs parameters counts as not found when the caller passes none, rather than
    // being built with gaps.
    if (message.IsEmpty() || (message.GetNbParameters() > 0 && !parameters))
        return 0;
    value = message.BuildMessage(parameters);
    return 1;
}

// Flags of 0 mean not read since the last reset. loadResources sets Loaded even if it finds
// nothing, so a letter without catalog entries is not searched for again at each call.
void l_VYRDialog::loadResourcesOnce()
{
    if (resourceFlags == 0)
        loadResources();
}

// Loads before it answers. Otherwise a setter called early would store its text, and the catalog
// would overwrite it later.
bool l_VYRDialog::comesFromCatalog(Resource::Flag resource)
{
    loadResourcesOnce();
    return resourceFlags & resource;
}

void l_VYRDialog::loadResources()
{
    if (resourceFlags & Resource::Loaded)
        return;
    // Set before the reading, so that a call which comes back here meanwhile returns at once.
    resourceFlags |= Resource::Loaded;

    loadText("Title", title, Resource::Title);
    loadHelpText("Help", &HelpTexts::help, Resource::Help);
    if (isAnyOf(Kind::Control, Kind::Box, Kind::Bar)) {
        loadHelpText("ShortHelp", &HelpTexts::shortHelp, Resource::ShortHelp);
        loadHelpText("LongHelp", &HelpTexts::longHelp, Resource::LongHelp);
    }
    if (isAnyOf(Kind::Menu, Kind::MenuItem))
        loadMnemonic();
    if (isAnyOf(Kind::Label, Kind::PushButton, Kind::CheckButton, Kind::RadioButton, Kind::Document, Kind::MenuItem,
                Kind::SubMenu, Kind::TabPage))
        loadIconNames();
    if (isAnyOf(Kind::MenuItem, Kind::Control))
        loadAccelerator();
}

// The flag records that the text belongs to the catalog; from then on the setter that tests it
// ignores the program's text.
void l_VYRDialog::loadText(const char* key, VYRUnicodeString& text, Resource::Flag resource)
{
    if (getResourceValue(key, text))
        resourceFlags |= resource;
}

// Reads into a local text first, so the help texts are allocated only for a letter that has an
// answer.
void l_VYRDialog::loadHelpText(const char* key, VYRUnicodeString HelpTexts::*field, Resource::Flag resource)
{
    if (VYRUnicodeString text; getResourceValue(key, text)) {
        editHelpTexts().*field = std::move(text);
        resourceFlags |= resource;
    }
}

void l_VYRDialog::loadMnemonic()
{
    VYRUnicodeString text;
    if (!getResourceValue("Mnemonic", text))
        return;
    // Only the first character of the catalog's text counts.
    mnemonic = text[0];
    markDirty(Dirty::Mnemonic);
    resourceFlags |= Resource::Mnemonic;
}

void l_VYRDialog::loadIconNames()
{
    VYRString normal;
    if (!getResource("Icon", normal))
        return;
    IconSet<VYRString>& names = editIconSource().names;
    names.normal = normal;
    markDirty(Dirty::Icon);
    resourceFlags |= Resource::Icon;
    // Reached only when a normal icon was found. The flags do not record whether the variants
    // were.
    if (takesIconVariants()) {
        getResource("IconSel", names.selected);
        getResource("IconFocus", names.focus);
        getResource("IconDisabled", names.disabled);
    }
}

// A button in a tool bar has variants only with LookY5; elsewhere they are taken with either look.
bool l_VYRDialog::takesIconVariants() const
{
    return l_VYRInteractiveApplication::LookY5 || !fatherIs(Kind::ToolBar);
}

// A title from a catalog wins, and the call is then ignored without notice.
void l_VYRDialog::SetTitle(const VYRUnicodeString& text)
{
    if (comesFromCatalog(Resource::Title))
        return;
    title = text;
    invalidate(Dirty::Title);
}

// Loads first, so that a letter not yet built also answers with its catalog title.
const VYRUnicodeString& l_VYRDialog::GetTitle()
{
    loadResourcesOnce();
    return title;
}

void l_VYRDialog::SetMnemonic(VYRUnicodeChar character)
{
    if (comesFromCatalog(Resource::Mnemonic))
        return;
    mnemonic = character;
    invalidate(Dirty::Mnemonic);
}

VYRUnicodeChar l_VYRDialog::GetMnemonic()
{
    loadResourcesOnce();
    return mnemonic;
}

// A static object, so the reference outlives the call and reading needs no allocation.
const l_VYRDialog::HelpTexts& l_VYRDialog::noHelpTexts()
{
    static const HelpTexts none;
    return none;
}

const l_VYRDialog::IconSource& l_VYRDialog::noIconSource()
{
    static const IconSource none;
    return none;
}

// For writing only: the call itself gives the letter an icon source of its own.
l_VYRDialog::IconSource& l_VYRDialog::editIconSource()
{
    if (!ownIconSource)
        ownIconSource = std::make_unique<IconSource>();
    return *ownIconSource;
}

l_VYRDialog::HelpTexts& l_VYRDialog::editHelpTexts()
{
    if (!ownHelpTexts)
        ownHelpTexts = std::make_unique<HelpTexts>();
    return *ownHelpTexts;
}

// An icon box is told at once when the help of one of its letters is set. Texts from catalogs do
// not pass through here, since loadHelpText writes the field directly.
void l_VYRDialog::setHelpText(VYRUnicodeString HelpTexts::*field, const VYRUnicodeString& text)
{
    editHelpTexts().*field = text;
    if (originalFather && originalFather->IsAKindOf(Kind::IconBox))
        originalFather->UpdateHelp();
}

void l_VYRDialog::SetHelp(const VYRUnicodeString& text)
{
    if (!comesFromCatalog(Resource::Help))
        setHelpText(&HelpTexts::help, text);
}

const VYRUnicodeString& l_VYRDialog::GetHelp()
{
    loadResourcesOnce();
    return helpTexts().help;
}

void l_VYRDialog::SetShortHelp(const VYRUnicodeString& text)
{
    if (!comesFromCatalog(Resource::ShortHelp))
        setHelpText(&HelpTexts::shortHelp, text);
}

const VYRUnicodeString& l_VYRDialog::GetShortHelp()
{
    loadResourcesOnce();
    return helpTexts().shortHelp;
}

void l_VYRDialog::SetLongHelp(const VYRUnicodeString& text)
{
    if (!comesFromCatalog(Resource::LongHelp))
        setHelpText(&HelpTexts::longHelp, text);
}

const VYRUnicodeString& l_VYRDialog::GetLongHelp()
{
    loadResourcesOnce();
    return helpTexts().longHelp;
}

// Needs no test for a catalog, as loadResources reads no text of this kind.
void l_VYRDialog::SetPowerInputHelp(const VYRUnicodeString& text)
{
    setHelpText(&HelpTexts::powerInputHelp, text);
}

// Climbs from this letter to the nearest one with a long help and stops at a window, which is
// still asked itself. The result points into the letter that holds the text, so it must not
// outlive that letter; null means that none was found.
VYRUnicodeString* l_VYRDialog::GetNearestLongHelp()
{
    if (ownHelpTexts && !ownHelpTexts->longHelp.IsNull())
        return &ownHelpTexts->longHelp;
    return father && !IsAKindOf(Kind::Window) ? father->GetNearestLongHelp() : nullptr;
}
