/*
 * Fills one gallery dialog with three stacked frames: a grid of labels, buttons attached on four
 * sides, and a scrolling list whose rows come and go. The Topic object at the end registers itself
 * when constructed, and its function builds the frames once it is handed a dialog. Row 2 takes the
 * dialog's growth in height, so the scrolling list gains the most from a larger window.
 */
#include "Topic.h"

#include <VYRDlgContainer.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgPushButton.h>

#include <string>

namespace gallery {
namespace {

/// A grid whose second column takes the window's growth.
void fillSection(VYRDlgFrame& frame)
{
    const char* const properties[][2] = {
        {"Profile", "I-beam, 200 × 100"}, {"Material", "Structural steel"}, {"Length", "3600 mm"}};
    frame.SetGridColumnResizable(1, 1);
    // The row advances in the second call only, so both labels of a pair share it: "Profile" goes
    // to row 0, column 0 and its value to row 0, column 1.
    for (short row = 0; const auto& [name, value] : properties) {
        add<VYRDlgLabel>(frame, name, {row, 0});
        add<VYRDlgLabel>(frame, value, {row++, 1, fullWidth}, VYRDlgLabelFramed);
    }
}

/// Children that share the frame equally.
void fillViews(VYRDlgFrame& frame)
{
    for (const char* view : {"Front", "Side", "Top"})
        frame.Attach4Sides(new VYRDlgPushButton(&frame, view));
}

/// Rows that can be added and removed while they scroll.
void fillLoadCases(VYRDlgFrame& frame)
{
    frame.SetGridColumnResizable(0, 1);
    frame.SetGridRowResizable(0, 1);
    auto& view = add<VYRDlgContainer>(frame, "View", {0, 0, wholeCell});
    view.SetRectDimensions(1, 1, 150, 320);
    auto& list = *new VYRDlgFrame(&view, "Cases", VYRDlgGridLayout | VYRDlgFrameHideFrame);

    // The row counter lives inside the function object. It only grows, so the number of a removed
    // case is not used again.
    auto addCase = [&list, row = short{0}]() mutable {
        auto& name = add<VYRDlgLabel>(list, ("Load case " + std::to_string(row + 1)).c_str(), {row, 0});
        auto& remove = add<VYRDlgPushButton>(list, "Remove", {row++, 1});
        // Destruction is requested with a delay because the button is still handling its own
        // click.
        on(remove, remove.GetPushBActivateNotification(), {&name}, [&name, &remove] {
            name.RequestDelayedDestruction();
            remove.RequestDelayedDestruction();
        });
    };
    for (int count = 0; count < 12; ++count)
        addCase();
    auto& more = add<VYRDlgPushButton>(frame, "Add a case", {1, 0, Grid::AttachedToRight});
    // Registering copies addCase with its counter. After the loop the counter is 12, so the first
    // click adds "Load case 13" in row 12; registered before the loop, the copy would start again
    // at row 0.
    on(more, more.GetPushBActivateNotification(), {&list}, addCase);
}

const Topic topic{20, "Layout and scrolling", [](VYRDlgDialog& dialog) {
                      dialog.SetGridColumnResizable(0, 1);
                      dialog.SetGridRowResizable(2, 1);
                      fillSection(add<VYRDlgFrame>(dialog, "Section", {0, 0, wholeCell}, VYRDlgGridLayout));
                      fillViews(add<VYRDlgFrame>(dialog, "Views", {1, 0, wholeCell}, VYRDlgFrameHideTitle));
                      fillLoadCases(add<VYRDlgFrame>(dialog, "Load cases", {2, 0, wholeCell}, VYRDlgGridLayout));
                  }};

} // namespace
} // namespace gallery
