/*
 * Describes a dialog as a tree of plain data: a node has a type, a name, string properties and
 * children, and `at` gives it its place in the grid of its father. The tree grows from the leaves
 * up, so the two tab pages are made first and then handed to the tab container inside the root
 * dialog. Each call builds the whole tree again and returns it by value.
 */
#pragma once

#include "PropertyTree.h"

namespace gallery {

/// A designed dialog that holds every kind of widget that a design can.
inline PropertyTree weldDesign()
{
    using Node = PropertyTree;
    // Names column 1, where the fields stand beside the labels of column 0. The inspection page
    // and the dialog place their children in column 0 alone and so name 0.
    const Node::Properties grid{{"LayoutType", "Grid"}, {"GridResizableData/ResizableColumns", "1"}};

    // `at` takes the row, the column, the sides to attach to and the columns to span, so the
    // separator in row 3 reaches across both. Numbers are written as text too: 30 steps from 0 to
    // 300 make each step of the slider 10.
    const Node seam("TabPage", "Seam", grid,
                    {
                        Node("Label", "Throat").at(0, 0, "LTB"),
                        Node("Editor", "throat", {{"EditorType", "Double"}, {"Magnitude", "Length"}, {"Text", "0.005"}})
                            .at(0, 1, "LRT"),
                        Node("Label", "Passes").at(1, 0, "LTB"),
                        Node("Spinner", "passes",
                             {{"SpinnerType", "Default"},
                              {"MinRange", "1"},
                              {"MaxRange", "3"},
                              {"StepCount", "2"},
                              {"Text", "2"},
                              {"Format", "%.0f runs"}})
                            .at(1, 1),
                        Node("Label", "Process").at(2, 0, "LTB"),
                        Node("Combo", "process", {{"ComboType", "DropDown"}, {"VisibleTextWidth", "10"}}).at(2, 1),
                        Node("Separator", "rule").at(3, 0, "LRT", 2),
                        Node("RadioButton", "Fillet", {{"Checked", "true"}}).at(4, 0),
                        Node("RadioButton", "Butt").at(4, 1),
                        Node("CheckButton", "preheat", {{"Title", "Preheat"}}).at(5, 0),
                        Node("Slider", "temperature",
                             {{"Direction", "Horizontal"}, {"MinRange", "0"}, {"MaxRange", "300"}, {"StepCount", "30"}})
                            .at(5, 1, "LRT"),
                        Node("PushButton", "Estimate", {{"ShortHelp", "Estimates the filler metal"}}).at(6, 0),
                        Node("IconBox", "tools", {},
                             {Node("PushButton", "run", {{"IconNormal", "Run"}}),
                              Node("PushButton", "stop", {{"IconNormal", "Stop"}})})
                            .at(6, 1),
                    });
    // One column with three rows. Only the splitter is attached at the bottom as well as the top,
    // and its two lists are its panes.
    const Node inspection(
        "TabPage", "Inspection", {{"LayoutType", "Grid"}, {"GridResizableData/ResizableColumns", "0"}},
        {
            Node("Splitter", "panes", {{"AlignmentDirection", "Horizontal"}},
                 {
                     Node("SelectorList", "methods", {{"VisibleTextWidth", "8"}, {"VisibleTextHeight", "5"}}),
                     Node("MultiList", "findings"),
                 })
                .at(0, 0, "LRTB"),
            Node("ScrollBar", "station", {{"Direction", "Horizontal"}, {"MaxRange", "100"}, {"Decimals", "10"}})
                .at(1, 0, "LRT"),
            Node("Container", "view", {}, {Node("Frame", "Remarks", {}, {Node("Label", "No defects so far")})})
                .at(2, 0, "LRT"),
        });
    return Node("Dialog", "Weld",
                {{"UseCloseButton", "true"},
                 {"LayoutType", "Grid"},
                 {"GridResizableData/ResizableColumns", "0"},
                 {"Visible", "true"}},
                {Node("TabContainer", "pages", {}, {seam, inspection}).at(0, 0, "LRTB")});
}

} // namespace gallery
