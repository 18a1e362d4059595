/*
 * Resolves the colours, fonts and standard texts of the dialogs from catalogs, with a built-in
 * table behind them. InitXResources opens the catalogs into two file-level lists, fills
 * GlobalXResources and, when the shared block exists, its labels, then empties the lists again.
 * Values come through two lookups, one for resource strings and one for messages, which try the
 * catalogs in list order and then the table. Colours and fonts go on through an Xt conversion that
 * needs a widget, while labels are stored as text.
 */
#include "core/l_VYRDlgXResources.h"

#include "VYRMsgCatalog.h"
#include "VYRRscCatalog.h"
#include "VYRServices.h"
#include "VYRToken.h"
#include "core/l_VYRDlgRsc.h"
#include "core/l_VYRDlgStatic.h"

#include <cstring>
#include <vector>

XResourceTable GlobalXResources;
// These three repeat the short-help entries of GlobalXResources. They are zero or null until
// loadColorsAndFonts copies the entries, and do not follow later changes to the table.
Pixel VYRDialogShortHelpBackground;
Pixel VYRDialogShortHelpForeground;
XmRenderTable VYRDialogShortHelpFontList;

namespace {

constexpr const char* CatalogName = "Dialog";
// An X logical font name: medium, upright Helvetica, 14 pixels or 14 points (140 tenths) at 75
// dpi, in Latin-1.
constexpr const char* DefaultFont = "-adobe-helvetica-medium-r-normal--14-140-75-75-p-77-iso8859-1";

// The last resort of both lookups, so colours, font names and label texts stand side by side. A
// key without an entry here has a value only if a catalog supplies it. The table is searched from
// the top, so of two entries with the same key the first would win.
constexpr std::pair<const char*, const char*> builtInDefaults[] = {
    {"VYRDlgDocument.Background", "#a4a4a4"},
    {"VYRDlgDocument.Foreground", "black"},
    {"VYRDlgDocument.FontList", DefaultFont},
    {"VYRDlgShortHelp.Background", "#ffffe1"},
    {"VYRDlgShortHelp.Foreground", "black"},
    {"VYRDlgShortHelp.FontList", DefaultFont},
    {"VYRDlgLongHelp.MoreInfo", "blue"},
    {"VYRDlgToolBar.BackgroundNoDock", "#ffe7c0"},
    {"VYRDlgEditor.Background", "white"},
    {"VYRDlgEditor.Foreground", "black"},
    {"VYRDlgEditor.BkgReadOnly", "#a4a4a4"},
    {"VYRDlgEditor.FontList", DefaultFont},
    {"VYRDlgNotify.AbortButton", "Abort"},
    {"VYRDlgNotify.RetryButton", "Retry"},
    {"VYRDlgNotify.IgnoreButton", "Ignore"},
    {"VYRDlgNotify.OKButton", "OK"},
    {"VYRDlgNotify.CancelButton", "Cancel"},
    {"VYRDlgNotify.YesButton", "Yes"},
    {"VYRDlgNotify.NoButton", "No"},
    {"VYRDlgDialog.OKButton", "OK"},
    {"VYRDlgDialog.ApplyButton", "Apply"},
    {"VYRDlgDialog.PreviewButton", "Preview"},
    {"VYRDlgDialog.CancelButton", "Cancel"},
    {"VYRDlgDialog.CloseButton", "Close"},
    {"VYRDlgDialog.HelpButton", "Help"},
    {"VYRDialog.LongHelpMoreInfo", "More info..."},
    {"VYRDlgFile.OKButton", "OK"},
    {"VYRDlgFile.ApplyButton", "Apply"},
    {"VYRDlgFile.FilterButton", "Filter"},
    {"VYRDlgFile.CancelButton", "Cancel"},
    {"VYRDlgFile.HelpButton", "Help"},
    {"VYRDlgFile.FilterLabel", "Filter"},
    {"VYRDlgFile.DirectoryLabel", "Directories"},
    {"VYRDlgFile.FileLabel", "Files"},
    {"VYRDlgFile.SelectionLabel", "Selection"},
    {"VYRDlgFile.FilePreviewCheck", "Show Preview"},
    {"VYRDlgFile.FileNoPreview", "No preview available."},
    {"VYRDlgFile.FileReadOnlyLabel", "Open as read-only"},
    {"VYRDlgDialog.RestoreItem.Title", "Restore"},
    {"VYRDlgDialog.RestoreItem.Mnemonic", "R"},
    {"VYRDlgDialog.MoveItem.Title", "Move"},
    {"VYRDlgDialog.MoveItem.Mnemonic", "M"},
    {"VYRDlgDialog.SizeItem.Title", "Size"},
    {"VYRDlgDialog.SizeItem.Mnemonic", "S"},
    {"VYRDlgDialog.MinimizeItem.Title", "Minimize"},
    {"VYRDlgDialog.MinimizeItem.Mnemonic", "n"},
    {"VYRDlgDialog.MaximizeItem.Title", "Maximize"},
    {"VYRDlgDialog.MaximizeItem.Mnemonic", "x"},
    {"VYRDlgDialog.CloseItem.Title", "Close"},
    {"VYRDlgDialog.CloseItem.Mnemonic", "C"},
    {"VYRDlgDialog.NextItem.Title", "Next"},
    {"VYRDlgDialog.NextItem.Mnemonic", "t"},
    {"VYRDlgDialog.PreviousButton", "Previous"},
    {"VYRDlgDialog.NextButton", "Next"},
    {"VYRDlgDialog.FinishButton", "Finish"},
};

// The program's catalog, then the library's own: one that changes a single colour must not lose the fonts by it.
std::vector<VYRMsgCatalog> messageCatalogs;
std::vector<VYRRscCatalog> resourceCatalogs;

// Serves both lookups: Text is VYRString for resources and VYRUnicodeString for messages, and the
// assignment converts the table's plain text. A miss returns 0 without touching the output, which
// callers rely on to keep an earlier value.
template <class Text>
int findDefault(const VYRString& key, Text& text)
{
    for (const auto& [defaultKey, value] : builtInDefaults) {
        if (key == defaultKey) {
            text = value;
            return 1;
        }
    }
    return 0;
}

/// The language's subdirectory of every catalog directory, then the directories themselves.
VYRString languageFirstPath()
{
    // With directories "/a:/b" and the language "French" the result is
    // "/a/French:/b/French:/a:/b". All the language directories come before the plain ones, so a
    // translated catalog in /b is listed ahead of an untranslated one in /a.
    const VYRString directories = VYRGetEnv("VYRMsgCatalogPath");
    VYRString language;
    GetThreadLocaleLanguageName(language);

    VYRString path;
    VYRToken tokens(directories);
    // Each joined directory brings its own trailing colon, which is why the plain list can be
    // appended below without a separator.
    for (auto directory = tokens.GetNextToken(":"); !directory.IsNull(); directory = tokens.GetNextToken(":"))
        path += VYRMakePath(directory.ConvertToChar(), language) + ":";
    return path + directories;
}

// The loading order is the order of precedence, because the lookups stop at the first catalog that
// answers. A catalog that fails to load is left out, so each list gains at most two entries.
void openCatalogs()
{
    const VYRString shipped = VYRMakePath(VYRDataDirectory(), "catalogs");
    // The null needs its cast because the elements of the braced list must agree on one type. The
    // other pointer is taken from shipped, which therefore has to outlive the loop.
    for (const char* path : {static_cast<const char*>(nullptr), shipped.CastToCharPtr()}) {
        if (VYRMsgCatalog catalog; catalog.LoadMsgCatalog(CatalogName, path))
            messageCatalogs.push_back(catalog);
    }
    for (const VYRString& path : {languageFirstPath(), shipped}) {
        if (VYRRscCatalog catalog; !path.IsNull() && catalog.LoadRscCatalog(CatalogName, path))
            resourceCatalogs.push_back(catalog);
    }
}

// Converts into a local first and copies it out on success alone, so a bad colour or font name
// leaves the caller's value intact. The text must not be null, since its length is measured here.
template <class Value>
void convert(Widget widget, const char* text, const char* type, Value* result)
{
    Value converted{};
    // The size counts the terminating zero, so "black" is passed as 6 bytes.
    XrmValue from{static_cast<unsigned>(std::strlen(text) + 1), const_cast<char*>(text)};
    // Giving Xt a buffer makes it store the result there, instead of handing back a pointer to
    // storage of its own that a later conversion may overwrite.
    XrmValue to{sizeof converted, reinterpret_cast<XPointer>(&converted)};
    if (XtConvertAndStore(widget, XtRString, &from, type, &to))
        *result = converted;
}

// Each entry pairs a field with its key. A key that no source knows, or a text that does not
// convert, leaves the field as it was. To add a colour or font, extend the matching list, and give
// the key a built-in default if it must have a value without a catalog.
void loadColorsAndFonts(Widget widget)
{
    XResourceTable& table = GlobalXResources;
    const std::pair<Pixel*, const char*> colors[] = {
        {&table.documentReadOnlyBackground, "VYRDlgDocument.BkgReadOnly"},
        {&table.documentBackground, "VYRDlgDocument.Background"},
        {&table.documentForeground, "VYRDlgDocument.Foreground"},
        {&table.shortHelpBackground, "VYRDlgShortHelp.Background"},
        {&table.shortHelpForeground, "VYRDlgShortHelp.Foreground"},
        {&table.longHelpMoreInfo, "VYRDlgLongHelp.MoreInfo"},
        {&table.undockedToolBarBackground, "VYRDlgToolBar.BackgroundNoDock"},
        {&table.editorReadOnlyBackground, "VYRDlgEditor.BkgReadOnly"},
        {&table.editorBackground, "VYRDlgEditor.Background"},
        {&table.editorForeground, "VYRDlgEditor.Foreground"},
    };
    const std::pair<XmRenderTable*, const char*> fonts[] = {
        {&table.documentFont, "VYRDlgDocument.FontList"},
        {&table.shortHelpFont, "VYRDlgShortHelp.FontList"},
        {&table.editorFont, "VYRDlgEditor.FontList"},
    };
    VYRString value;
    for (const auto& [pixel, key] : colors) {
        if (l_VYRDlgXResources::getRSCResourceValue(key, value))
            l_VYRDlgXResources::getPixel(widget, value, pixel);
    }
    for (const auto& [font, key] : fonts) {
        if (l_VYRDlgXResources::getRSCResourceValue(key, value))
            l_VYRDlgXResources::getFontList(widget, value, font);
        // Kept for good. Motif opens an anti-aliased font once but closes it for every table that names it, which
        // would crash the closing of the display.
        *font = XmRenderTableCopy(*font, nullptr, 0);
    }

    // These copies have to follow both loops, as they take the values just loaded. The font handle
    // is copied as a handle: VYRDialogShortHelpFontList and table.shortHelpFont name the same
    // render table, so neither may be freed on its own.
    table.overlayDocumentBackground = table.documentBackground;
    table.overlayDocumentForeground = table.documentForeground;
    table.overlayEditorBackground = table.editorBackground;
    table.overlayEditorForeground = table.editorForeground;
    VYRDialogShortHelpBackground = table.shortHelpBackground;
    VYRDialogShortHelpForeground = table.shortHelpForeground;
    VYRDialogShortHelpFontList = table.shortHelpFont;
}

// Writes straight into the shared block through pointers to its members, so the block must stay in
// place during the call. A label whose key is unknown keeps its present text.
void loadLabels(l_VYRDlgStatic& block)
{
    const std::pair<VYRUnicodeString*, const char*> labels[] = {
        {&block.notifyLabels.abort, "VYRDlgNotify.AbortButton"},
        {&block.notifyLabels.retry, "VYRDlgNotify.RetryButton"},
        {&block.notifyLabels.ignore, "VYRDlgNotify.IgnoreButton"},
        {&block.notifyLabels.ok, "VYRDlgNotify.OKButton"},
        {&block.notifyLabels.cancel, "VYRDlgNotify.CancelButton"},
        {&block.notifyLabels.yes, "VYRDlgNotify.YesButton"},
        {&block.notifyLabels.no, "VYRDlgNotify.NoButton"},
        {&block.dialogLabels.ok, "VYRDlgDialog.OKButton"},
        {&block.dialogLabels.apply, "VYRDlgDialog.ApplyButton"},
        {&block.dialogLabels.reset, "VYRDlgDialog.ResetButton"},
        {&block.dialogLabels.preview, "VYRDlgDialog.PreviewButton"},
        {&block.dialogLabels.cancel, "VYRDlgDialog.CancelButton"},
        {&block.dialogLabels.close, "VYRDlgDialog.CloseButton"},
        {&block.dialogLabels.help, "VYRDlgDialog.HelpButton"},
        {&block.dialogLabels.previous, "VYRDlgDialog.PreviousButton"},
        {&block.dialogLabels.next, "VYRDlgDialog.NextButton"},
        {&block.dialogLabels.finish, "VYRDlgDialog.FinishButton"},
        {&block.moreInfoLabel, "VYRDialog.LongHelpMoreInfo"},
        {&block.fileLabels.ok, "VYRDlgFile.OKButton"},
        {&block.fileLabels.apply, "VYRDlgFile.ApplyButton"},
        {&block.fileLabels.filter, "VYRDlgFile.FilterButton"},
        {&block.fileLabels.cancel, "VYRDlgFile.CancelButton"},
        {&block.fileLabels.help, "VYRDlgFile.HelpButton"},
        {&block.fileLabels.filterCaption, "VYRDlgFile.FilterLabel"},
        {&block.fileLabels.directoryCaption, "VYRDlgFile.DirectoryLabel"},
        {&block.fileLabels.fileCaption, "VYRDlgFile.FileLabel"},
        {&block.fileLabels.selectionCaption, "VYRDlgFile.SelectionLabel"},
    };
    for (const auto& [label, key] : labels)
        l_VYRDlgXResources::getNLSResourceValue(key, *label);
}

void loadWindowMenuLabels(l_VYRDlgStatic::WindowMenuLabels& menu)
{
    // The key is held as a VYRString so that the + below joins texts; two plain character pointers
    // could not be added.
    const std::pair<l_VYRDlgStatic::MenuLabel*, VYRString> items[] = {
        {&menu.restore, "VYRDlgDialog.RestoreItem"},   {&menu.move, "VYRDlgDialog.MoveItem"},
        {&menu.size, "VYRDlgDialog.SizeItem"},         {&menu.minimize, "VYRDlgDialog.MinimizeItem"},
        {&menu.maximize, "VYRDlgDialog.MaximizeItem"}, {&menu.close, "VYRDlgDialog.CloseItem"},
        {&menu.next, "VYRDlgDialog.NextItem"},
    };
    for (const auto& [item, key] : items) {
        l_VYRDlgXResources::getNLSResourceValue(key + ".Title", item->title);
        // Only the first character is used. With the defaults, MinimizeItem gets the title
        // "Minimize" and the mnemonic n. If no mnemonic is found, the member is not written.
        if (VYRUnicodeString mnemonic; l_VYRDlgXResources::getNLSResourceValue(key + ".Mnemonic", mnemonic))
            item->mnemonic = mnemonic[0];
    }
}

} // namespace

// The catalogs must be opened before the loading steps and cleared after them, or the loaders
// would see the built-in defaults alone. Without a shared block the labels are skipped, but
// colours and fonts are still loaded. Clearing also keeps a further call from adding the same
// catalogs behind the old ones.
void l_VYRDlgXResources::InitXResources(Widget widget)
{
    openCatalogs();
    l_VYRDlgRsc::Init();
    loadColorsAndFonts(widget);
    if (Static) {
        loadLabels(*Static);
        loadWindowMenuLabels(Static->windowMenuLabels);
    }
    messageCatalogs.clear();
    resourceCatalogs.clear();
}

int l_VYRDlgXResources::getRSCResourceValue(const VYRString& key, VYRString& value)
{
    // The first catalog that has the key wins, so a program's catalog can override one colour
    // while the others still come from the shipped catalog or the defaults.
    for (VYRRscCatalog& catalog : resourceCatalogs) {
        if (catalog.GetCatalogRsc(key, value))
            return 1;
    }
    return findDefault(key, value);
}

int l_VYRDlgXResources::getNLSResourceValue(const VYRString& key, VYRUnicodeString& text)
{
    for (VYRMsgCatalog& catalog : messageCatalogs) {
        // A message with parameters is passed over, because there are no arguments here to build
        // it with. The search then goes on, so a key present in the first catalog may still be
        // answered by the second or by the defaults.
        if (const VYRMsg message = catalog.GetCatalogMsg(key); !message.IsEmpty() && message.GetNbParameters() == 0) {
            text = message.BuildMessage();
            return 1;
        }
    }
    return findDefault(key, text);
}

// Accepts what Xt's string-to-pixel converter does, such as "black" or "#ffffe1". The pixel
// belongs to the widget's colormap and means nothing in another one.
void l_VYRDlgXResources::getPixel(Widget widget, const char* text, Pixel* pixel)
{
    convert(widget, text, XtRPixel, pixel);
}

void l_VYRDlgXResources::getFontList(Widget widget, const char* text, XmRenderTable* table)
{
    convert(widget, text, XmRRenderTable, table);
}
