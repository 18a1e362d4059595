/*
 * Drives a tab container through clicks, keys and program calls, and checks which page is in
 * front, where it lies and which notifications were sent. The fixture builds a window with one
 * container; a test then acts, asks sentBy() what was sent since it last asked, and lets
 * expectInFront() settle the display and examine the pages. Reading sentBy() also empties it, so a
 * bare call discards what a test does not want to count.
 */
#include "layout/Blocks.h"

#include "VYRDlgCombo.h"
#include "VYRDlgEditor.h"
#include "VYRDlgTabContainer.h"
#include "VYRDlgTabPage.h"
#include "rig/Bitmaps.h"

using rig::areaOf;
using rig::isShown;
using rig::Names;
using rig::settle;
using testing::HasSubstr;

namespace {

const Names selected{"TabSelect"};
constexpr rig::Colour red = 0xFF0000;

class Tabs : public Blocks {
protected:
    // Leaves the window closed, so that a test can still change pages or choose one before the
    // first layout. A second call points window and tabs at a new pair, and the helpers below then
    // look only there.
    void make(const Names& names)
    {
        window = &newDialog();
        tabs = new VYRDlgTabContainer(window, "Tabs");
        window->Attach4Sides(tabs);
        for (const std::string& name : names)
            addPage(name);
    }
    void openWith(const Names& names)
    {
        make(names);
        // Opening selects a page and sends TabSelect, which is dropped here so that tests count
        // only what they cause.
        open(*tabs);
        sentBy(*tabs);
    }
    /// A page with an editor, above a block that takes all its growth.
    VYRDlgTabPage& addPage(const std::string& name)
    {
        // The order of creation matters: fieldOf() takes child 0 for the editor, and
        // expectInFront() takes child 1 for the block.
        auto& made = *new VYRDlgTabPage(tabs, name, VYRDlgGridLayout);
        (new VYRDlgEditor(&made, "Field"))->SetGridConstraints(0, 0, 1, 1, topLeft);
        block(made, 300, 100, {1, 0, 1, 1, fill});
        made.SetGridColumnResizable(0, 1);
        made.SetGridRowResizable(1, 1);
        return made;
    }

    VYRDlgTabPage& page(int index) { return *tabs->GetPagePtr(index); }
    static VYRDlgEditor& fieldOf(VYRDlgTabPage& page)
    {
        return *static_cast<VYRDlgEditor*>(page.GetChildFromChildNumber(0));
    }
    Widget tab(const std::string& label) { return rig::findLabelled(tabs, label); }
    Widget part(const std::string& name) { return rig::find(tabs, name); }
    // Compares the last row of pixels in the tab with the row just below it. An open tab runs into
    // its page without a line between them, so both have the same colour. The tab must be visible
    // on the screen for this.
    bool isOpen(const std::string& label)
    {
        const Area area = areaOf(tab(label));
        return rig::colourAt(area.at(8, area.height - 1)) == rig::colourAt(area.at(8, area.height));
    }

    /// That page alone is on the screen, fills the frame, and has its tab open.
    void expectInFront(const std::string& name)
    {
        settle();
        Names shown;
        for (int index = 0; index < tabs->GetPageCount(); ++index)
            if (isShown(page(index)))
                shown.push_back(letterOf(&page(index))->name.str());
        // A failure leaves only this helper; the calling test goes on.
        ASSERT_EQ(shown, Names{name});

        const Area room = areaOf(part("_clientAreaWidget"));
        VYRDlgTabPage* front = tabs->GetSelectedPagePtr();
        EXPECT_EQ(areaOf(front), room);
        // The page keeps a margin of 1, so the block ends one pixel before the frame's room does.
        EXPECT_EQ(areaOf(front->GetChildFromChildNumber(1)).right(), room.right() - 1);
        EXPECT_EQ(areaOf(front->GetChildFromChildNumber(1)).bottom(), room.bottom() - 1);
        EXPECT_TRUE(isOpen(name));
    }

    VYRDlgDialog* window = nullptr;
    VYRDlgTabContainer* tabs = nullptr;
};

TEST_F(Tabs, ClickSelectsNotifiesAndFocusesTheFirstField)
{
    make({"One", "Two", "Three"});
    open(*tabs);
    EXPECT_EQ(sentBy(*tabs), selected);
    expectInFront("One");

    user.click(tab("Two"));
    EXPECT_EQ(sentBy(*tabs), selected);
    expectInFront("Two");
    EXPECT_FALSE(isOpen("One"));
    user.type("abc");
    EXPECT_EQ(rig::textOf(fieldOf(page(1))), "abc");

    // The tab is open already: no notification, but the click takes the focus away from the field.
    user.click(tab("Two"));
    EXPECT_EQ(sentBy(*tabs), Names{});
    EXPECT_EQ(window->GetFocus(), nullptr);

    user.resizeWindow(tabs, 80, 60);
    expectInFront("Two");
    tabs->SetSelectedPage(&page(2), 0);
    // Index 3 is past the last of three pages, so the page chosen just before stays in front.
    // Neither call sends TabSelect.
    tabs->SetSelectedPage(3, 1);
    expectInFront("Three");
    EXPECT_EQ(sentBy(*tabs), Names{});
}

TEST_F(Tabs, APageChosenByTheProgramTakesTheKeysAndTheDropDownOfTheOneItHidesCloses)
{
    make({"One", "Two"});
    auto& grade = *new VYRDlgCombo(&page(0), "grade", VYRDlgComboDropDown);
    grade.SetGridConstraints(2, 0, 1, 1, topLeft);
    grade.SetLine("S235");
    grade.SetLine("S355");
    // Chosen before the window opens, so the keys must go to the field of this page from the
    // start.
    tabs->SetSelectedPage(1, 0);
    open(*tabs);
    expectInFront("Two");
    EXPECT_EQ(window->GetFocus(), &fieldOf(page(1)));
    user.activate(*window);
    user.type("abc");
    EXPECT_EQ(rig::textOf(fieldOf(page(1))), "abc");

    user.click(tab("One"));
    user.click(rig::find(*window, "gradeDn"));
    ASSERT_TRUE(isShown(rig::find(*window, "gradeShell")));
    // Drops what opening the list has sent, so that only its closing is counted below.
    sentBy(grade);
    tabs->SetSelectedPage(1, 1);
    expectInFront("Two");
    EXPECT_FALSE(isShown(rig::find(*window, "gradeShell")));
    EXPECT_EQ(sentBy(grade), Names{"ComboCloseUp"});
}

TEST_F(Tabs, TakesTheSizeOfItsLargestPagesAndAgainAfterRemoveAllPages)
{
    VYRDlgFrame& frame = newFrame();
    tabs = new VYRDlgTabContainer(&frame, "Tabs");
    block(frame, 500, 500);
    // With a margin of 1 all round, the pages need 200 by 50 and 80 by 120. The container takes
    // the larger of each, 200 by 120, and adds 18 to the width and the row of tabs plus 16 to the
    // height.
    block(*new VYRDlgTabPage(tabs, "Wide"), 198, 48);
    block(*new VYRDlgTabPage(tabs, "High"), 78, 118);
    open(frame);
    const int row = areaOf(tab("Wide")).height;
    EXPECT_EQ(placeOf(tabs), (Area{1, 1, 200 + 18, 120 + row + 16}));
    EXPECT_EQ(placeOf(&page(0)), (Area{0, 0, 200, 120}));

    sentBy(*tabs);
    tabs->RemoveAllPages();
    // Emptied in this way, the container has no selection and sends nothing.
    EXPECT_EQ(tabs->GetSelectedPage(), -1);
    EXPECT_EQ(sentBy(*tabs), Names{});
    block(*new VYRDlgTabPage(tabs, "New"), 148, 58);
    settle();
    EXPECT_FALSE(tab("Wide"));
    EXPECT_EQ(placeOf(tabs), (Area{1, 1, 150 + 18, 60 + row + 16}));
    EXPECT_TRUE(isShown(page(0)));
}

TEST_F(Tabs, RefilledContainerKeepsThePlaceThatItsFatherStretchesItTo)
{
    openWith({"One", "Two"});
    user.resizeWindow(tabs, 80, 60);
    const Area place = areaOf(tabs);
    tabs->RemoveAllPages();
    addPage("New");
    expectInFront("New");
    EXPECT_EQ(areaOf(tabs), place);
}

TEST_F(Tabs, ArrowsScrollToTheLastOfManyPages)
{
    Names names;
    for (int number = 1; number <= 15; ++number)
        names.push_back("Case" + std::to_string(number));
    openWith(names);
    EXPECT_FALSE(XtIsManaged(rig::Thing(page(10)).widget));
    EXPECT_FALSE(XtIsSensitive(part("left")));

    const Area view = areaOf(part("_clippingWindow"));
    // The limit on clicks makes an arrow that never turns insensitive fail the test instead of
    // hanging it.
    for (int clicks = 0; clicks < 15 && XtIsSensitive(part("right")); ++clicks)
        user.click(part("right"));
    EXPECT_FALSE(XtIsSensitive(part("right")));
    EXPECT_EQ(areaOf(tab("Case15")).right(), view.right());
    user.click(tab("Case15"));
    expectInFront("Case15");
    rig::screenshot("tabs-scrolled");

    user.click(part("left"));
    EXPECT_FALSE(view.contains(areaOf(tab("Case15"))));
    // Selecting a page must also scroll its tab into view, here back to the very start of the row.
    tabs->SetSelectedPage(0, 0);
    expectInFront("Case1");
    EXPECT_FALSE(XtIsSensitive(part("left")));
}

// Each activation from the keyboard starts a short timer in the arrow, to draw it released, which must not outlive it.
TEST_F(Tabs, AnArrowActivatedTwiceFromTheKeyboardLeavesNoTimerBehind)
{
    Names names;
    for (int number = 1; number <= 15; ++number)
        names.push_back("Case" + std::to_string(number));
    openWith(names);
    const Widget right = part("right");
    // The click scrolls once and gives the arrow the focus, without which the keys below would not
    // reach it.
    user.click(right);
    ASSERT_EQ(XmGetFocusWidget(right), right);
    const Area view = areaOf(part("_clippingWindow"));
    user.key("space");
    user.key("space");
    EXPECT_FALSE(view.contains(areaOf(tab("Case3"))));

    delete window;
    // Handles events for a while, so that a timer left behind would fire within this test.
    user.pause(std::chrono::milliseconds(300));
}

TEST_F(Tabs, PagesComeAndGoWhileShown)
{
    openWith({"One", "Two"});
    addPage("Three");
    expectInFront("One");
    user.click(tab("Three"));
    expectInFront("Three");

    std::vector<VYRDlgTabPage*> seen;
    on(*tabs, tabs->GetTabSelectNotification(), [&] { seen.push_back(tabs->GetSelectedPagePtr()); });
    page(1).RequestDelayedDestruction();
    expectInFront("Three");
    // Three stays in front but moves from index 2 to 1, and that counts as one change of
    // selection.
    EXPECT_EQ(seen, std::vector{&page(1)});
    EXPECT_FALSE(tab("Two"));
    EXPECT_EQ(areaOf(tab("Three")).x, areaOf(tab("One")).right());
    user.click(tab("One"));
    expectInFront("One");

    sentBy(*tabs);
    delete &page(1);
    EXPECT_EQ(sentBy(*tabs), Names{});
    // This was the last page. Unlike RemoveAllPages(), which ends at -1 in silence, deleting it
    // sends TabSelect and leaves the index at 0. A page added later takes that index and comes to
    // the front without a notification.
    delete &page(0);
    settle();
    EXPECT_EQ(sentBy(*tabs), selected);
    EXPECT_EQ(tabs->GetSelectedPage(), 0);
    EXPECT_EQ(letterOf(tabs)->GetFirstEditable(), nullptr);
    addPage("Four");
    expectInFront("Four");
    EXPECT_EQ(sentBy(*tabs), Names{});
}

TEST_F(Tabs, CallbackMayDeleteThePageOrTheContainer)
{
    openWith({"One", "Two", "Three"});
    VYRDialog* doomed = &page(1);
    // The exchange clears the pointer before the deletion, so a notification sent by the deletion
    // itself, or later, deletes nothing.
    on(*tabs, tabs->GetTabSelectNotification(), [&] { delete std::exchange(doomed, nullptr); });
    user.click(tab("Two"));
    // Three has moved up to the index of the deleted page.
    expectInFront("Three");
    doomed = tabs;
    user.click(tab("One"));
    EXPECT_FALSE(rig::find(window, "form"));
}

TEST_F(Tabs, TabCarriesItsPagesLookAndHelpThroughAReordering)
{
    rig::installIcon("Red", red);
    make({"One", "Two", "Three"});
    VYRDlgTabPage& two = page(1);
    two.SetIconName("Red");
    two.SetShortHelp("About two");
    open(*tabs);
    EXPECT_EQ(rig::Picture(tab("Two")).count(red), 12 * 12);
    two.SetTitle("Second");
    two.SetSensitivity(VYRDlgDisable);
    sentBy(*tabs);

    // The first array names page 1 twice and page 2 not at all, so it must change nothing. The
    // second puts Two first, Three next and One last, which moves the selected page from index 0
    // to 2.
    const int twice[]{1, 1, 0}, order[]{1, 2, 0};
    tabs->SwitchPages(twice, 3);
    tabs->SwitchPages(order, 3);
    expectInFront("One");
    EXPECT_EQ(tabs->GetSelectedPage(), 2);
    EXPECT_EQ(areaOf(tab("Second")).x, areaOf(part("_clippingWindow")).x);
    // An insensitive tab draws its icon without the pure red.
    EXPECT_EQ(rig::Picture(tabs).count(red), 0);
    user.click(tab("Second"));
    EXPECT_EQ(sentBy(*tabs), Names{});

    two.SetSensitivity(VYRDlgEnable);
    // Goes to another tab first, so that the pointer really enters Second and starts its help.
    user.moveTo(tab("Three"));
    user.moveTo(tab("Second"));
    EXPECT_EQ(rig::Picture(tab("Second")).count(red), 12 * 12);
    EXPECT_TRUE(rig::eventually([] { return rig::find(l_VYRDialog::GetApplicationWidget(), "HelpShell"); }));
}

TEST_F(Tabs, PageMovesToAnotherContainerAndOutOfIt)
{
    openWith({"One", "Two"});
    // Kept because openWith() replaces tabs.
    VYRDlgTabContainer* former = tabs;
    VYRDlgTabPage& moved = page(0);
    openWith({"Other"});

    ASSERT_EQ(moved.Reparent(tabs), 1);
    expectInFront("Other");
    // The page that left was in front, so its old container has to select the next one and say so.
    EXPECT_EQ(sentBy(*former), selected);
    EXPECT_FALSE(rig::findLabelled(former, "One"));
    EXPECT_TRUE(isShown(former->GetPagePtr(0)));
    user.click(tab("One"));
    expectInFront("One");
    user.type("moved");
    EXPECT_EQ(rig::textOf(fieldOf(moved)), "moved");

    VYRDlgFrame& frame = newFrame();
    open(frame);
    // This is Other, hidden behind One. In a plain frame it must become visible again.
    VYRDlgTabPage& behind = page(0);
    ASSERT_EQ(behind.Reparent(&frame), 1);
    delete &moved;
    settle();
    EXPECT_TRUE(isShown(behind));
    EXPECT_EQ(tabs->GetPageCount(), 0);
    EXPECT_EQ(former->GetPageCount(), 1);
}

TEST_F(Tabs, HitTestFindsTheFrontPageAndSelectsByTab)
{
    openWith({"One", "Two"});
    // The list runs from the outside in, so its last entry is the innermost object. Asking at a
    // tab also selects the page, as the check after it shows.
    const auto innermostAt = [this](rig::Spot spot) {
        l_VYRDlgList chain;
        letterOf(window)->FindDlgUnderCursor({spot.x, spot.y}, chain);
        return chain.of<l_VYRDialog>()[chain.count - 1]->GetAPIObject();
    };
    EXPECT_EQ(innermostAt(fieldOf(page(0))), &fieldOf(page(0)));
    EXPECT_EQ(innermostAt(tab("Two")), &page(1));
    expectInFront("Two");
    EXPECT_EQ(innermostAt(fieldOf(page(1))), &fieldOf(page(1)));
}

TEST_F(Tabs, ReplaysByPageName)
{
    capture([this] {
        openWith({"One", "Two", "Three"});
        user.click(tab("Three"));
        user.click(tab("Two"));
    });
    // The pages come in another order, with Two at index 3 instead of 1, so a replay by index
    // would end on the wrong page.
    EXPECT_SUCCEEDS(replay([this] { openWith({"Three", "One", "Four", "Two"}); }, [this] { expectInFront("Two"); }));

    // There is no page Three here, so the replay must fail at the first click and report that
    // step.
    const rig::Outcome failed = replay(
        [this] {
            openWith({"One", "Two"});
        },
        [this] { EXPECT_EQ(tabs->GetSelectedPage(), -1); });
    EXPECT_THAT(failed.output, HasSubstr("recording step:Three:"));
    EXPECT_THAT(failed.output, HasSubstr("My path : Tabs->Blocks\n"));
    EXPECT_THAT(failed.output, HasSubstr("RECORD ERROR RC = 10"));
}

} // namespace
