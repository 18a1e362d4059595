/*
 * Fills a sortable table with load cases and marks each as passed or failed against an allowed
 * stress. The rows come from a constant array, and the verdict is worked out as each row is added.
 * A label under the table follows the number of selected rows.
 */
#include "Topic.h"

#include <VYRDlgLabel.h>
#include <VYRDlgMultiList.h>

#include <string>

namespace gallery {
namespace {

// The order must match the titles in fillTable. ColumnCount stays last, where its value is the
// number of columns before it.
enum Column { State, Case, Member, Stress, Note, ColumnCount };

struct LoadCase {
    const char *name, *part;
    int stress;
    const char* note;
};

// The limit itself still passes: 227 and 235 are "Passed", 243 is "Failed".
constexpr int allowedStress = 235;

constexpr LoadCase loadCases[] = {
    {"Dead weight", "Main beam", 48, ""},
    {"Rated load", "Main beam", 164, "Reference case"},
    {"Test load 125 %", "Main beam", 205, ""},
    {"Emergency stop", "End carriage", 251, "Add a stiffener"},
    {"Skewing", "End carriage", 132, ""},
    {"Buffer impact", "Buffer bracket", 288, "Check the weld"},
    {"Wind in service", "Leg", 96, ""},
    {"Storm", "Leg", 219, "Parked"},
    {"Snow and ice", "Walkway", 61, ""},
    {"Earthquake", "Leg", 227, "Zone 2"},
    {"Hoist snag", "Trolley frame", 243, "Fit a load limiter"},
    {"Transport", "Lifting lug", 118, ""},
};

void fillTable(VYRDlgMultiList& table)
{
    const VYRUnicodeString titles[] = {"State", "Load case", "Critical part", "σ max (MPa)", "Note"};
    table.SetColumnTitles(ColumnCount, titles);
    table.SetVisibleColumnCount(ColumnCount);
    table.SetVisibleLineCount(9);
    // The stresses are stored as text, and as text "48" would sort after "164".
    table.SetColumnSortMethod(Stress, VYRDlgLstSortByNumber);
    table.SetColumnEditable(Note, 1);

    for (const LoadCase& loadCase : loadCases) {
        const bool passes = loadCase.stress <= allowedStress;
        // State comes first because this call asks for inserted lines; the four calls after it use
        // the default position and mode to complete the row.
        table.SetColumnItem(State, passes ? "Passed" : "Failed", passes ? "Run" : "Stop", -1, VYRDlgInsertLines);
        table.SetColumnItem(Case, loadCase.name);
        table.SetColumnItem(Member, loadCase.part);
        table.SetColumnItem(Stress, std::to_string(loadCase.stress));
        table.SetColumnItem(Note, loadCase.note);
    }
}

void fill(VYRDlgDialog& dialog)
{
    add<VYRDlgLabel>(dialog, "Click a title to sort, or a selected note to edit it.", {0, 0});
    auto& table = add<VYRDlgMultiList>(dialog, "Load cases", {1, 0, wholeCell}, VYRDlgMultiSelection | VYRDlgAutoSort);
    auto& summary = add<VYRDlgLabel>(dialog, "Selected load cases: 0", {2, 0});
    dialog.SetGridRowResizable(1, 1);
    dialog.SetGridColumnResizable(0, 1);

    fillTable(table);
    // The captured references name the table and label themselves, not locals of this function, so
    // they still hold after fill returns. The table is the sender, so only the label needs to be
    // listed as touched.
    on(table, table.GetListSelectNotification(), {&summary},
       [&] { summary.SetTitle("Selected load cases: " + std::to_string(table.GetSelectCount())); });
}

const Topic topic{45, "Table", fill};

} // namespace
} // namespace gallery
