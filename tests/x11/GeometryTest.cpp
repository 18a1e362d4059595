/*
 * Checks that the computed origin of a shell inside its window manager's frame matches its
 * measured place, before and after a move, while the offset within the frame stays the same.
 */
#include "x11/PlainMotif.h"

#include "x11/Geometry.h"

using namespace rig;

TEST_F(PlainMotif, ShellIsFoundInsideTheWindowManagersFrameWhereverTheUserMovesIt)
{
    for (const bool moved : {false, true}) {
        if (moved)
            user.moveWindow(shell, 150, 90);
        const x11::FramePlacement placement = x11::placeInFrame(shell);
        const Area area = areaOf(shell);
        EXPECT_EQ(placement.origin, (DPOS{area.x, area.y})) << "moved: " << moved;
        // This window manager's border, and its title bar above the window.
        EXPECT_EQ(placement.offset, (DPOS{7, 24})) << "moved: " << moved;
    }
}
