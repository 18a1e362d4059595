/*
 * Drives the child frames of a document window with pointer and keys, then compares frame areas,
 * pixels, window titles and recorded requests. A frame only asks for a change; the application has
 * to carry it out, so tests that need the effect call answerRequests first. Reading the requests
 * of a child also empties them, which is why a later check sees only what came since. Direct calls
 * on the window are mostly followed by settle before the layout is read. The sector and tile
 * arithmetic is tested without a window.
 */
#include "MDITest.h"

#include "VYRDlgDocumentProtected.h"
#include "VYRDlgLabel.h"
#include "VYRDlgProgress.h"
#include "VYRDlgServices.h"
#include "VYREventSubscriber.h"
#include "document/MDIGeometry.h"
#include "help/l_VYRDlgAccelerator.h"
#include "rig/Bitmaps.h"

#include <X11/keysym.h>

namespace {

using MDI = MDITest;
constexpr Colour activeTitle = 0x000050, inactiveTitle = 0x6C6C6C;

TEST_F(MDI, AClickInsideARearChildActivatesIt)
{
    auto &rear = open("rear"), &middle = open("middle"), &front = open("front");
    const Area work = workArea();
    // Children cascade in steps of 25 pixels, so the third sits at 2 x 25 = 50. The size does not
    // depend on the position: each frame is 175 pixels smaller than the work area in both
    // directions.
    EXPECT_EQ(frameArea(rear), (Area{work.x, work.y, work.width - 175, work.height - 175}));
    EXPECT_EQ(frameArea(front), (Area{work.x + 50, work.y + 50, work.width - 175, work.height - 175}));
    EXPECT_EQ(colourAt(titleOf(front)), activeTitle);
    screenshot("three-children");

    user.click(areaOf(viewOf(rear)).at(8, 100));
    EXPECT_EQ(window->MDIGetActive(), &rear);
    EXPECT_EQ(requestsOf(rear), Names{"MDIActivate"});
    EXPECT_EQ(sentBy(viewOf(rear)), activated);
    EXPECT_EQ(colourAt(titleOf(rear)), activeTitle);
    // The frame border takes the title colour too, so a point 3 pixels inside the right edge tells
    // that the front child is no longer active.
    EXPECT_EQ(colourAt({frameArea(front).right() - 3, frameArea(front).bottom() - 10}), inactiveTitle);
    // The place where the front title was now has the colour of the rear child's view, which shows
    // that the rear child was raised over it and not merely recoloured.
    EXPECT_EQ(colourAt(titleOf(front)), colourAt(areaOf(viewOf(rear)).at(8, 100)));

    // A second click in the child that is already active must not ask for activation again.
    user.click(viewOf(rear));
    EXPECT_EQ(requestsOf(rear), Names{});
    // Next leads from rear to front, and two steps back pass rear again and reach middle. Next
    // therefore does not mean the child opened afterwards, which would be middle.
    window->MDINext();
    EXPECT_EQ(window->MDIGetActive(), &front);
    window->MDIPrevious();
    window->MDIPrevious();
    EXPECT_EQ(window->MDIGetActive(), &middle);
}

// Nobody answers the requests here, so the frame has to be exactly where it was at the end,
// whatever was clicked.
TEST_F(MDI, ButtonsAndDoubleClicksOnlyAsk)
{
    auto& child = open("child");
    const Area before = frameArea(child);
    for (const char* button : {"minrest", "maxrest", "close"})
        user.click(part(child, button));
    user.doubleClick(titleOf(child));
    EXPECT_EQ(requestsOf(child), (Names{"MDIMinimize", "MDIMaximize", "MDIClose", "MDIMaximize"}));
    user.doubleClick(part(child, "close"));
    // Only the kind of request matters for a double click on the close button; how many arrive is
    // left open.
    EXPECT_THAT(requestsOf(child), testing::Each("MDIClose"));
    EXPECT_EQ(frameArea(child), before);
}

TEST_F(MDI, MaximisesMinimisesAndRestoresOnTheApplicationsAnswer)
{
    installIcon("Part", 0x00FF00);
    auto& child = newChild("Child");
    child.SetIconName("Part");
    // The height comes before the width in this call: 200, 300 gives a frame 300 wide and 200
    // high, placed relative to the work area.
    child.SetRectDimensions(40, 30, 200, 300);
    answerRequests(open(child));
    const Area normal{workArea().x + 40, workArea().y + 30, 300, 200};
    EXPECT_EQ(frameArea(child), normal);
    EXPECT_EQ(Picture(part(child, "menu")).at(0, 0), activeTitle);

    user.click(part(child, "maxrest"));
    const Widget menuButton = find(window, "MDILocalMenuBt");
    EXPECT_EQ(areaOf(child), workArea());
    EXPECT_EQ(shellTitle(), "Doc - Child");
    EXPECT_GT(Picture(menuButton).count(0x00FF00), 100);
    // In the menu bar the icon must not bring the title colour along as its background, although
    // it stands on that colour in the frame.
    EXPECT_EQ(Picture(menuButton).count(activeTitle), 0);
    EXPECT_LT(areaOf(menuButton).x, areaOf(findLabelled(window, "File")).x);
    screenshot("maximised");

    // Titles, contents and window size all change while the child is maximised. The maximised
    // child has to follow them, yet the later restore must still give the 300 x 200 from before.
    window->SetTitle("Model");
    child.SetTitle("Part");
    (new VYRDlgLabel(&child, "note"))->SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints().justification);
    user.resizeWindow(window, 40, 30);
    EXPECT_EQ(areaOf(child), workArea());
    EXPECT_EQ(shellTitle(), "Model - Part");
    user.click(part(child, "maxrest"));
    EXPECT_EQ(std::pair(frameArea(child).width, frameArea(child).height), std::pair(300, 200));

    const Area restored = frameArea(child);
    user.doubleClick(titleOf(child));
    user.click(part(child, "minrest"));
    // A minimised frame is a bare title, 160 pixels wide, at the bottom left of the work area.
    EXPECT_EQ(frameArea(child), (Area{workArea().x, workArea().bottom() - titleHeight, 160, titleHeight}));
    EXPECT_EQ(shellTitle(), "Model");
    EXPECT_FALSE(isShown(menuButton));
    user.drag(titleOf(child), titleOf(child).movedBy(200, -100));
    EXPECT_EQ(frameArea(child).x, workArea().x + 200);
    // The child was maximised before it was minimised, but a double click on the small title leads
    // back to the normal place, which the drag of the small frame has not altered either.
    user.doubleClick(titleOf(child));
    EXPECT_EQ(frameArea(child), restored);
    EXPECT_TRUE(isShown(viewOf(child)));
}

TEST_F(MDI, OnlyTheActiveChildIsMaximised)
{
    auto &first = open("first"), &second = open("second");
    const Area firstPlace = frameArea(first), secondPlace = frameArea(second);
    // The maximised state moves with the activation: activating the first child maximises it and
    // gives the second its normal size back.
    window->MDIMaximize(&second);
    window->MDIActivate(&first);
    settle();
    EXPECT_EQ(areaOf(first), workArea());
    EXPECT_EQ(frameArea(second).width, secondPlace.width);
    EXPECT_EQ(shellTitle(), "Doc - first");

    // The second child already has its normal size, but restoring it must also end the maximised
    // state of the first, so both are compared.
    window->MDIRestore(&second);
    settle();
    EXPECT_EQ(std::pair(frameArea(first), frameArea(second)), std::pair(firstPlace, secondPlace));

    auto& third = newChild("third");
    // The child is maximised before it is shown, so the state has to be kept until its frame
    // appears.
    window->MDIMaximize(&third);
    EXPECT_EQ(areaOf(open(third)), workArea());
    for (VYRDlgDialog* child : {&third, &second, &first})
        delete child;
    settle();
    EXPECT_EQ(shellTitle(), "Doc");
    EXPECT_EQ(window->MDIGetActive(), nullptr);
}

TEST_F(MDI, DragsMoveAndResizeDownToTheMinimum)
{
    auto& child = open("child");
    const Area before = frameArea(child);
    user.moveTo(titleOf(child));
    const std::string arrow = ShownCursor().pixels;
    // Taken before the drag, to prove later that moving the outline away again leaves no stray
    // pixels.
    const Picture untouched(workArea());

    user.press(titleOf(child));
    user.glideTo(titleOf(child).movedBy(60, 40));
    // During the drag only the picture changes; the frame itself moves on release. Going back to
    // the start before releasing therefore moves nothing.
    EXPECT_NE(Picture(workArea()), untouched);
    EXPECT_EQ(frameArea(child), before);
    user.glideTo(titleOf(child));
    user.release();
    EXPECT_EQ(Picture(workArea()), untouched);

    user.drag(titleOf(child), titleOf(child).movedBy(60, 40));
    EXPECT_EQ(frameArea(child), (Area{before.x + 60, before.y + 40, before.width, before.height}));
    const Point corner = frameArea(child).at(before.width - 2, before.height - 2);
    user.moveTo(corner);
    EXPECT_NE(ShownCursor().pixels, arrow);
    // The frame now starts at before.x + 60, so a target of before.x + 10 lies left of its own
    // left edge. The width stops at the minimum of 101 while the height still follows the pointer
    // and loses exactly 100.
    user.drag(corner, Point{before.x + 10, corner.y - 100});
    EXPECT_EQ(frameArea(child), (Area{before.x + 60, before.y + 40, 101, before.height - 100}));
    EXPECT_TRUE(areaOf(child).contains(areaOf(viewOf(child))));
    EXPECT_GT(areaOf(viewOf(child)).width, 80);
    // The frame ends at before.x + 60 + 101 = before.x + 161, so from 200 on there must be plain
    // background without remains of the outline.
    EXPECT_EQ(Picture(Area{before.x + 200, before.y, 600, 590}).distinctColours(), 1);
    EXPECT_EQ(requestsOf(child), Names{});

    DRECT known;
    child.GetRectDimensions(&known);
    // The child reports its place relative to the work area, so the 60 and 40 of the drag appear
    // without the offset of the work area.
    EXPECT_EQ(known, (DRECT{60, 40, 101, before.height - 100}));
}

TEST_F(MDI, CascadeAndTileBringMinimisedChildrenBackUnlessToldNotTo)
{
    const std::vector children{&open("a"), &open("b"), &open("c")};
    for (VYRDlgDialog* child : children)
        answerRequests(*child);
    const auto minimiseTwo = [&] {
        window->MDIMinimize(children[2]);
        window->MDIMinimize(children[1]);
    };
    minimiseTwo();
    window->MDITile(VYRDlgMDISkipMinimized);
    settle();
    const Area work = workArea();
    // The two minimised children stay out of the tiling, but the strip with their titles is kept
    // free, so the only tile is one title height short of the work area.
    EXPECT_EQ(frameArea(*children[0]), (Area{work.x, work.y, work.width, work.height - titleHeight}));
    EXPECT_FALSE(frameArea(*children[1]).overlaps(frameArea(*children[2])));
    screenshot("minimised");

    window->MDICascade(0);
    settle();
    std::set<int> offsets;
    for (VYRDlgDialog* child : children) {
        offsets.insert(frameArea(*child).y - work.y);
        EXPECT_TRUE(isShown(viewOf(*child)));
        EXPECT_EQ(colourAt(titleOf(*child)), child == window->MDIGetActive() ? activeTitle : inactiveTitle);
    }
    // The set shows that the three steps of 25 are all used, without fixing which child gets
    // which.
    EXPECT_EQ(offsets, (std::set{0, 25, 50}));

    minimiseTwo();
    window->MDITile(0);
    settle();
    // Three children make a single row of full height. Comparing each with the next, modulo 3,
    // covers the pairs 0-1, 1-2 and 2-0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frameArea(*children[i]).height, work.height);
        EXPECT_FALSE(frameArea(*children[i]).overlaps(frameArea(*children[(i + 1) % 3])));
    }

    minimiseTwo();
    window->MDIRestore(children[2]);
    window->MDIRestore(children[1]);
    settle();
    EXPECT_TRUE(isShown(viewOf(*children[2])));
    EXPECT_EQ(window->MDIGetActive(), children[1]);
}

TEST(MDIGeometry, SectorsAndTiles)
{
    using enum mdi::Sector;
    // The frame is 200 x 100 with a title of 28. Along the left edge y = 10 still belongs to the
    // corner and y = 25 no longer does. The limits are inclusive: x = 200 is still on the frame
    // and 201 outside, y = 28 is title and 29 inside.
    for (const auto& [point, sector] : {std::pair<BPoint, mdi::Sector>{{3, 10}, TopLeft},
                                        {{3, 25}, Left},
                                        {{10, 99}, BottomLeft},
                                        {{100, 3}, Top},
                                        {{200, 80}, BottomRight},
                                        {{100, 28}, Title},
                                        {{100, 29}, Inside},
                                        {{201, 50}, Outside}})
        EXPECT_EQ(mdi::sectorAt(point, {0, 0, 200, 100}, 28), sector) << point.x << "," << point.y;

    // Five tiles split into groups of two and three. As rows, the second holds three tiles 600 / 3
    // = 200 wide, so the last starts at 400. As columns, its height is 400 / 3 = 133, rounded
    // down, and it starts at 2 x 133 = 266.
    const auto rows = mdi::tiles(5, {600, 400}, false), columns = mdi::tiles(5, {600, 400}, true);
    EXPECT_EQ(rows[1], (DRECT{300, 0, 300, 200}));
    EXPECT_EQ(rows[4], (DRECT{400, 200, 200, 200}));
    EXPECT_EQ(columns[4], (DRECT{300, 266, 300, 133}));
    // With 120 tiles there are ten rows of 400 / 10 = 40 pixels. One tile more gives an empty list
    // instead of lower tiles, so callers must expect a result without entries.
    EXPECT_EQ(mdi::tiles(120, {600, 400}, false).back().height, 40);
    EXPECT_TRUE(mdi::tiles(121, {600, 400}, false).empty());
    EXPECT_EQ(mdi::cascadeExtent(111), 0);
}

TEST_F(MDI, KeysAndMenusActOnTheActiveChild)
{
    auto &first = open("first"), &second = open("second");
    answerRequests(first);
    answerRequests(second);
    user.click(viewOf(second));
    pressAfresh("Ctrl+F6");
    EXPECT_EQ(window->MDIGetActive(), &first);
    pressAfresh("Ctrl+Tab");
    EXPECT_EQ(window->MDIGetActive(), &second);

    const Widget popup = find(window, "MDIPopupMenu"), menu = find(window, "MDILocalMenu");
    // The names come out in the order of this list, not in that of the menu, so the comparisons
    // below say which entries are usable but nothing about their arrangement.
    const auto usable = [](Widget pane) {
        Names names;
        for (const char* name : {"Restore", "Move", "Size", "Minimize", "Maximize", "Close", "Next"})
            if (XtIsSensitive(find(pane, name)))
                names.push_back(name);
        return names;
    };
    user.click(part(first, "menu"));
    ASSERT_TRUE(isShown(popup));
    screenshot("popup");
    EXPECT_EQ(usable(popup), (Names{"Minimize", "Maximize", "Close", "Next"}));
    // The pause is longer than the 200 ms that Xt allows by default between the clicks of a
    // multiple click, so choosing the entry counts as a click of its own.
    user.pause(250ms);
    user.click(find(popup, "Maximize"));
    EXPECT_EQ(shellTitle(), "Doc - first");

    user.click(find(window, "MDILocalMenuBt"));
    // Restore and Maximize swap: a maximised child can only be restored, a normal one only
    // maximised.
    EXPECT_EQ(usable(menu), (Names{"Restore", "Minimize", "Close", "Next"}));
    user.click(find(menu, "Restore"));
    EXPECT_EQ(shellTitle(), "Doc");
    // Window and child are both pushed right so that the menu button comes close to x = 1280, and
    // the popup has to shift left to end there.
    user.moveWindow(window, 300, 0);
    first.SetRectPosition(850, 0);
    settle();
    user.press(part(first, "menu"));
    ASSERT_TRUE(isShown(popup));
    EXPECT_LE(areaOf(popup).right(), 1280);
    EXPECT_EQ(usable(popup), (Names{"Minimize", "Maximize", "Close", "Next"}));
    user.pause(250ms);
    user.glideTo(find(popup, "Close"));
    user.release();
    EXPECT_EQ(window->MDIGetActive(), &second);

    pressAfresh("Ctrl+F4");
    EXPECT_EQ(window->MDIGetActive(), nullptr);
    // With no child left the key has nothing to act on and only has to be survived.
    pressAfresh("Ctrl+F4");
}

TEST_F(MDI, TheDocumentAnnouncesTheActiveChild)
{
    auto &first = open("first"), &second = open("second"), &third = open("third");
    int changes = 0;
    VYREventSubscriber listener;
    // Subscribed after the three children were opened, so their own activations are not counted.
    listener.AddCallback(window, VYRDlgDocumentProtected::ActiveMDIChildWindowChanged(), [&](auto&&...) { ++changes; });
    // The call hands out a counted reference, which is released at once; the pointer is used for
    // comparison only. It is null when no child is active.
    const auto hybrid = [this] {
        VYRDlgWindow* active = VYRDlgDocumentProtected::GetHybridActiveWindow(window);
        if (active)
            active->Release();
        return active;
    };
    user.click(titleOf(first));
    EXPECT_EQ(hybrid(), &first);
    // Next and previous end at the child they started from, so no further change may be announced.
    window->MDINext();
    window->MDIPrevious();
    EXPECT_EQ(changes, 1);

    delete &first;
    settle();
    EXPECT_EQ(hybrid(), &third);
    EXPECT_EQ(colourAt(titleOf(third)), activeTitle);

    third.SetVisibility(VYRDlgHide);
    settle();
    EXPECT_FALSE(isShown(frame(third)));
    EXPECT_EQ(hybrid(), &second);
    delete &second;
    settle();
    EXPECT_EQ(hybrid(), nullptr);
    // One each for the click, the deletion of the first, the hiding of the third and the deletion
    // of the second.
    EXPECT_EQ(changes, 4);
    show(third);
    EXPECT_TRUE(isShown(viewOf(third)));
    EXPECT_EQ(window->MDIGetActive(), &third);
}

// The two lists refer to each other, and the view even lists itself. Following them without
// remembering who was visited would go round for ever; visiting each once ends at the palette,
// which becomes active.
TEST_F(MDI, DisplayPriorityVisitsEachChildOnce)
{
    auto &view = open("view"), &palette = open("palette");
    open("other");
    view.AddChildForDisplayPriority(&view);
    view.AddChildForDisplayPriority(&palette);
    palette.AddChildForDisplayPriority(&view);
    user.click(titleOf(view));
    EXPECT_EQ(window->MDIGetActive(), &palette);
    EXPECT_EQ(requestsOf(view), Names{"MDIActivate"});
}

TEST_F(MDI, CallbacksMayDeleteChildrenAndTheDocument)
{
    installIcon("Part", 0x00FF00);
    const auto openWithIcon = [this](const char* name) -> VYRDlgDialog& {
        auto& child = newChild(name);
        child.SetIconName("Part");
        return open(child);
    };
    auto& kept = openWithIcon("kept");
    // One child is opened and deleted before counting, so that whatever stays on the server after
    // first use is already in the baseline.
    delete &openWithIcon("warm");
    settle();
    const int resources = serverResourceCount(display());

    auto& clicked = openWithIcon("clicked");
    // The child must be inactive again, otherwise the click below would not activate it and its
    // callback would not run.
    window->MDIActivate(&kept);
    on(clicked, clicked.GetMDIActivateNotification(), [&] { delete &clicked; });
    // This one is deleted by its own activation while it is still being shown.
    auto& stillborn = newChild("stillborn");
    on(stillborn, stillborn.GetMDIActivateNotification(), [&] { delete &stillborn; });
    show(stillborn);
    user.click(frameArea(clicked).at(frameArea(clicked).width - 10, 200));
    EXPECT_EQ(window->MDIGetActive(), &kept);
    // Both deleted children used the same icon name, and the remaining child must still have its
    // picture.
    EXPECT_GT(Picture(part(kept, "menu")).count(0x00FF00), 100);
    EXPECT_LE(serverResourceCount(display()), resources + 2);

    openWithIcon("last");
    window->MDIMaximize(&kept);
    // Here the callback deletes the whole document from inside a click on one of its frames, with
    // another child still open.
    on(kept, kept.GetMDICloseNotification(), [this] { delete window; });
    settle();
    user.click(part(kept, "close"));
    EXPECT_EQ(VYRDlgClientMDIWidget.get(), nullptr);
    l_VYRDlgAccelerator::ActivateAccelerator(ControlMask, XK_F4);
}

// Closing the maximised child later hands the maximised size to the next one in the idle step, while the closed
// child's frame is still being destroyed. An application that updates the display from the next child's size
// notification, as a progress bar does, then finds the going frame's exposure queued.
TEST_F(MDI, AFrameThatIsGoingIsNotDrawnWhenTheNextChildUpdatesTheDisplay)
{
    auto& next = open("next");
    auto& progress = *new VYRDlgProgress(&next, "progress");
    progress.SetGridConstraints(1, 0, 1, 1, VYRDlgGridConstraints::AttachedToAllSides);
    auto& closed = open("closed");
    window->MDIMaximize(&closed);
    settle();
    // The destruction is only requested, so the next child becomes active while the closed frame
    // still exists.
    on(closed, closed.GetMDICloseNotification(), [&] { closed.RequestDelayedDestruction(); });
    int resized = 0;
    on(next, next.GetWindSizeNotification(), [&] {
        ++resized;
        progress.SetVisibility(VYRDlgHide);
    });

    user.click(part(closed, "close"));
    EXPECT_EQ(window->MDIGetActive(), &next);
    // Without this check the test would also pass if the notification, and with it the display
    // update, had never happened.
    EXPECT_GT(resized, 0);
    EXPECT_EQ(areaOf(next), workArea());
    EXPECT_FALSE(isShown(progress));
    screenshot("after-the-maximised-child-closed");
}

TEST_F(MDI, DocumentsCanFollowEachOtherAndLeaveNothingOnTheServer)
{
    const auto resourcesAfterADocument = [this] {
        open("child");
        // The pointer is cleared before the deletion, so the second round starts without a
        // document.
        delete std::exchange(window, nullptr);
        settle();
        return serverResourceCount(display());
    };
    // The first round sets the baseline, since it may leave things that are created once and kept.
    // The second must add nothing.
    const int afterTheFirst = resourcesAfterADocument();
    EXPECT_EQ(resourcesAfterADocument(), afterTheFirst);
}

TEST_F(MDI, FramesSurviveMissingIconsAndATinyWorkArea)
{
    // The catalogue path leads to an empty resource file before the child is opened, so its frame
    // has to do without icons.
    setenv("VYRMsgCatalogPath", scratchFolder().c_str(), 1);
    writeFile("Dialog2.rsc.json", "{}");
    // With a width of only 120 the cascade has no room for a frame. Windows in X cannot have a
    // size of zero, hence the floor of one pixel.
    document().SetRectDimensions(100, 100, 670, 120);
    auto& child = open("child");
    EXPECT_EQ(frameArea(child).width, 1);
    child.SetRectDimensions(0, 0, 14, 60);
    settle();
    EXPECT_EQ(areaOf(child).height, 1);
}

TEST_F(MDI, TellsTheSizeOfItsWorkAreaAsItChanges)
{
    open("child");
    const auto told = [] {
        int height = 0, width = 0;
        // The height is the first argument; the pair is turned round to match the areas.
        VYRDlgGetWorkAreaDimensions(height, width);
        return std::pair(width, height);
    };
    const Area before = workArea();
    EXPECT_EQ(told(), std::pair(before.width, before.height));
    user.resizeWindow(window, 40, 30);
    EXPECT_EQ(told(), std::pair(before.width + 40, before.height + 30));
    EXPECT_EQ(told(), std::pair(workArea().width, workArea().height));
}

TEST_F(MDI, TheBackgroundPictureCanBeSwitchedOff)
{
    const auto shows = [this] {
        installIcon("Backdrop", 0x00FF00);
        application();
        l_VYRInteractiveApplication::LookY5 = 1;
        theApplication()->SetApplicationBackground("Backdrop");
        show(document());
        return Picture(workArea()).count(0x00FF00) > 0;
    };
    // Each case gets a process of its own, because the look flag is static and would carry over,
    // and the variable has to be in the environment of the second one only.
    EXPECT_SUCCEEDS(inNewProcess([&] { EXPECT_TRUE(shows()); }));
    EXPECT_SUCCEEDS(inNewProcess([&] { EXPECT_FALSE(shows()); }, {{"ZORBLBACKGROUND", "No"}}));
}

} // namespace

// The document hides a child by unmapping its frame, and minimises it by unmapping only its contents.
TEST_F(MDI, AChildHiddenAndShownAgainInOneCallbackIsNotMinimised)
{
    auto& child = open("Child");
    // The unmapping and mapping of both rounds come before settle, so a late look at the contents
    // must not take a hidden child for a minimised one or announce anything.
    for (const unsigned long visibility : {VYRDlgHide, VYRDlgShow, VYRDlgHide, VYRDlgShow}) {
        child.SetVisibility(visibility);
        application().UpdateDisplay();
    }
    settle();
    EXPECT_TRUE(isShown(child));
    EXPECT_FALSE(child.IsMinimized());
    EXPECT_EQ(sentBy(child), Names{});
}
