/*
 * Checks what the layout reports about one small grid at two debug levels. Level one is set
 * through the environment in a rerun of the test, level two through the global variable, and both
 * show the same grid from showGrid.
 */
#include "layout/Blocks.h"

#include "layout/LayoutDebug.h"
#include "rig/Process.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class LayoutDebugging : public Blocks {
protected:
    VYRDlgDialog& showGrid()
    {
        VYRDlgDialog& dialog = newDialog(VYRDlgGridLayout);
        dialog.SetGridColumnResizable(1, 1);
        block(dialog, 60, 30, {0, 0, 1, 1, topLeft}, "Left");
        block(dialog, 160, 30, {0, 1, 1, 1, fill}, "Right");
        // Two columns wide, so the printed grid has its number, 3, in both cells of the second
        // line.
        block(dialog, 50, 30, {1, 0, 2, 1, topLeft}, "Below");
        open(dialog);
        return dialog;
    }
};

TEST_F(LayoutDebugging, LevelOneDrawsTheLinesAndPrintsTheGrid)
{
    // The first run gets an outcome, checks the rerun's output and returns. The rerun gets none
    // and goes on to show the grid below.
    if (const auto outcome = rig::rerunWith({{"DEBUG_LAYOUT", "0x1"}})) {
        EXPECT_EQ(outcome->status, 0) << outcome->output;
        EXPECT_THAT(outcome->output, HasSubstr("\nline=2, col=2\n+---+---+\n|  1|  2|\n|  3|  3|\n+---+---+\n"));
        EXPECT_THAT(outcome->output, HasSubstr("\n-> Left cell : x = 6, y = 6, w = 60, h = 30\n"
                                               "Left : x = 6, y = 6, w = 60, h = 30\n"));
        EXPECT_THAT(outcome->output, Not(HasSubstr("LAYOUT de")));
        return;
    }
    VYRDlgDialog& dialog = showGrid();
    rig::screenshot("layout-debug");
    EXPECT_GT(rig::Picture(rig::find(dialog, "vert_0")).count(0xff0000), 60);
    EXPECT_GT(rig::Picture(rig::find(dialog, "vert_6")).count(0xffff00), 60);
    EXPECT_EQ(rig::areaOf(rig::find(dialog, "vert_6")).x, rig::areaOf(dialog.GetChildFromChildNumber(1)).right() + 2);
}

TEST_F(LayoutDebugging, LevelTwoTracesAndDrawsNothing)
{
    // Set before showGrid, because the trace is printed while the grid is built and shown.
    VYRDlgdebug = 2;
    testing::internal::CaptureStdout();
    VYRDlgDialog& dialog = showGrid();
    const std::string trace = testing::internal::GetCapturedStdout();
    for (const char* line : {"LAYOUT de : LM_Blocks\n", "vert_6 => Below\n", "vert_6 : RelativePosition = 1.000000\n"})
        EXPECT_THAT(trace, HasSubstr(line));
    EXPECT_THAT(trace, Not(HasSubstr("cell :")));
    EXPECT_EQ(rig::find(dialog, "vert_0"), nullptr);
}

} // namespace
