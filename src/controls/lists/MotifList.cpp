/*
 * Creates, measures, fills, selects and scrolls XmList widgets for the controls that show lines.
 * Nothing is kept here between calls: the widget holds the state, and each function reads it
 * afresh. Callers count lines from 0 while Motif counts positions from 1, so the shift by one is
 * made here, at the calls into Motif. Refilling and selecting end in the same bounded scrolling.
 */
#include "controls/lists/MotifList.h"

#include "core/Look.h"
#include "x11/Geometry.h"
#include "x11/Leaving.h"
#include "x11/String.h"

#include <Xm/ListP.h>

namespace motifList {

Widget create(Widget parent, const char* name, x11::Args resources)
{
    const XResourceTable& look = GlobalXResources;
    resources.add(XmNbackground, look.documentBackground, XmNforeground, look.editorForeground, XmNfontList,
                  look.editorFont, XmNscrollBarDisplayPolicy, XmAS_NEEDED);
    const Widget list = x11::create(XmCreateScrolledList, parent, name, resources);
    // XmCreateScrolledList returns the list, whose parent is the scrolled window. With that window
    // unmanaged, nothing appears until the caller manages it.
    XtUnmanageChild(XtParent(list));
    XtManageChild(list);
    colourScrollBars(XtParent(list));
    // The creation resources reach both the window and the list, so the list's own background has
    // to be set afterwards.
    x11::set(list, XmNbackground, look.editorBackground);
    return list;
}

void colourScrollBars(Widget scrolledWindow)
{
    for (const char* resource : {XmNhorizontalScrollBar, XmNverticalScrollBar})
        if (const auto bar = x11::get<Widget>(scrolledWindow, resource))
            XmChangeColor(bar, GlobalXResources.documentBackground);
}

BSize measure(Widget parent, const char* name, int rows, const std::string& text, Bar bar)
{
    const x11::String item(text);
    const XmString items[] = {item};
    // One item is enough: it gives the width, and the visible count gives the height. A request
    // for 5000 rows is measured as 1000.
    const x11::Args resources(XmNvisibleItemCount, std::min(rows, mostRows), XmNfontList, GlobalXResources.editorFont,
                              XmNitems, items, XmNitemCount, 1);
    if (bar == Bar::Hidden) {
        const Widget list = x11::create(xmListWidgetClass, parent, name, resources);
        const BSize size = x11::sizeOf(list);
        x11::destroy(list);
        return size;
    }
    // Asked, not managed: the father's layout does not see the list come and go.
    const Widget list =
        x11::create(XmCreateScrolledList, parent, name, x11::Args(resources).add(XmNscrollBarDisplayPolicy, XmSTATIC));
    // XmSTATIC keeps the vertical bar displayed although one item would not need it, so its room
    // is part of the size asked for next.
    XtManageChild(list);
    XtWidgetGeometry preferred{};
    XtQueryGeometry(XtParent(list), nullptr, &preferred);
    // Destroying the window takes the list inside it along.
    x11::destroy(XtParent(list));
    return {preferred.width, preferred.height};
}

int lineCount(Widget list)
{
    return x11::get<int>(list, XmNitemCount);
}

int firstLine(Widget list)
{
    return std::max(x11::get<int>(list, XmNtopItemPosition) - 1, 0);
}

int visibleLineCount(Widget list)
{
    return x11::get<int>(list, XmNvisibleItemCount);
}

std::vector<int> selectedLines(Widget list)
{
    const int* positions = x11::get<int*>(list, XmNselectedPositions);
    // A null array gives an empty result, and the count is then not asked for.
    std::vector<int> lines(positions, positions + (positions ? x11::get<int>(list, XmNselectedPositionCount) : 0));
    for (int& line : lines)
        --line;
    return lines;
}

void fillUp(Widget list, int count, const TextOfLine& textOf)
{
    std::vector<x11::String> strings;
    for (int line = lineCount(list); line < count; ++line)
        strings.emplace_back(textOf(line));
    std::vector<XmString> items(strings.begin(), strings.end());
    if (!items.empty())
        XmListAddItemsUnselected(list, items.data(), static_cast<int>(items.size()), 0);
}

void refill(Widget list, int count, const TextOfLine& textOf)
{
    // Read before the lines go, because deleting them loses the view. scrollTo bounds it again if
    // there are fewer lines now.
    const int first = firstLine(list);
    XmListDeselectAllItems(list);
    XmListDeleteAllItems(list);
    fillUp(list, count, textOf);
    scrollTo(list, first);
}

void selectOne(Widget list, int line)
{
    XmListDeselectAllItems(list);
    if (line < 0)
        return;
    // False keeps the selection callbacks from running, so a selection made by the program is not
    // taken for the user's.
    XmListSelectPos(list, line + 1, False);
    if (line < firstLine(list))
        scrollTo(list, line);
    else if (line >= firstLine(list) + visibleLineCount(list))
        XmListSetBottomPos(list, line + 1);
}

// Each of Motif's own ways compares every line with every selected one, so the marks are set directly.
void selectWhere(Widget list, const std::function<bool(int line)>& isSelected)
{
    // This is the widget's private record from ListP.h, so the loop depends on Motif's internal
    // layout.
    const XmListPart& part = reinterpret_cast<XmListWidget>(list)->list;
    bool changed = false;
    for (int line = 0; line < part.itemCount; ++line) {
        Element& element = *part.InternalList[line];
        const bool selected = isSelected(line);
        changed |= selected != static_cast<bool>(element.selected);
        element.selected = element.last_selected = selected;
    }
    if (!changed)
        return;
    // Rebuilds Motif's list of selected items from the marks, which would otherwise disagree with
    // it.
    XmListUpdateSelectedList(list);
    // Marks set directly draw nothing; clearing with exposures makes the list repaint. Before it
    // is realized there is no window to clear.
    if (XtIsRealized(list))
        XClearArea(XtDisplay(list), XtWindow(list), 0, 0, 0, 0, True);
}

void scrollTo(Widget list, int line)
{
    if (lineCount(list) > 0)
        XmListSetPos(list, std::max(std::min(line, lineCount(list) - visibleLineCount(list)), 0) + 1);
}

} // namespace motifList
