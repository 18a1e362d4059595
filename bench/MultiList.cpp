// A table of five columns; in plain Motif, five scrolled lists side by side.

#include "Bench.h"

#include "VYRDlgDialog.h"
#include "VYRDlgMultiList.h"
#include "VYRInteractiveApplication.h"
#include "x11/Resources.h"

#include <Xm/List.h>
#include <Xm/RowColumn.h>

#include <numeric>
#include <string>

namespace {

using Application = VYRInteractiveApplication;
using Texts = std::vector<std::string>;
using Table = std::vector<std::vector<VYRUnicodeString>>;

constexpr int columnCount = 5;
constexpr int lineCount = 100'000;
constexpr int visibleLines = 25;
constexpr int scrollSteps = 100;

/// Distinct, and in no order.
std::vector<Texts> makeColumns(int lines)
{
    std::vector<Texts> columns(columnCount);
    for (int column = 0; column < columnCount; ++column)
        for (long line = 0; line < lines; ++line)
            columns[column].push_back("Item " + std::to_string((line * 7919 + column) % 1'000'003));
    return columns;
}

/// Each side starts from the texts in the form that its callers hold them in.
Table makeTable(int lines)
{
    // The conversion to the toolkit's strings happens here, before the callers start their clock.
    Table table;
    for (const Texts& texts : makeColumns(lines))
        table.emplace_back(texts.begin(), texts.end());
    return table;
}

VYRDlgMultiList& showTable(Application& application, const Table& columns, unsigned long style)
{
    auto* dialog = new VYRDlgDialog(&application, "Table", VYRDlgNoButtons);
    auto* list = new VYRDlgMultiList(dialog, "Items", style | VYRDlgMultiSelection);
    list->SetVisibleColumnCount(columnCount);
    list->SetVisibleLineCount(visibleLines);
    // All columns are filled before the dialog is shown, so the first paint already has the whole
    // table.
    for (int column = 0; column < columnCount; ++column)
        list->SetColumnItems(column, columns[column].data(), static_cast<int>(columns[column].size()));
    dialog->SetVisibility(VYRDlgShow);
    bench::finishPaint(*list);
    return *list;
}

double fillOurs(Application& application, int lines, unsigned long style)
{
    const Table columns = makeTable(lines);
    // The time covers creating the dialog, filling it and painting it; the table was made
    // beforehand.
    return bench::millisecondsOf([&] { showTable(application, columns, style); });
}

double fillPlain(Application&)
{
    const std::vector<Texts> columns = makeColumns(lineCount);
    return bench::millisecondsOf([&] {
        Widget shell = bench::plainShell();
        Widget row = x11::create(xmRowColumnWidgetClass, shell, "Table", XmNorientation, XmHORIZONTAL);
        for (const Texts& texts : columns) {
            // Making and freeing the XmStrings counts as part of the plain side's work, since its
            // texts start as std::string.
            std::vector<XmString> items;
            for (const std::string& text : texts)
                items.push_back(XmStringCreateLocalized(text.c_str()));
            Widget list = x11::create(XmCreateScrolledList, row, "Items", XmNvisibleItemCount, visibleLines,
                                      XmNrenderTable, bench::font());
            // Position 0 appends at the end. The list keeps its own copies, so the strings can be
            // freed straight after.
            XmListAddItemsUnselected(list, items.data(), lineCount, 0);
            std::ranges::for_each(items, XmStringFree);
            XtManageChild(list);
        }
        XtManageChild(row);
        XtPopup(shell, XtGrabNone);
        bench::finishPaint(row);
    });
}

/// Times one change of a shown table, which is given the numbers of all lines.
void growthOf(const char* name, void (*change)(VYRDlgMultiList&, const std::vector<int>& lines))
{
    // The change is a plain function pointer, so the lambdas given to growthOf cannot capture.
    // Sizes are 100,000 and 25,000 lines; showing the table and numbering its lines stay outside
    // the clock.
    bench::growth(name, lineCount / 4, [change](Application& application, int size) {
        VYRDlgMultiList& list = showTable(application, makeTable(size), 0);
        std::vector<int> lines(size);
        std::iota(lines.begin(), lines.end(), 0);
        return bench::millisecondsOf([&] {
            change(list, lines);
            bench::finishPaint(list);
        });
    });
}

bench::Sample scrollStep(int lines)
{
    // The count is captured by value, because the returned function runs after scrollStep has
    // returned.
    return [lines](Application& application) {
        VYRDlgMultiList& list = showTable(application, makeTable(lines), VYRDlgWindowedDisplay);
        list.SortColumn(0);
        const double total = bench::millisecondsOf([&] {
            // Moves the view down one line at a time and waits for each paint, so that steps
            // cannot merge into one jump. Even the table of 1,000 lines is long enough: the last
            // step puts 100 at the top, with a full page of 25 below it.
            for (int step = 1; step <= scrollSteps; ++step) {
                list.SetFirstLine(step);
                bench::finishPaint(list);
            }
        });
        return total / scrollSteps;
    };
}

const bench::Workload plain("list", [] {
    bench::compare(
        "list", [](Application& application) { return fillOurs(application, lineCount, 0); }, fillPlain);
    bench::growth("list-fill-growth", lineCount / 4,
                  [](Application& application, int lines) { return fillOurs(application, lines, 0); });
    growthOf("list-sort-growth", [](VYRDlgMultiList& list, const std::vector<int>&) {
        // Sorting is followed by replacing one item, so the cost of changing a table that is
        // already sorted is included.
        list.SortColumn(0);
        list.SetColumnItem(1, "Changed", 0, VYRDlgReplaceLines);
    });
    growthOf("list-select-growth", [](VYRDlgMultiList& list, const std::vector<int>& lines) {
        list.SetSelect(lines.data(), static_cast<int>(lines.size()));
    });
    growthOf("list-delete-growth", [](VYRDlgMultiList& list, const std::vector<int>& lines) {
        // Deletes the first half of the numbers in one call: 0 to 12,499 of 25,000.
        list.ClearLine(lines.data(), static_cast<int>(lines.size() / 2));
    });
});

const bench::Workload windowed("windowed", [] {
    bench::compare(
        "windowed", [](Application& application) { return fillOurs(application, lineCount, VYRDlgWindowedDisplay); },
        fillPlain);
    // Both sides are ours here, with 100,000 lines beside 1,000. A ratio near 1 means that a
    // scroll step does not depend on the length of the table.
    bench::compare("windowed-scroll-step", scrollStep(lineCount), scrollStep(lineCount / 100));
});

} // namespace
