/*
 * Fills a dialog with three frames side by side: a tree of parts, a column of combos in different
 * styles, and a list with multiple selection that reports its count. The Topic at the end hands
 * fill to the gallery, and fill creates each frame and passes it to the function that populates
 * it. The combos share one grid, whose rows are numbered by hand across two functions.
 */
#include "Topic.h"

#include <VYRDlgCombo.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgSelectorList.h>
#include <VYRDlgTree.h>

namespace gallery {
namespace {

// Each combo goes through here, which gives them all the same visible width. The caption lands in
// column 0 and the combo in column 1 of the given row.
VYRDlgCombo& addCombo(VYRDlgFrame& frame, short row, const char* caption, unsigned long style)
{
    auto& combo = addRow<VYRDlgCombo>(frame, row, caption, style);
    combo.SetVisibleTextWidth(12);
    return combo;
}

// Uses rows 3 to 5 of the grid that fillProperties lays out; that function keeps rows 0 to 2 and 6
// for itself. A combo added here needs a free row, or the rows after it must be renumbered.
void fillPalettes(VYRDlgFrame& frame)
{
    struct Colour {
        const char* name;
        unsigned char red, green, blue;
    };
    auto& colours = addCombo(frame, 3, "Colour", VYRDlgCmbColor);
    // Only the first entry names its type. That fixes the element type of the list, and the bare
    // braces after it are converted to it.
    for (const auto& [name, red, green, blue] :
         {Colour{"Steel blue", 70, 130, 180}, {"Oxide red", 170, 60, 45}, {"Signal yellow", 240, 190, 30}})
        colours.SetLine(name, red, green, blue);

    struct Stroke {
        const char* name;
        unsigned short mask, repetition, weight;
    };
    auto& strokes = addCombo(frame, 4, "Edges", VYRDlgCmbLineType);
    for (const auto& [name, mask, repetition, weight] :
         {Stroke{"Centre line", 0x33FF, 2, 1}, {"Hidden", 0x0F0F, 1, 1}, {"Visible", 0xFFFF, 1, 2}})
        strokes.SetLine(name, mask, repetition, weight);

    auto& states = addCombo(frame, 5, "After meshing", VYRDlgCmbBitmap);
    states.SetLine("Solve", VYRString("Run"));
    states.SetLine("Stop", VYRString("Stop"));
}

void fillProperties(VYRDlgFrame& frame)
{
    auto& materials = addCombo(frame, 0, "Material", VYRDlgComboDropDown);
    for (const char* name : {"Steel S355", "Aluminium 6061", "Titanium grade 5", "Cast iron"})
        materials.SetLine(name);

    auto& thickness =
        addCombo(frame, 1, "Thickness", VYRDlgComboDropDown | VYRDlgComboKeyboardEntry | VYRDlgComboDouble);
    thickness.SetUnit(VYRDlgUnits::Millimeter);
    // The values are in metres although the combo's unit is the millimetre: 0.002 is a thickness
    // of 2 mm.
    for (const double metres : {0.002, 0.004, 0.006, 0.01})
        thickness.SetLine(metres);

    auto& elements = addCombo(frame, 2, "Elements", VYRDlgComboOptionStyle);
    for (const char* name : {"Linear shell", "Quadratic shell", "Solid"})
        elements.SetLine(name);

    fillPalettes(frame);
    auto& sections = addCombo(frame, 6, "Section", VYRDlgComboKeyboardEntry);
    for (const char* name : {"IPE 200", "HEA 160", "UPN 120"})
        sections.SetLine(name);
}

void fillLoads(VYRDlgFrame& frame)
{
    frame.SetGridRowResizable(0, 1);
    auto& loads = add<VYRDlgSelectorList>(frame, "Loads", {0, 0, wholeCell}, VYRDlgMultiSelection);
    auto& count = add<VYRDlgLabel>(frame, "Combined", {1, 0});
    for (const char* name : {"Self weight", "Payload", "Wind, north", "Wind, east", "Snow", "Braking", "Earthquake"})
        loads.SetLine(name);
    // Connected before the first selection is made below, so that a notification sent by that
    // selection finds its handler. With three lines selected the label reads "3 combined".
    on(loads, loads.GetListSelectNotification(), {&count},
       [&loads, &count] { count.SetTitle(std::to_string(loads.GetSelectCount()) + " combined"); });
    // Indices into the lines in the order they were added: 0 is "Self weight", 1 is "Payload" and
    // 4 is "Snow". The 3 passed below is the length of this array and must change with it.
    const int combined[] = {0, 1, 4};
    loads.SetSelect(combined, 3, 1);
}

void fillAssembly(VYRDlgFrame& frame)
{
    frame.SetGridRowResizable(0, 1);
    frame.SetGridColumnResizable(0, 1);
    auto& tree = add<VYRDlgTree>(frame, "Parts", {0, 0, wholeCell});
    tree.SetRectDimensions(0, 0, 200, 210);
    for (const char* group : {"Gantry", "Trolley", "Hoist"}) {
        // The returned item is kept as the parent of the three parts; an item inserted without a
        // parent, such as the group itself, is not placed under another.
        VYRDlgTreeItem* parent = tree.InsertItem(group);
        for (const char* part : {"Frame", "Drive", "Fasteners"})
            tree.InsertItem(part, parent);
    }
    tree.SelectItem(tree.InsertItem("Control cabinet"));
}

void fill(VYRDlgDialog& dialog)
{
    fillAssembly(add<VYRDlgFrame>(dialog, "Assembly", {0, 0, wholeCell}, VYRDlgGridLayout));
    fillProperties(add<VYRDlgFrame>(dialog, "Properties", {0, 1, wholeCell}, VYRDlgGridLayout));
    fillLoads(add<VYRDlgFrame>(dialog, "Load cases", {0, 2, wholeCell}, VYRDlgGridLayout));
    dialog.SetGridRowResizable(0, 1);
    dialog.SetGridColumnResizable(0, 1);
}

const Topic topic{40, "Combos, lists and trees", fill};

} // namespace
} // namespace gallery
