#pragma once

#include "core/GlobalXResources.h"
#include "x11/Resources.h"

#include <string>

/// What text columns, icon columns and the cell editor must agree on to look like one table.
namespace multiList {

/// What a Motif list with a highlight of one pixel leaves between its items, and above and below all its rows.
inline constexpr int rowSpacing = 2;
inline constexpr int listMargins = 2;
inline constexpr int firstRowY = listMargins / 2;

inline x11::Args editorLook()
{
    return x11::Args(XmNbackground, GlobalXResources.editorBackground, XmNforeground, GlobalXResources.editorForeground,
                     XmNfontList, GlobalXResources.editorFont);
}

/// For the widget that fills a column's form below its header.
inline x11::Args below(Widget header)
{
    return editorLook().add(XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, header, XmNleftAttachment, XmATTACH_FORM,
                            XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNresizable, False);
}

/// A widget's name, with the number in place of "%d".
inline std::string numbered(std::string pattern, int number)
{
    return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

} // namespace multiList
