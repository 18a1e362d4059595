/*
 * Translates the texts of a design's enumerated properties into the numbers that the dialog
 * classes use. One function stands for one enumeration: it holds a table of texts and values and
 * leaves the search to valueOf. Nothing is kept between calls, so they can come in any order. A
 * text that a table lacks gives 0, which is also the value of several listed texts, so the result
 * alone cannot tell an unknown text from a known one.
 */
#include "designer/Kinds.h"

namespace {

struct Row {
    const char* text;
    unsigned long value;
};

// Compares whole texts, case included, and takes the first row that matches: "Grid" is found in
// the layout table, while "grid" runs through all its rows and gives 0.
unsigned long valueOf(const VYRUnicodeString& text, std::initializer_list<Row> rows)
{
    for (const Row& row : rows)
        if (text.str() == row.text)
            return row.value;
    // A caller that joins the result with other bits can use it as it is, since 0 adds none.
    return 0;
}

} // namespace

unsigned long KWxDevGetDLGCheckedValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"false", VYRDlgUnchecked}, {"true", VYRDlgChecked}});
}

unsigned long KWxDevGetDLGComboTypeValue(const VYRUnicodeString& text)
{
    // "AlwaysDown" is given as 0, so in a style it shows only by the absence of the other two
    // types.
    return valueOf(text,
                   {{"DropDown", VYRDlgComboDropDown}, {"AlwaysDown", 0}, {"OptionStyle", VYRDlgComboOptionStyle}});
}

unsigned long KWxDevGetDLGDialogButtonValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"ApplyButton", VYRDlgApplyButton},
                          {"HelpButton", VYRDlgHelpButton},
                          {"None", 0},
                          {"PreviewButton", VYRDlgPreviewButton},
                          {"CloseButton", VYRDlgCloseButton},
                          {"CancelButton", VYRDlgCancelButton},
                          {"OKButton", VYRDlgOKButton}});
}

unsigned long KWxDevGetDLGDialogDecorationValue(const VYRUnicodeString& text)
{
    return valueOf(text,
                   {{"Default", 0}, {"NoTitleNoBorder", VYRDlgNoTitleNoBorder}, {"NoTitleBar", VYRDlgNoTitleBar}});
}

// Every class that has a direction uses these two bits for it.
unsigned long KWxDevGetDLGDirectionHVValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"Horizontal", VYRDlgSeparatorHorizontal}, {"Vertical", VYRDlgSeparatorVertical}});
}

unsigned long KWxDevGetDLGEditorTypeValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"Double", VYRDlgEditorDouble},
                          {"Numerical", VYRDlgEditorNumerical},
                          {"Alphabetical", VYRDlgEditorAlphabetical},
                          {"Alphanumerical", VYRDlgEditorAlphanumerical},
                          {"Password", VYRDlgEditorPassword},
                          {"Float", VYRDlgEditorFloat},
                          {"Text", 0},
                          {"Integer", VYRDlgEditorInteger}});
}

unsigned long KWxDevGetDLGEnabledValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"false", VYRDlgDisable}, {"true", VYRDlgEnable}});
}

unsigned long KWxDevGetDLGJustificationValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"Right", VYRDlgLabelRight}, {"Center", VYRDlgLabelCenter}, {"Left", VYRDlgLabelLeft}});
}

unsigned long KWxDevGetDLGLayoutTypeValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"Tabulation", 0}, {"Grid", VYRDlgGridLayout}});
}

unsigned long KWxDevGetDLGPaletteTypeValue(const VYRUnicodeString& text)
{
    return valueOf(
        text, {{"None", 0}, {"Color", VYRDlgCmbColor}, {"LineType", VYRDlgCmbLineType}, {"Bitmap", VYRDlgCmbBitmap}});
}

unsigned long KWxDevGetDLGSpinnerTypeValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"Default", 0},
                          {"UserIncrement", VYRDlgSpinnerUserIncrement},
                          {"DoublePrecision", VYRDlgSpinnerDoublePrecision}});
}

unsigned long KWxDevGetDLGTabAttachmentTypeValue(const VYRUnicodeString& text)
{
    // The relative texts extend the plain ones, but whole texts are compared, so "Center" does not
    // stop at "CenterRelative" and the order of the rows is free.
    return valueOf(text, {{"CenterRelative", VYRDlgAttachCenterRelative},
                          {"Center", VYRDlgAttachCenter},
                          {"BottomOrRightRelative", VYRDlgAttachRightOrBottomRelative},
                          {"TopOrLeftRelative", VYRDlgAttachTopOrLeftRelative},
                          {"BottomOrRight", VYRDlgAttachRightOrBottom},
                          {"TopOrLeft", VYRDlgAttachTopOrLeft}});
}

unsigned long KWxDevGetDLGVisibleValue(const VYRUnicodeString& text)
{
    return valueOf(text, {{"false", VYRDlgHide}, {"true", VYRDlgShow}});
}

// The texts of magnitudes and units are the names of their enumerators. "None" gives 0 too, which is a real one.
#define ROW(Name, ...) {#Name, VYRDlgUnits::Name},

unsigned long KWxDevGetVYRDlgMagnitudeValue(const VYRUnicodeString& text)
{
    // The list expands to one row per name, with its spelling and its enumerator, so a name added
    // to the list is known here without another change.
    return valueOf(text, {VYR_DLG_MAGNITUDES(ROW)});
}

unsigned long KWxDevGetVYRDlgUnitValue(const VYRUnicodeString& text)
{
    const unsigned long unit = valueOf(text, {VYR_DLG_UNITS(ROW)});
    // ArcMinute and ArcSecond are found if the list has them, but they then become 0, exactly as
    // an unknown text does.
    const bool isOffered = unit != VYRDlgUnits::ArcMinute && unit != VYRDlgUnits::ArcSecond;
    return isOffered ? unit : 0;
}
