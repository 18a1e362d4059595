#include "layout/Blocks.h"

#include "VYRDlgContainer.h"
#include "VYRDlgPushButton.h"
#include "x11/Resources.h"

namespace {

class Container : public Blocks {
protected:
    /// A viewport of 200 by 200 that follows its dialog.
    void makeView()
    {
        window = &newDialog();
        view = new VYRDlgContainer(window, "View");
        view->SetRectDimensions(1, 1, 200, 200);
        window->Attach4Sides(view);
    }

    VYRDlgFrame& makeContent(unsigned long style)
    {
        makeView();
        auto* content = new VYRDlgFrame(view, "Content", style);
        content->SetDefaultOrientation(Orientation::Vertical);
        return *content;
    }

    Widget verticalBar() const { return rig::find(view, "ViewVS"); }
    Widget horizontalBar() const { return rig::find(view, "ViewHS"); }
    Area viewport() const { return rig::areaOf(rig::find(view, "ViewBb")); }
    static int valueOf(Widget bar) { return x11::get<int>(bar, XmNvalue); }

    /// A point on the vertical bar, counted from its top or, when negative, from its bottom.
    rig::Point onBar(int offset) const
    {
        const Area bar = rig::areaOf(verticalBar());
        return {bar.centre().x, offset >= 0 ? bar.y + offset : bar.bottom() + offset};
    }

    static constexpr int arrow = 7;
    static constexpr int troughEnd = 19;
    VYRDlgDialog* window = nullptr;
    VYRDlgContainer* view = nullptr;
};

TEST_F(Container, DraggingTheThumbReachesTheLastButton)
{
    VYRDlgFrame& content = makeContent(VYRDlgFrameHideFrame);
    std::vector<VYRDlgPushButton*> buttons;
    for (int count = 0; count < 100; ++count)
        buttons.push_back(new VYRDlgPushButton(&content, "Button" + std::to_string(count)));
    open(content);
    EXPECT_FALSE(rig::isShown(horizontalBar()));
    EXPECT_FALSE(rig::isShown(buttons.back()));

    user.drag(onBar(troughEnd), onBar(-1));
    rig::screenshot("container");
    EXPECT_FALSE(rig::isShown(buttons.front()));
    EXPECT_EQ(rig::areaOf(buttons.back()).bottom(), viewport().bottom());
    user.click(buttons.back());
    EXPECT_EQ(sentBy(*buttons.back()), rig::Names{"PushBActivate"});
}

TEST_F(Container, ArrowsAndTroughStepAndStopAtTheEnds)
{
    VYRDlgFrame& content = makeContent(VYRDlgFrameNoMargin);
    VYRDialog* tall = block(content, 100, 500);
    open(content);
    ASSERT_EQ(viewport().height, 200);

    const std::pair<int, int> clicks[] = {{arrow, 0},    {-arrow, 20}, {-troughEnd, 220}, {-troughEnd, 300},
                                          {-arrow, 300}, {arrow, 280}, {troughEnd, 80},   {troughEnd, 0}};
    for (const auto& [where, scrolled] : clicks) {
        user.click(onBar(where));
        EXPECT_EQ(placeOf(tall).y, -scrolled);
        EXPECT_EQ(valueOf(verticalBar()), scrolled);
    }

    content.SetRectPosition(5, -1000);
    rig::settle();
    EXPECT_EQ(placeOf(tall), (Area{0, -300, 100, 500}));
    EXPECT_EQ(valueOf(verticalBar()), 300);
}

TEST_F(Container, BorderedFrameMovesWholeAndReturnsWhenThereIsRoom)
{
    VYRDlgFrame& content = makeContent(0);
    VYRDialog* child = block(content, 300, 300);
    open(content);
    const Area closed = rig::areaOf(view);
    EXPECT_EQ(closed.width, 200);
    EXPECT_TRUE(closed.contains(rig::areaOf(verticalBar())) && closed.contains(rig::areaOf(horizontalBar())));

    user.click(onBar(-troughEnd));
    EXPECT_EQ(rig::areaOf(content).bottom(), viewport().bottom());
    EXPECT_LT(placeOf(&content).y, 0);
    EXPECT_EQ(placeOf(child).y, 1);

    user.resizeWindow(window, 0, 50);
    EXPECT_EQ(rig::areaOf(content).bottom(), viewport().bottom());
    user.resizeWindow(window, 200, 150);
    EXPECT_FALSE(rig::isShown(verticalBar()) || rig::isShown(horizontalBar()));
    EXPECT_EQ(placeOf(&content), (Area{0, 0, 400, 400}));
}

TEST_F(Container, WhatTheVerticalBarCoversCanBeScrolledTo)
{
    VYRDialog* tall = block(makeContent(VYRDlgFrameNoMargin), 195, 500);
    open(*view);
    ASSERT_TRUE(rig::isShown(horizontalBar()));
    user.drag(horizontalBar(), rig::areaOf(view).at(199, 192));
    EXPECT_EQ(rig::areaOf(tall).right(), viewport().right());

    user.resizeWindow(window, 30, 0);
    EXPECT_FALSE(rig::isShown(horizontalBar()));
    EXPECT_TRUE(rig::areaOf(tall).right() <= viewport().right() && placeOf(tall).x == 0);
}

TEST_F(Container, RangeFollowsAGridThatGrowsBeyondSixteenBits)
{
    VYRDlgFrame& content = makeContent(VYRDlgGridLayout | VYRDlgFrameNoMargin);
    block(content, 100, 50, {0, 0, 1, 1, topLeft});
    open(content);
    EXPECT_FALSE(rig::isShown(verticalBar()));

    block(content, 100, 20000, {1, 0, 1, 1, topLeft});
    block(content, 100, 20000, {2, 0, 1, 1, topLeft});
    VYRDialog* last = block(content, 100, 50, {3, 0, 1, 1, topLeft});
    rig::settle();
    EXPECT_FALSE(rig::isShown(last));
    user.drag(onBar(troughEnd), onBar(-1));
    EXPECT_EQ(placeOf(last), (Area{0, 150, 100, 50}));

    delete content.GetChildFromChildNumber(1);
    delete content.GetChildFromChildNumber(1);
    rig::settle();
    EXPECT_FALSE(rig::isShown(verticalBar()));
    EXPECT_EQ(placeOf(last).y, 50);
}

TEST_F(Container, ControlScrollsAndMayBeDeleted)
{
    makeView();
    new VYRDlgPushButton(view, "Hidden", VYRDlgHide);
    auto* content = new VYRDlgPushButton(view, "Content");
    open(*view);
    content->SetRectDimensions(1, 1, 600, 100);
    rig::settle();
    user.click(onBar(-troughEnd));
    EXPECT_EQ(placeOf(content).y, -200);

    delete content;
    rig::settle();
    EXPECT_FALSE(rig::isShown(verticalBar()));
}

TEST_F(Container, NoCallbackOfItsContentRunsWhileItsFatherLaysItOut)
{
    VYRDialog* child = block(makeContent(VYRDlgFrameHideFrame), 300, 300);
    VYRDialog* neighbour = block(*window, 50, 50);
    window->Attach4Sides(neighbour);
    open(*view);

    on(*child, child->GetResizeNotification(), [this] { delete std::exchange(view, nullptr); });
    on(*window, window->GetResizeNotification(), [&] {
        if (view)
            letterOf(child)->SetRectDimensions(1, 1, 310, 310, 1, 0);
    });
    user.resizeWindow(window, 40, 40);
    EXPECT_EQ(view, nullptr);
    EXPECT_TRUE(rig::isShown(neighbour));
}

TEST_F(Container, SizeIsTheDefaultOrFollowsTheFirstChild)
{
    VYRDlgDialog& owner = newDialog();
    auto* plain = new VYRDlgContainer(&owner, "Plain");
    auto* fitted = new VYRDlgContainer(&owner, "Fitted");
    block(*new VYRDlgFrame(fitted, "Content", VYRDlgFrameNoMargin), 150, 60);
    plain->SetRectDimensions(-1, 1, 50, 50);
    plain->SetRectDimensions(1, 1, 0, 50);
    fitted->SetRectDimensions(1, 1, -1, -1);
    open(owner);
    EXPECT_EQ(placeOf(plain), (Area{1, 1, 120, 120}));
    EXPECT_EQ(placeOf(fitted), (Area{121, 1, 154, 64}));
}

} // namespace
