/*
 * Builds dialogs and frames, fills them with blocks of fixed size and reads back where the X
 * server put them. A test makes an owner with newDialog or newFrame, adds children with block, and
 * calls open before it asks for places, because only shown children are listed. Tests resize a
 * dialog through its window and a frame through grow.
 */
#pragma once

#include <gmock/gmock.h>

#include "rig/DialogTest.h"

#include "VYRDlgFrame.h"
#include "VYRDlgMotif.h"
#include "core/Envelope.h"

#include <vector>

/// Lays out blocks of known sizes, so that expectations do not depend on a font.
class Blocks : public rig::DialogTest {
protected:
    using Area = rig::Area;
    using Place = VYRDlgGridConstraints;
    static constexpr unsigned topLeft = Place::AttachedToLeft | Place::AttachedToTop;
    static constexpr unsigned fill = Place::AttachedToAllSides;

    VYRDlgDialog& newDialog(unsigned long style = 0)
    {
        return *new VYRDlgDialog(&application(), "Blocks", style | VYRDlgNoButtons);
    }

    /// Unlike a dialog, it has no minimum size and nothing but the test resizes it.
    VYRDlgFrame& newFrame(unsigned long style = 0)
    {
        VYRDlgDialog& dialog = newDialog();
        // Height comes before width here: the dialog is 800 wide and 600 high.
        dialog.SetRectDimensions(50, 50, 600, 800);
        return *new VYRDlgFrame(&dialog, "Owner", style | VYRDlgFrameHideFrame);
    }

    static VYRDialog* block(VYRDialog& father, int width, int height, const char* name = "Block")
    {
        auto* made = new VYRDlgMotif(&father, name);
        // The parameters of block are width then height, but SetRectDimensions takes height first,
        // so they are swapped on the way.
        made->SetRectDimensions(1, 1, height, width);
        return made;
    }

    static VYRDialog* block(VYRDialog& father, int width, int height, Place place, const char* name = "Block")
    {
        VYRDialog* made = block(father, width, height, name);
        made->SetGridConstraints(place);
        return made;
    }

    static void open(VYRDialog& object)
    {
        // Shows the window around the object, so a frame can be passed as well as a dialog.
        object.GetFatherWindow()->SetVisibility(VYRDlgShow);
        rig::settle();
    }

    static void grow(VYRDialog& object, int dx, int dy)
    {
        DRECT rect;
        object.GetRectDimensions(&rect);
        object.SetRectDimensions(rect.x, rect.y, rect.height + dy, rect.width + dx);
        rig::settle();
    }

    /// Where the server has it, in the coordinates of its father.
    static Area placeOf(VYRDialog* object)
    {
        const Area area = rig::areaOf(object);
        const Area parent = rig::areaOf(XtParent(rig::Thing(object).widget));
        return {area.x - parent.x, area.y - parent.y, area.width, area.height};
    }

    // The order is that of the child numbers, not of the positions, and hidden children are left
    // out. A child that moves to another cell keeps its index.
    static std::vector<Area> placesIn(VYRDialog& father)
    {
        std::vector<Area> places;
        for (int number = 0; number < father.GetChildCount(); ++number)
            if (VYRDialog* child = father.GetChildFromChildNumber(number); rig::isShown(child))
                places.push_back(placeOf(child));
        return places;
    }

    static void expectNoOverlap(VYRDialog& father)
    {
        const std::vector<Area> places = placesIn(father);
        // The inner loop stops before the outer index, so each pair is compared once and no block
        // with itself.
        for (std::size_t one = 0; one < places.size(); ++one)
            for (std::size_t other = 0; other < one; ++other)
                EXPECT_FALSE(places[one].overlaps(places[other])) << places[one] << " and " << places[other];
    }
};
