/*
 * Applies the properties that do not depend on the exact class of a dialog object: texts, icons,
 * sensitivity, visibility, grid position and, for controls, magnitude, precision and unit. The
 * flag /HandleResources decides whether texts and icons come straight from the design's properties
 * or from message and resource catalogs. Both ways walk the same table of names and setters, so a
 * text added there is handled by both.
 */
#include "designer/CommonProperties.h"

#include "VYRDlgControl.h"
#include "VYRMsgCatalog.h"
#include "VYRRscCatalog.h"

namespace {

using Grid = VYRDlgGridConstraints;

// Each name has two uses: it is the property path for direct texts, and the end of the message key
// for catalog texts. Renaming an entry therefore changes both lookups.
constexpr struct {
    const char* name;
    void (VYRDialog::*setter)(const VYRUnicodeString&);
} texts[] = {
    {"Title", &VYRDialog::SetTitle},
    {"Help", &VYRDialog::SetHelp},
    {"ShortHelp", &VYRDialog::SetShortHelp},
    {"LongHelp", &VYRDialog::SetLongHelp},
    {"Accelerator", &VYRDialog::SetAcceleratorString},
};

// Paths that read true add their bit to one mask. If just AttachedToLeft and AttachedToRight are
// true, the mask is the OR of those two bits.
constexpr struct {
    const char* path;
    unsigned bit;
} anchors[] = {
    {"GridLayoutConstraint/Anchor/AttachedToLeft", Grid::AttachedToLeft},
    {"GridLayoutConstraint/Anchor/AttachedToRight", Grid::AttachedToRight},
    {"GridLayoutConstraint/Anchor/AttachedToTop", Grid::AttachedToTop},
    {"GridLayoutConstraint/Anchor/AttachedToBottom", Grid::AttachedToBottom},
    {"GridLayoutConstraint/Anchor/ConstantWidth", Grid::ConstantWidth},
    {"GridLayoutConstraint/Anchor/ConstantHeight", Grid::ConstantHeight},
};

void applyDirectTexts(VYRDialog& object, Design design)
{
    for (const auto& [name, setter] : texts)
        design.apply(name, object, setter);
    using Name = VYRUnicodeString;
    // SetIconName takes the three states together, so the names are read as one group and not
    // applied singly.
    if (const auto icons = design.group<Name, Name, Name>({"IconNormal", "IconSelected", "IconFocussed"}))
        object.SetIconName(get<0>(*icons).str(), get<1>(*icons).str(), get<2>(*icons).str());
}

// A text that the catalog lacks is set all the same, as an empty one.
void applyCatalogTexts(VYRDialog& object, Design design)
{
    // The prefix is joined to the names with nothing between, so WidgetPath has to end with its
    // own separator: "Main.OK." gives "Main.OK.Title".
    const VYRString catalog = design.reader.GetString("MsgCatalog").str();
    const VYRString prefix = design.reader.GetString("WidgetPath").str();
    for (const auto& [name, setter] : texts)
        (object.*setter)(VYRMsgCatalog::BuildMessage(catalog, prefix + name));

    VYRString normal, selected, focus;
    // The catalog keys for icons end in Icon, IconSel and IconFocus, and differ from the property
    // names used for direct icons.
    VYRRscCatalog::BuildResource(catalog, prefix + "Icon", normal);
    VYRRscCatalog::BuildResource(catalog, prefix + "IconSel", selected);
    VYRRscCatalog::BuildResource(catalog, prefix + "IconFocus", focus);
    object.SetIconName(normal, selected, focus);
}

void applyGridConstraints(VYRDialog& object, Design design)
{
    if (design.reads("GridLayoutConstraint", ""))
        return;
    unsigned justification = 0;
    for (const auto& [path, bit] : anchors)
        if (design.isTrue(path))
            justification |= bit;

    // Reads in separate statements to keep the order row, column, width, height. Width and Height
    // count grid cells here, as column and row span, and each number is narrowed to short.
    const auto number = [design](const char* path) { return static_cast<short>(design.reader.GetInt(path)); };
    const short row = number("GridLayoutConstraint/Row");
    const short column = number("GridLayoutConstraint/Col");
    const short columnSpan = number("GridLayoutConstraint/Width");
    const short rowSpan = number("GridLayoutConstraint/Height");
    object.SetGridConstraints(row, column, columnSpan, rowSpan, justification);
}

} // namespace

// Exactly one source of texts is meant to apply, chosen by the flag. Sensitivity, visibility and
// the grid position follow in either case.
void applyCommonProperties(VYRDialog& object, Design design)
{
    if (!design.isTrue("/HandleResources"))
        applyDirectTexts(object, design);
    if (design.isTrue("/HandleResources"))
        applyCatalogTexts(object, design);
    design.applyEnum("Enabled", "DLGEnabled", object, &VYRDialog::SetSensitivity);
    design.applyEnum("Visible", "DLGVisible", object, &VYRDialog::SetVisibility);
    applyGridConstraints(object, design);
}

// Precision and its flag reach the control in one call, between magnitude and unit.
void applyControlProperties(VYRDlgControl& control, Design design)
{
    design.applyEnum("Magnitude", "VYRDlgMagnitude", control, &VYRDlgControl::SetMagnitude);
    // The flag keeps the low 8 bits of the tool's truth value, as the setter's type does.
    if (const auto precision = design.group<int, unsigned char>({"Precision", "UseDecimalPrecision"}))
        control.SetPrecision(get<0>(*precision), get<1>(*precision));
    design.applyEnum("Unit", "VYRDlgUnit", control, &VYRDlgControl::SetUnit);
}
