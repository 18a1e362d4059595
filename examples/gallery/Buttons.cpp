/*
 * Fills one dialog with three frames that show push buttons and labels in different styles. The
 * button callbacks change nothing but the title of a label in the same frame, so no frame depends
 * on another. The topic's function builds all three when Gallery::open makes the dialog.
 */
#include "Topic.h"

#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgPushButton.h>
#include <VYRDlgSeparator.h>

#include <memory>

namespace gallery {
namespace {

void fillSolver(VYRDlgFrame& frame)
{
    auto& state = add<VYRDlgLabel>(frame, "Ready to solve", {1, 0, atLeft, 4});
    // The callback keeps the bare pointer in text, so pass a string that outlives the button, as
    // the literals below do. The label is made before the buttons because report captures it.
    const auto report = [&state](VYRDlgPushButton& button, const char* text) {
        on(button, button.GetPushBActivateNotification(), {&state}, [&state, text] { state.SetTitle(text); });
    };

    auto& run = add<VYRDlgPushButton>(frame, "Solve", {0, 0}, VYRDlgUseIconAndText);
    run.SetIconName("Run");
    report(run, "Solved: σ max = 212 MPa");
    report(add<VYRDlgPushButton>(frame, "Check the mesh", {0, 1}), "The mesh is sound");
    add<VYRDlgPushButton>(frame, "Export", {0, 2}, VYRDlgDisable);

    auto& stop = add<VYRDlgPushButton>(frame, "Stop", {0, 3}, VYRDlgNoShadow);
    stop.SetIconName("Stop");
    report(stop, "Stopped");
}

void fillPlot(VYRDlgFrame& frame)
{
    add<VYRDlgLabel>(frame, "Tension", {0, 0});
    add<VYRDlgPushButton>(frame, "      ", {0, 1}).SetColor(200, 60, 50);
    add<VYRDlgLabel>(frame, "Compression", {0, 2});
    add<VYRDlgPushButton>(frame, "       ", {0, 3}).SetColor(50, 100, 200);
    add<VYRDlgSeparator>(frame, "rule", {1, 0, fullWidth, 4});

    auto& next = add<VYRDlgPushButton>(frame, "Next load step (hold)", {2, 0, atLeft, 2}, VYRDlgTriggerRepetitive);
    auto& shown = add<VYRDlgLabel>(frame, "Step 1", {2, 2});
    // Both notifications get a copy of this lambda, and the shared pointer makes the copies count
    // on one number. An activation turns Step 1 into Step 2, and a repeat after it gives Step 3.
    // With a plain int the copies would count separately.
    const auto advance = [&shown, step = std::make_shared<int>(1)] {
        shown.SetTitle("Step " + std::to_string(++*step));
    };
    on(next, next.GetPushBActivateNotification(), {&shown}, advance);
    on(next, next.GetPushBRepetitiveNotification(), {&shown}, advance);
}

/// The forms of a label: an icon, a frame, and text on the right or in the middle of its cell.
void fillLabels(VYRDlgFrame& frame)
{
    frame.SetGridColumnResizable(1, 1);
    // The icon spans two rows, so that the two texts stand beside it in rows 0 and 1.
    add<VYRDlgLabel>(frame, "Support", {0, 0, atLeft, 1, 2}).SetIconName("Support");
    add<VYRDlgLabel>(frame, "Pinned at both ends", {0, 1, fullWidth}, VYRDlgLabelFramed | VYRDlgLabelCenter);
    add<VYRDlgLabel>(frame, "Span 10 m", {1, 1, fullWidth}, VYRDlgLabelRight);
}

const Topic topic{10, "Buttons and labels", [](VYRDlgDialog& dialog) {
                      // Over the stations' table, below the elevation and clear of the girder panel, the tool
                      // bars and the status bar: the tour ends with this dialog open.
                      dialog.SetRectPosition(585, 426);
                      fillSolver(add<VYRDlgFrame>(dialog, "Solver", {0, 0, wholeCell}, VYRDlgGridLayout));
                      fillPlot(add<VYRDlgFrame>(dialog, "Plot", {1, 0, wholeCell}, VYRDlgGridLayout));
                      fillLabels(add<VYRDlgFrame>(dialog, "Labels", {2, 0, wholeCell}, VYRDlgGridLayout));
                  }};

} // namespace
} // namespace gallery
