// Cascade, tile, and the rows of minimised children.

#include "document/l_VYRDlgClientMDI.h"

#include "VYRDlgDocument.h"
#include "document/l_VYRDlgDocument.h"
#include "x11/Geometry.h"

// Hands out cascade places one after another and starts again at the corner once the offset would
// pass the extent. Since the offset is at most the extent and each size is shortened by that same
// extent, a cascaded child stays inside a work area larger than the extent. A tiny area still
// yields a size of 1.
DRECT l_VYRDlgClientMDI::getSizeAndPosition()
{
    const int extent = mdi::cascadeExtent(workSize.height);
    const int offset = nextOffset > extent ? 0 : nextOffset;
    nextOffset = offset + mdi::cascadeStep;
    return {offset, offset, std::max(workSize.width - extent, 1), std::max(workSize.height - extent, 1)};
}

/// The frame of a deleted dialog stays in the list until the idle step.
std::vector<l_VYRDlgClientMDI::Child> l_VYRDlgClientMDI::livingChildren() const
{
    std::vector<Child> living = children;
    std::erase_if(living, [](const Child& child) { return !child->dialog(); });
    return living;
}

void l_VYRDlgClientMDI::MDICascade(int how)
{
    const l_VYRDialog::KeepAlive acrossCallbacks(*document);
    const bool leavesMinimized = how & VYRDlgMDISkipMinimized;
    // Reversed so that the child at the front of the list is raised last and ends on top. Each
    // loop takes a new copy, because restoring can change the list in between.
    const auto rearFirst = [this] {
        std::vector<Child> living = livingChildren();
        std::ranges::reverse(living);
        return living;
    };
    restoreFrame();

    // Restoring raises a child, so it has to be over before the places are given out.
    for (const Child& child : rearFirst())
        if (child->minimized && !leavesMinimized)
            sendMessage(child, Message::Restore);
    document->applyPendingRestores();

    nextOffset = 0;
    for (const Child& child : rearFirst()) {
        if (child->minimized && leavesMinimized)
            continue;
        child->restored = getSizeAndPosition();
        x11::raise(child->frame);
        configureWindow(*child);
    }
}

void l_VYRDlgClientMDI::MDITile(int how)
{
    const l_VYRDialog::KeepAlive acrossCallbacks(*document);
    restoreFrame();

    std::vector<Child> tiled = livingChildren();
    BSize area = workSize;
    if ((how & VYRDlgMDISkipMinimized) && std::erase_if(tiled, [](const Child& child) { return child->minimized; }))
        area.height -= titleHeight;

    auto next = tiled.begin();
    for (const DRECT& place : mdi::tiles(static_cast<int>(tiled.size()), area, how & VYRDlgMDITileInColumns)) {
        ChildMDI& child = **next++;
        child.restored = place;
        // The tile is already stored in restored, so the restore finds the new place instead of
        // the old one.
        if (child.minimized)
            MDIRestore(child.dialog());
        configureWindow(child);
    }
}

void l_VYRDlgClientMDI::iconArrange()
{
    // Fills rows from the bottom left upwards. With a work area 500 wide and icons 200 wide, two
    // fit at 0 and 200; a third would end at 600, so it starts a row one title height higher.
    BPoint corner{0, workSize.height - titleHeight};
    for (const Child& child : livingChildren()) {
        if (!child->minimized)
            continue;
        child->iconCorner = corner;
        configureWindow(*child);
        corner.x += minimizedWidth();
        if (corner.x + minimizedWidth() > workSize.width)
            corner = {0, corner.y - titleHeight};
    }
}
