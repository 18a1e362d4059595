/*
 * Builds a workbench window with docked and floating tool bars, and a dialog with an icon box and
 * a button that shows the workbench. Tools are described as pairs of icon and tip, and addTools
 * turns them into buttons under any father: a tool bar or an icon box. Pressing a tool writes its
 * tip to the label passed along with it. The workbench belongs to the application and not to the
 * dialog.
 */
#include "Topic.h"

#include <VYRDlgCheckButton.h>
#include <VYRDlgDocument.h>
#include <VYRDlgFrame.h>
#include <VYRDlgIconBox.h>
#include <VYRDlgLabel.h>
#include <VYRDlgPushButton.h>
#include <VYRDlgToolBar.h>
#include <VYRInteractiveApplication.h>

namespace gallery {
namespace {

// The icon name also serves as the name of the button.
struct Tool {
    const char* icon;
    const char* tip;
};

/// Each tool says its name on `report`.
void addTools(VYRDialog& father, VYRDlgLabel& report, std::initializer_list<Tool> tools)
{
    for (const Tool& tool : tools) {
        auto& button = *new VYRDlgPushButton(&father, tool.icon);
        button.SetIconName(tool.icon);
        button.SetShortHelp(tool.tip);
        // The tool is captured by copy because the initializer list ends with the call to
        // addTools. Only its pointers are copied, so the texts must be literals or last as long as
        // the button.
        on(button, button.GetPushBActivateNotification(), [&report, tool] { report.SetTitle(tool.tip); });
    }
}

// Shared by the icon box in the dialog and the one in the workbench, so both offer the same
// solids.
void addSolids(VYRDlgIconBox& box, VYRDlgLabel& report)
{
    addTools(box, report, {{"Block", "Block"}, {"Cylinder", "Cylinder"}, {"Cone", "Cone"}, {"Sphere", "Sphere"}});
}

/// Closing it docks it again.
VYRDlgToolBar& addToolBar(VYRDlgDocument& document, const char* name, unsigned long style)
{
    auto& bar = *new VYRDlgToolBar(&document, name, style);
    on(bar, bar.GetWindCloseNotification(), [&bar] { bar.Dock(1); });
    return bar;
}

void addToolBars(VYRDlgDocument& document, VYRDlgLabel& report)
{
    addTools(addToolBar(document, "Standard", VYRDlgDockTop), report,
             {{"New", "New part"}, {"Open", "Open"}, {"Save", "Save"}, {"Undo", "Undo"}, {"Redo", "Redo"}});

    auto& view = addToolBar(document, "View", VYRDlgDockTop);
    addTools(view, report, {{"ZoomIn", "Zoom in"}, {"ZoomOut", "Zoom out"}, {"Fit", "Fit all"}});
    // Made by hand since addTools creates push buttons only. It has no handler, so it does not
    // write to the report label.
    auto& mesh = *new VYRDlgCheckButton(&view, "Mesh");
    mesh.SetIconName("Mesh");
    mesh.SetShortHelp("Show the mesh");

    auto& model = addToolBar(document, "Model", VYRDlgDockLeft);
    addTools(model, report, {{"Select", "Select"}});
    // The icon box is the father of these tools, while its own father is the Model bar; the box
    // thus takes one place in the bar for four tools.
    addTools(*new VYRDlgIconBox(&model, "Curves"), report,
             {{"Line", "Line"}, {"Arc", "Arc"}, {"Circle", "Circle"}, {"Rectangle", "Rectangle"}});
    addSolids(*new VYRDlgIconBox(&model, "Solids"), report);

    auto& analysis = addToolBar(document, "Analysis", VYRDlgDockFloating);
    addTools(analysis, report, {{"Support", "Pinned support"}, {"Load", "Point load"}, {"Stress", "Stress plot"}});
    analysis.SetFloatingPosition(560, 400);

    // This bar holds a frame instead of tools, and its style adds VYRDlgDockableFrame to the
    // docking side.
    auto& part = add<VYRDlgFrame>(addToolBar(document, "Properties", VYRDlgDockRight | VYRDlgDockableFrame), "Bracket",
                                  {0, 0}, VYRDlgGridLayout);
    short row = 0;
    for (const char* line : {"Steel S355", "Mass 1.84 kg", "12 480 elements"})
        add<VYRDlgLabel>(part, line, {row++, 0});
}

// Each call creates a new window under the main application, which must be an interactive one for
// the cast to hold. Closing the window only hides it, so the returned reference can be used to
// show it again.
VYRDlgDocument& makeWorkbench()
{
    auto& document = *new VYRDlgDocument(static_cast<VYRInteractiveApplication*>(VYRApplication::MainApplication()),
                                         "Workbench", VYRDlgGridLayout);
    document.SetRectDimensions(300, 220, 340, 620);
    document.SetGridRowResizable(0, 1);
    document.SetGridColumnResizable(0, 1);
    // Clearing the bottom flag leaves the label attached at the left, right and top, so it stays
    // at the top of row 0 when that row grows.
    addToolBars(document, add<VYRDlgLabel>(document, "Drag a tool bar by its handle, or double-click it.",
                                           {0, 0, fullWidth & ~Grid::AttachedToBottom}));
    on(document, document.GetWindCloseNotification(), [&document] { document.SetVisibility(VYRDlgHide); });
    return document;
}

void fill(VYRDlgDialog& dialog)
{
    auto& solid = add<VYRDlgFrame>(dialog, "Primitive", {0, 0, wholeCell}, VYRDlgGridLayout);
    auto& box = add<VYRDlgIconBox>(solid, "Primitives", {0, 0}, VYRDlgIconBoxHorizontal);
    addSolids(box, add<VYRDlgLabel>(solid, "Press the corner for the others", {0, 1}));

    auto& workbench = makeWorkbench();
    auto& open = add<VYRDlgPushButton>(dialog, "Show the workbench", {1, 0});
    on(open, open.GetPushBActivateNotification(), [&workbench] { workbench.SetVisibility(VYRDlgShow); });
    // The workbench also appears as soon as the dialog is filled, without waiting for the button.
    workbench.SetVisibility(VYRDlgShow);
}

const Topic topic{65, "Tool bars", fill};

} // namespace
} // namespace gallery
