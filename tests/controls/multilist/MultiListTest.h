/*
 * Gives the multi-list tests a table with predictable contents, and helpers that read the list
 * back through its Motif widgets. A test builds the table with addTable or showTable, acts as the
 * user or through the list's own methods, then compares what the widgets show with what the list
 * answers. The readers look up column widgets by name, so they need a table that has been shown
 * and settled. Rows count from 0 at the first visible line, while lines count from 0 at the top of
 * the contents.
 */
#pragma once

#include "rig/DialogTest.h"

#include "VYRDlgMultiList.h"
#include "x11/Resources.h"
#include "x11/String.h"

#include <Xm/List.h>

using namespace rig;
using Lines = std::vector<int>;

/// Reads the Motif widgets, so that it sees what the user sees.
class MultiListTest : public DialogTest {
protected:
    /// Three titled columns, in which line 7 reads "a7", "b7", "c7". Not yet built.
    VYRDlgMultiList& addTable(int lines, unsigned long style = 0, const VYRString& name = "")
    {
        auto& list = add<VYRDlgMultiList>(style, name);
        const VYRUnicodeString titles[] = {"Alpha", "Beta", "Gamma"};
        list.SetColumnTitles(3, titles);
        list.SetVisibleColumnCount(3);
        for (int column = 0; column < 3; ++column) {
            list.SetColumnTextWidth(column, 9);
            for (int line = 0; line < lines; ++line)
                list.SetColumnItem(column, static_cast<char>('a' + column) + std::to_string(line));
        }
        return list;
    }

    VYRDlgMultiList& showTable(int lines, unsigned long style = 0, const VYRString& name = "")
    {
        auto& list = addTable(lines, style, name);
        // Until this has run, part, rowArea and shown may find no widgets to read.
        settle();
        return list;
    }

    static void replaceColumn(VYRDlgMultiList& list, int column, const std::vector<VYRUnicodeString>& texts)
    {
        list.SetColumnItems(column, texts.data(), static_cast<int>(texts.size()), 0, VYRDlgReplaceLines);
    }

    static Widget part(VYRDlgMultiList& list, const std::string& kind, int column)
    {
        // Only headers carry their column number directly, as in "header1"; the other kinds use
        // brackets, as in "list[1]" or "forms[1]".
        return find(list, kind == "header" ? kind + std::to_string(column) : kind + "[" + std::to_string(column) + "]");
    }

    static Area rowArea(VYRDlgMultiList& list, int column, int row)
    {
        const Widget body = part(list, "list", column);
        Position x = 0, y = 0;
        Dimension width = 0, height = 0;
        // Motif counts list positions from 1, and XmNtopItemPosition is already such a position,
        // so adding row 0 gives the top visible item. The bounds are relative to the list widget,
        // hence the offset by the body's area. The call yields False for a row that is not
        // visible.
        EXPECT_TRUE(XmListPosToBounds(body, x11::get<int>(body, XmNtopItemPosition) + row, &x, &y, &width, &height));
        return {areaOf(body).x, areaOf(body).y + y, 30, height};
    }
    static Point cell(VYRDlgMultiList& list, int column, int row) { return rowArea(list, column, row).centre(); }

    static Names shown(VYRDlgMultiList& list, int column)
    {
        const Widget body = part(list, "list", column);
        // Turns Motif's position into an index into XmNitems. With top position 5, 4 visible rows
        // and 6 items, the loop takes indexes 4 and 5. A top position of 0 would give -1, which
        // the lower limit of the loop catches.
        const int top = x11::get<int>(body, XmNtopItemPosition) - 1;
        Names texts;
        for (int item = std::max(top, 0);
             item < std::min(top + x11::get<int>(body, XmNvisibleItemCount), x11::get<int>(body, XmNitemCount)); ++item)
            texts.push_back(x11::textOf(x11::get<XmStringTable>(body, XmNitems)[item]));
        return texts;
    }

    /// The visible rows that are painted as selected.
    static Lines highlighted(VYRDlgMultiList& list, int column)
    {
        const Widget body = part(list, "list", column);
        Lines rows;
        // The probed pixel lies 6 pixels inside the right edge of the column, at the height of the
        // row's centre, and any colour but the list's background counts as selected.
        for (int row = 0; row < std::ssize(shown(list, column)); ++row)
            if (colourAt({areaOf(part(list, "forms", column)).right() - 6, cell(list, column, row).y}) !=
                x11::get<Pixel>(body, XmNbackground))
                rows.push_back(row);
        return rows;
    }

    static Lines selection(VYRDlgMultiList& list)
    {
        // One element more than there are lines keeps the buffer from being empty. The resize then
        // cuts it to the count that GetSelect returned.
        Lines lines(list.GetLineCount() + 1);
        lines.resize(list.GetSelect(lines.data(), static_cast<int>(lines.size())));
        return lines;
    }

    static std::string textAt(VYRDlgMultiList& list, int column, int line)
    {
        // A call that writes nothing is visible in the result as "untouched", which differs from
        // an empty item.
        VYRUnicodeString text = "untouched";
        list.GetColumnItem(column, text, line);
        return text.str();
    }

    /// Without the single clicks, which come from the event filter.
    Names told(VYRDlgMultiList& list)
    {
        Names names = sentBy(list);
        std::erase(names, "ListSingleClick");
        return names;
    }

    static void expectFirstLine(VYRDlgMultiList& list, int line)
    {
        EXPECT_EQ(list.GetFirstLine(), line);
        EXPECT_EQ(x11::get<int>(find(list, "vsb"), XmNvalue), line);
        for (int column = 0; column < 3; ++column) {
            const Names texts = shown(list, column);
            // Stops before front() when the row count is wrong. The assertion leaves only this
            // helper, so the calling test goes on.
            ASSERT_EQ(std::ssize(texts), list.GetVisibleLineCount());
            EXPECT_EQ(texts.front(), static_cast<char>('a' + column) + std::to_string(line));
        }
    }

    void clickWith(const char* modifier, Spot spot)
    {
        user.hold(modifier);
        user.click(spot);
        user.letGo(modifier);
    }
};

/// For what must hold with and without VYRDlgWindowedDisplay.
class BothDisplays : public MultiListTest, public testing::WithParamInterface<unsigned long> {};
