/*
 * Builds a gallery page of nested splitters and a set of tabs. The topic at the end gives the
 * dialog one cell that fills it, puts two stacked text panes and the settings tabs into the
 * splitter there, and calls the helpers above to fill them. Only the Solver page has behaviour of
 * its own, through a check button.
 */
#include "Topic.h"

#include <VYRDlgCheckButton.h>
#include <VYRDlgDecorator.h>
#include <VYRDlgEditor.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgSplitter.h>
#include <VYRDlgTabContainer.h>
#include <VYRDlgTabPage.h>

#include <initializer_list>

namespace gallery {
namespace {

struct Field {
    const char *name, *value;
};

// Puts one editor on each row, counting up from the given one, so a caller can leave room for
// controls above.
void addFields(VYRDialog& father, std::initializer_list<Field> fields, short row = 0)
{
    for (const auto& [name, value] : fields)
        addRow<VYRDlgEditor>(father, row++, name).SetText(value);
}

VYRDlgTabPage& addPage(VYRDlgTabContainer& tabs, const char* name, std::initializer_list<Field> fields)
{
    auto& page = *new VYRDlgTabPage(&tabs, name, VYRDlgGridLayout);
    // Column 1 takes the spare width of the page.
    page.SetGridColumnResizable(1, 1);
    addFields(page, fields);
    return page;
}

/// A check button hides and shows the group of fields below it.
void fillSolver(VYRDlgTabPage& page)
{
    // Row 1, because addPage has already put Method in row 0. The group's fields start at row 2
    // for the same reason: Load steps gets 2 and Tolerance 3.
    auto& nonlinear = add<VYRDlgCheckButton>(page, "Nonlinear", {1, 0, atLeft, 2});
    // Checked from the start, to agree with the group, which starts out shown.
    nonlinear.SetState(VYRDlgChecked, 0);
    auto& group = *new VYRDlgDecorator(&page, "Iteration");
    addFields(group, {{"Load steps", "20"}, {"Tolerance", "1e-6"}}, 2);
    // The lambda outlives this function. Its captures stay valid because both names are references
    // to objects made with new, not to locals.
    on(nonlinear, nonlinear.GetChkBModifyNotification(), {&group},
       [&] { group.SetVisibility(nonlinear.GetState() == VYRDlgChecked ? VYRDlgShow : VYRDlgHide); });
}

void fillSettings(VYRDlgTabContainer& tabs)
{
    VYRDlgTabPage& solver = addPage(tabs, "Solver", {{"Method", "Sparse direct"}});
    solver.SetIconName("Run");
    solver.SetShortHelp("How the equations are solved");
    fillSolver(solver);
    addPage(tabs, "Material", {{"Grade", "S355"}, {"Modulus", "210 GPa"}, {"Density", "7850 kg/m³"}});
    addPage(tabs, "Mesh", {{"Element", "Tetrahedron"}, {"Size", "4 mm"}});
    // No fields, and disabled: this shows how a tab looks that cannot be chosen.
    addPage(tabs, "Results", {}).SetSensitivity(VYRDlgDisable);
    addPage(tabs, "Loads", {{"Force", "12 kN"}});
    addPage(tabs, "Supports", {{"Clamped face", "Flange"}});
}

void addText(VYRDlgSplitter& splitter, const char* title, const char* text)
{
    auto& frame = *new VYRDlgFrame(&splitter, title);
    auto& editor = *new VYRDlgEditor(&frame, "Text", VYRDlgEditorMultiLine);
    editor.SetText(text);
    editor.SetVisibleTextHeight(5);
    editor.SetVisibleTextWidth(24);
    // Ties the editor to the frame on all sides, so it follows when a splitter bar is moved. The
    // visible height and width above only ask for a starting size.
    frame.Attach4Sides(&editor);
}

const Topic topic{25, "Splitters and tabs", [](VYRDlgDialog& dialog) {
                      // Column 0 and row 0 are the only ones used, so making both resizable lets
                      // the splitter fill the dialog.
                      dialog.SetGridColumnResizable(0, 1);
                      dialog.SetGridRowResizable(0, 1);
                      auto& columns = add<VYRDlgSplitter>(dialog, "Columns", {0, 0, wholeCell});
                      // Rows is itself a child of Columns, so the two text panes share one side
                      // and the tabs get the other.
                      auto& rows = *new VYRDlgSplitter(&columns, "Rows", VYRDlgSplitterStacked);
                      addText(rows, "Parts", "Bracket\nFlange\nRib, left\nRib, right");
                      addText(rows, "Log", "Meshed 18 420 elements\nNo distorted elements");
                      fillSettings(*new VYRDlgTabContainer(&columns, "Settings"));
                  }};

} // namespace
} // namespace gallery
