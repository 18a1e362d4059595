/*
 * Builds tool bars on the test document and turns them into the screen points where the simulated
 * user presses. The constructor installs the red, green and blue icons, and toolBar fills a bar
 * through iconButton. The points are worked out at each call, so ask again once a bar has moved.
 */
#pragma once

#include "document/DocumentTest.h"

#include "VYRDlgFrame.h"
#include "VYRDlgToolBar.h"
#include "rig/Bitmaps.h"

/// A document with tool bars of icon buttons.
class ToolBarTest : public DocumentTest {
protected:
    static constexpr rig::Colour red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;

    ToolBarTest()
    {
        for (const auto& [name, colour] : {std::pair{"red", red}, {"green", green}, {"blue", blue}})
            rig::installIcon(name, colour, 20);
    }

    template <class Button = VYRDlgPushButton>
    Button& iconButton(VYRDialog& father, const char* icon = "red")
    {
        // Named by the count of children so far, button0, button1 and so on, which keeps siblings
        // made here apart.
        auto& button = *new Button(&father, "button" + std::to_string(father.GetChildCount()));
        button.SetIconName(icon);
        return button;
    }

    VYRDlgToolBar& toolBar(const char* name, unsigned long style = 0, int buttons = 3)
    {
        auto& bar = *new VYRDlgToolBar(&document(), name, style);
        // Each pass adds one child. With 0 buttons the bar stays empty, ready for boxIn.
        while (bar.GetChildCount() < buttons)
            iconButton(bar);
        return bar;
    }

    static VYRDlgFrame& boxIn(VYRDlgToolBar& bar, const char* contents)
    {
        auto& box = *new VYRDlgFrame(&bar, "box", VYRDlgGridLayout);
        (new VYRDlgPushButton(&box, contents))->SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints().justification);
        return box;
    }

    static VYRDialog& childOf(VYRDialog& father, int number) { return *father.GetChildFromChildNumber(number); }
    static rig::Point handleOf(VYRDialog& bar) { return rig::areaOf(bar).at(8, 8); }
    static rig::Area windowOf(VYRDialog& bar) { return rig::areaOf(rig::shellOf(bar)); }
    static rig::Point captionOf(VYRDialog& bar) { return windowOf(bar).at(12, 12); }
    // Measured from the right edge, as the width differs between windows.
    static rig::Point closeBoxOf(VYRDialog& bar) { return windowOf(bar).at(windowOf(bar).width - 14, 14); }
    rig::Area workArea() { return rig::areaOf(rig::find(document(), "docWa")); }

    void expectClickable(VYRDialog& button)
    {
        // The list must match whole: one activation and nothing else.
        user.click(button);
        EXPECT_EQ(sentBy(button), rig::Names{"PushBActivate"}) << button.GetName().CastToCharPtr();
    }
};
