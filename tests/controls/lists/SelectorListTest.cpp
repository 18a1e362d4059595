/*
 * Drives a VYRDlgSelectorList by program calls and by pointer and keys, and compares the selection
 * it reports with the lines that are lit on screen. A test first sets the list pointer, mostly
 * through make, since the other helpers read it. Expectations on notifications depend on order,
 * because sentBy hands over what has gathered since it was last asked. The replay test records one
 * session and runs it against lists with other contents.
 */
#include "ListsTest.h"

#include "VYRDlgPushButton.h"
#include "VYRDlgSelectorList.h"

#include <algorithm>

using namespace rig;

namespace {

using Lines = std::vector<int>;

class SelectorList : public DialogTest {
protected:
    void make(unsigned long style, const Names& texts)
    {
        list = &add<VYRDlgSelectorList>(style, "list");
        fill(*list, texts);
        settle();
    }

    // Finds the widget anew at each call, so the area follows scrolling and relayout. A line out
    // of view gives width 0, which tests use as the sign that it is hidden.
    Area line(int index) { return areaOfLine(find(dialog(), "list"), index); }

    void click(int index, const char* modifier)
    {
        user.hold(modifier);
        user.click(line(index).centre());
        user.letGo(modifier);
    }

    Lines selected()
    {
        // The vector is sized from the count first, because GetSelect writes into memory that the
        // caller provides.
        Lines lines(list->GetSelectCount());
        list->GetSelect(lines.data(), static_cast<int>(lines.size()));
        return lines;
    }

    void expectSelected(const Lines& expected)
    {
        settle();
        Lines lit;
        for (int index = 0; index < list->GetLineCount(); ++index)
            if (line(index).width > 0 && isInverted(line(index)))
                lit.push_back(index);
        EXPECT_EQ(lit, expected);
        EXPECT_EQ(selected(), expected);
    }

    VYRDlgSelectorList* list = nullptr;
};

} // namespace

TEST_F(SelectorList, KeepsItsLinesAndCountsItsSelection)
{
    make(VYRDlgMultiSelection, {"A", "B", "C"});
    const VYRUnicodeString two[] = {"X", ""};
    const int some[] = {1, 2, 2, 9};
    // Of 1, 2, 2 and 9 in a list of three lines, the second 2 and the 9 add nothing, so two lines
    // are selected. Inserting two lines at 1 then moves them to 3 and 4.
    EXPECT_EQ(list->SetSelect(some, 4), 2);
    EXPECT_EQ(list->SetLine(two, 2, 1), 1);
    expectSelected({3, 4});
    EXPECT_EQ(list->SetLine(two, 2, 4, VYRDlgReplaceLines), 4);
    // With six lines present, 7 lies beyond the end. The call still answers 7, but Z lands at
    // index 6 with no filler before it.
    EXPECT_EQ(list->SetLine("Z", 7), 7);
    EXPECT_EQ(linesOf(*list), (Names{"A", "X", "        ", "B", "X", "        ", "Z"}));

    EXPECT_EQ(list->SetSelect(two, 1), 3);
    int first[] = {-1, -1};
    // GetSelect answers the full count even when there is room for one index; the -1 left in the
    // second slot proves that it wrote no further.
    EXPECT_EQ(list->GetSelect(first, 1), 3);
    EXPECT_EQ(Lines(first, first + 2), (Lines{1, -1}));
    list->ClearLine(some, 4);
    EXPECT_EQ(linesOf(*list), (Names{"A", "B", "X", "        ", "Z"}));
    expectSelected({1, 2});
    EXPECT_EQ(sentBy(*list), Names{});
}

TEST_F(SelectorList, HighlightsByPositionAmongEqualTexts)
{
    make(VYRDlgMultiSelection, {"a", "b", "a", "b", "a"});
    const int third = 2;
    list->SetSelect(&third, 1);
    expectSelected({2});
    click(4, "Ctrl");
    expectSelected({2, 4});
    user.click(line(0).centre());
    expectSelected({0});
    click(3, "Ctrl");
    expectSelected({0, 3});
    user.click(line(1).centre());
    click(3, "Shift");
    expectSelected({1, 2, 3});

    // Drops the notifications of the clicks above, so that the next check sees those of Ctrl+a
    // alone.
    sentBy(*list);
    user.key("Ctrl+a");
    expectSelected({0, 1, 2, 3, 4});
    EXPECT_EQ(sentBy(*list), Names{"ListSelect"});
    click(2, "Ctrl");
    expectSelected({0, 1, 3, 4});
    EXPECT_EQ(sentBy(*list), (Names{"ListSingleClick", "ListSelect"}));
}

TEST_F(SelectorList, ScrollsToTheSelectionAndActivates)
{
    make(0, numbered(200));
    EXPECT_GT(line(9).width, 0);
    EXPECT_EQ(line(10).width, 0);
    const int pair[] = {150, 151};
    // Without VYRDlgMultiSelection a request for two lines selects none of them.
    EXPECT_EQ(list->SetSelect(pair, 2, 1), 0);
    list->SetSelect(pair, 1);
    expectSelected({150});
    DRECT rect;
    EXPECT_EQ(list->GetItemRect(150, rect), 1);
    EXPECT_EQ(list->GetItemRect(200, rect), 0);

    user.doubleClick(line(150).centre());
    // Ctrl+a adds nothing to the four notifications of the double click, since this list holds one
    // selected line.
    user.key("Ctrl+a");
    EXPECT_EQ(sentBy(*list), (Names{"ListSingleClick", "ListSelect", "ListSingleClick", "ListActivate"}));
    list->ClearLine(199);
    expectSelected({150});

    list->SetFirstLine(195);
    settle();
    // After the deletion 199 lines remain and ten fit, so the request for 195 stops at 199 - 10 =
    // 189.
    EXPECT_EQ(list->GetFirstLine(), 189);
}

TEST_F(SelectorList, ScrollsAsItWasToldBeforeItAppeared)
{
    list = &add<VYRDlgSelectorList>(0, "list");
    fill(*list, numbered(50));
    // One line of 60 characters makes the contents wider than the view; without it there would be
    // nothing to scroll sideways.
    list->SetLine(std::string(60, 'w'));
    list->SetFirstLine(20);
    list->SetFirstColumn(10);
    settle();
    EXPECT_EQ(list->GetFirstLine(), 20);
    EXPECT_GT(line(20).width, 0);
    EXPECT_EQ(Picture(line(21)).count(black), 0);
}

TEST_F(SelectorList, NamesTheLineThatIsDraggedOrAskedForAMenu)
{
    make(0, numbered(5));
    EXPECT_EQ(list->GetContextualLine(), -1);
    const Point start = line(1).at(10, line(1).height - 3);
    user.press(start);
    user.moveTo(start.movedBy(0, 9));
    EXPECT_EQ(sentBy(*list), Names{"ListSingleClick"});
    // Nine pixels of movement are still a click, the tenth starts the drag. Moving on afterwards
    // sends no second DragButton.
    user.moveTo(start.movedBy(0, 10));
    EXPECT_EQ(sentBy(*list), Names{"DragButton"});
    EXPECT_EQ(list->GetContextualLine(), 1);
    user.glideTo(start.movedBy(60, 10));
    EXPECT_EQ(sentBy(*list), Names{});
    user.release();

    user.click(line(3).centre(), 3);
    EXPECT_EQ(list->GetContextualLine(), 3);
    // Five lines fill about half of the list, so this point lies below them and belongs to no
    // line.
    user.click(areaOf(*list).at(20, areaOf(*list).height - 15), 3);
    EXPECT_EQ(list->GetContextualLine(), -1);
}

TEST_F(SelectorList, ADraggedLineIsDroppedAndTheListWorksOn)
{
    auto& target = add<VYRDlgPushButton>();
    make(VYRDlgMultiSelection, numbered(5));
    application().SetDragAvailability(1);
    on(*list, list->GetDragButtonNotification(), [&] { application().StartDrag(nullptr, DROPEFFECT_MOVE); });
    on(target, target.GetDragOverNotification(), [&] { application().SetDropEffect(DROPEFFECT_MOVE); });
    // The second round shows that the first drag left the list able to select and drag again. Its
    // press also replaces the earlier selection, so the count stays 1.
    for (const int dragged : {3, 1}) {
        user.press(line(dragged).at(5, 5));
        user.glideTo(line(dragged).at(25, 5));
        user.glideTo(target);
        user.release();
        EXPECT_EQ(std::ranges::count(sentBy(target), "Drop"), 1);
        EXPECT_EQ(list->GetContextualLine(), dragged);
        EXPECT_EQ(list->GetSelectCount(), 1);
        EXPECT_TRUE(list->IsSelect(dragged));
    }
}

TEST_F(SelectorList, ReplaysByText)
{
    capture([&] {
        make(VYRDlgMultiSelection, {"a", "b", "c", ""});
        user.doubleClick(line(1).centre());
        user.drag(line(1).at(5, 5), line(1).at(18, 5));
        click(2, "Ctrl");
        click(3, "Ctrl");
    });
    // Captures by value, as the returned function runs after the call that made it has ended.
    const auto build = [&](const Names& texts) { return [=, this] { make(VYRDlgMultiSelection, texts); }; };
    EXPECT_SUCCEEDS(replay(build({"c", "x", "", "b"}), [&] {
        EXPECT_EQ(sentBy(*list),
                  (Names{"ListSelect", "ListActivate", "DragButton", "ListSelect", "ListSelect", "ListSelect"}));
        EXPECT_EQ(list->GetContextualLine(), 3);
        expectSelected({0, 2, 3});
    }));

    // Line b is found, but the recorded step for c has no match, and the replay must stop with an
    // error that names the text.
    const Outcome missing = replay(build({"b"}), [] {});
    EXPECT_TRUE(printed(missing, "The line selected in the recording step:c:\n"));
    EXPECT_TRUE(printed(missing, "I am a SelectorList, my name is list\n"));
    EXPECT_TRUE(printed(missing, "RECORD ERROR RC = 10"));
}

TEST_F(SelectorList, ShowsItsVisibleWidthBesideTheScrollBar)
{
    Names texts = numbered(30);
    // The vertical bar takes width from the list. If the width were not measured beside it, this
    // widest line would bring up a horizontal bar, which in turn would cost a row.
    texts[0] = std::string(10, 'M');
    make(0, texts);
    const Widget scrolled = XtParent(find(dialog(), "list"));
    Widget horizontal = nullptr;
    XtVaGetValues(scrolled, XmNhorizontalScrollBar, &horizontal, nullptr);
    EXPECT_FALSE(horizontal && isShown(horizontal));
    EXPECT_GT(line(9).width, 0);
    EXPECT_EQ(line(10).width, 0);
}
