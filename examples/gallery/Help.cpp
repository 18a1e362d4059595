/*
 * Shows four tool buttons whose key, cursor, tooltip and long help come from one table. Pressing a
 * tool just copies its tooltip into the label below the buttons; nothing is measured or moved. The
 * last button hands over to the dialog's QueryHelpOnContext.
 */
#include "Topic.h"

#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgPushButton.h>

namespace gallery {
namespace {

struct Tool {
    const char* title;
    const char* keys;
    VYRDialog::VYRDlgCursor cursor;
    const char* tooltip;
    const char* longHelp;
};

// Has to stay in static storage, because the button callbacks keep references to its elements long
// after fill has returned.
constexpr Tool tools[] = {
    {"Diameter", "Ctrl+D", VYRDialog::CursorMeasureItemOnCylinder, "Measure a bore or a shaft",
     "Pick a cylindrical face.\nIts diameter is measured on the exact surface."},
    {"Distance", "Ctrl+M", VYRDialog::CursorMeasureBtwn1OnPlane, "Measure between two faces",
     "Pick two faces.\nThe shortest distance between them is shown."},
    {"Zoom", "F5", VYRDialog::CursorMagnifier, "Zoom into an area", "Drag a rectangle around what you want to see."},
    {"Pan", "F6", VYRDialog::CursorOpenedHand, "Move the view", "Drag the model to move it across the view."},
};

void fill(VYRDlgDialog& dialog)
{
    auto& frame = add<VYRDlgFrame>(dialog, "Inspection", {0, 0, wholeCell}, VYRDlgGridLayout);
    // Made before the buttons because their callbacks write to it. It spans four columns, one for
    // each tool, so a longer table needs a wider label.
    auto& state = add<VYRDlgLabel>(frame, "No tool is active", {1, 0, atLeft, 4});
    short column = 0;
    for (const Tool& tool : tools) {
        auto& button = add<VYRDlgPushButton>(frame, tool.title, {0, column++});
        button.SetAcceleratorString(tool.keys);
        button.SetCursor(tool.cursor);
        button.SetShortHelp(tool.tooltip);
        button.SetLongHelp(tool.longHelp);
        on(button, button.GetPushBActivateNotification(), {&state}, [&state, &tool] { state.SetTitle(tool.tooltip); });
    }

    add<VYRDlgLabel>(dialog, "Rest on a tool to see its cursor, tooltip and key.", {1, 0});
    auto& explain = add<VYRDlgPushButton>(dialog, "Explain a tool...", {2, 0});
    on(explain, explain.GetPushBActivateNotification(), {&dialog}, [&dialog] { dialog.QueryHelpOnContext(); });
}

const Topic topic{80, "Help, keys and cursors", fill};

} // namespace
} // namespace gallery
