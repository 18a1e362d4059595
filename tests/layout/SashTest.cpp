/*
 * Drags the sash between two panes and checks their sizes, once side by side and once stacked.
 * PanesLetter builds the panes and enables the sash on the line between them, and Panes is the
 * envelope that a test creates. The orientation has to be set before the panes are opened, because
 * Build reads it to choose the sash's tab. The helpers of Sash turn a distance along the axis into
 * a point or an area, so one test body serves both directions.
 */
#include "layout/Blocks.h"

#include "VYRDlgContainer.h"
#include "core/l_VYRDlgBox.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "layout/l_VYRDlgTab.h"
#include "x11/Resources.h"

#include <Xm/DrawingA.h>

using testing::ElementsAre;

namespace {

/// The least that makes a sash work: two panes, each on four lines.
class PanesLetter : public l_VYRDlgBox {
public:
    using l_VYRDlgBox::l_VYRDlgBox;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::Splitter || l_VYRDlgBox::IsAKindOf(code); }

    void Build() override
    {
        if (beginBuild()) {
            adoptWidget(x11::create(xmDrawingAreaWidgetClass, father->GetBaseWidget(0), name, XmNmarginWidth, 0,
                                    XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE));
            forEachChild([this](l_VYRDialog& pane) {
                pane.Build();
                Attach4Sides(&pane);
            });
            // The sash lies across the axis of the panes: panes side by side are parted by an
            // upright line, hence the other orientation.
            layoutManager->GetTab(1, layout::axisOf(GetDefaultOrientation()).other().orientation)->setSashEnabled();
            layoutManager->Layout();
            // Takes the box's own size from the finished layout, so this must follow Layout.
            layoutManager->getSize(rect.width, rect.height);
            markDirty(Dirty::Size);
        }
        update(0);
    }

    void ReLayout() override { layoutManager->updateSize(rect.width, rect.height, 1); }
};

class Panes : public VYRDlgBox {
public:
    explicit Panes(VYRDialog* father) : VYRDlgBox(father, "Panes", 0)
    {
        makeLetter<PanesLetter>(this, father, "Panes", 0);
    }
};

class Sash : public Blocks, public testing::WithParamInterface<Orientation> {
protected:
    bool sideBySide() const { return GetParam() == Orientation::Horizontal; }
    rig::Point moved(rig::Point point, int by) const
    {
        return sideBySide() ? point.movedBy(by, 0) : point.movedBy(0, by);
    }
    Area pane(int start, int size) const
    {
        return sideBySide() ? Area{start, 1, size, 200} : Area{1, start, 200, size};
    }
};

TEST_P(Sash, DragResizesThePanesAtTheReleaseAndStopsAtTheirMinimum)
{
    Panes& panes = *new Panes(&newDialog());
    letterOf(&panes)->SetDefaultOrientation(GetParam());
    VYRDialog* first = block(panes, 200, 200);
    // A container is at least 30 by 30.
    auto* second = new VYRDlgContainer(&panes, "Second");
    second->SetRectDimensions(1, 1, 200, 200);
    open(panes);
    EXPECT_THAT(placesIn(panes), ElementsAre(pane(1, 200), pane(208, 200)));
    // Raises the sash above the panes.
    letterOf(first)->getSecondTab(layout::axisOf(GetParam()).other().orientation)->putSashOnTop();
    rig::settle();
    Widget sash = rig::find(panes, "sash");

    const rig::Point grip = rig::areaOf(sash).centre();
    // Lies 60 along the axis and 50 to the side of the grip, so it meets the band drawn during a
    // drag but not the sash itself.
    const rig::Point onBand = moved(grip, 60).movedBy(sideBySide() ? 0 : 50, sideBySide() ? 50 : 0);
    const rig::Colour background = rig::colourAt(onBand);
    user.press(grip);
    user.glideTo(moved(grip, 30));
    // With the pointer at 30 the band covers this point. Once the pointer has gone on to 60, the
    // old colour must be back.
    EXPECT_NE(rig::colourAt(moved(onBand, -30)), background);
    user.glideTo(moved(grip, 60));
    EXPECT_EQ(rig::colourAt(moved(onBand, -30)), background);
    EXPECT_THAT(placesIn(panes), ElementsAre(pane(1, 200), pane(208, 200)));
    user.release();
    // The 60 pass from one pane to the other, and the gap of 7 stays: 1 + 260 + 7 = 268.
    EXPECT_THAT(placesIn(panes), ElementsAre(pane(1, 260), pane(268, 140)));
    EXPECT_EQ(rig::areaOf(sash).centre(), moved(grip, 60));

    // Distances count from the first grip, not from where the sash is now. 180 would leave the
    // second pane 20, but it stops at 40, its minimum of 30 and a margin, so the first gets 360.
    user.drag(sash, moved(grip, 180));
    EXPECT_THAT(placesIn(panes), ElementsAre(pane(1, 360), pane(368, 40)));
    user.drag(sash, moved(grip, -100));
    EXPECT_THAT(placesIn(panes), ElementsAre(pane(1, 100), pane(108, 300)));

    delete &panes;
    rig::settle();
}

INSTANTIATE_TEST_SUITE_P(, Sash, testing::Values(Orientation::Horizontal, Orientation::Vertical));

} // namespace
