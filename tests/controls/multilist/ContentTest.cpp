/*
 * Checks what a VYRDlgMultiList holds and what it shows through inserting, sorting, scrolling,
 * resizing, reordering and synchronising. Two numberings run side by side: a line number belongs
 * to the data and survives sorting, while a row counts from the top of the view. Tests therefore
 * select by line and compare highlights by row. Those on BothDisplays run once plain and once
 * windowed, and settle comes before reading the screen after changes made by program.
 */
#include "MultiListTest.h"

#include "VYRDlgCombo.h"
#include "rig/Bitmaps.h"

#include <set>

using Content = MultiListTest;

// The TEST_P cases in InteractionTest.cpp draw on this instantiation too, as they have none of
// their own.
INSTANTIATE_TEST_SUITE_P(MultiList, BothDisplays, testing::Values(0ul, VYRDlgWindowedDisplay),
                         [](const auto& info) { return info.param ? "Windowed" : "Plain"; });

TEST_F(Content, InsertsReplacesPadsAndDeletes)
{
    auto& list = showTable(3, VYRDlgMultiSelection);
    const int two = 2;
    list.SetSelect(&two, 1);
    // Inserting in column 0 pushes down the texts of that column only, yet the selected line moves
    // from 2 to 3 for the whole list.
    list.SetColumnItem(0, "new", 1);
    const VYRUnicodeString texts[] = {"x", "", "z"};
    EXPECT_EQ(list.SetColumnItems(2, texts, 3, 2, VYRDlgReplaceLines), 1);
    settle();
    EXPECT_EQ(shown(list, 0), (Names{"a0", "new", "a1", "a2", "        "}));
    EXPECT_EQ(shown(list, 1), (Names{"b0", "b1", "b2", "        ", "        "}));
    EXPECT_EQ(highlighted(list, 1), Lines{3});
    EXPECT_EQ(textAt(list, 2, 3), "");
    EXPECT_EQ(textAt(list, 2, -1), "z");
    EXPECT_EQ(textAt(list, 3, 0), "untouched");

    // Replacing the same cell again and again must leave its neighbours b0 and b2 in place.
    for (int turn = 0; turn < 20; ++turn)
        list.SetColumnItem(1, "turn " + std::to_string(turn), 1, VYRDlgReplaceLines);
    EXPECT_EQ(textAt(list, 1, 0) + textAt(list, 1, 1) + textAt(list, 1, 2), "b0turn 19b2");

    const int doomed[] = {1, 1, 4, 99, -1};
    list.ClearLine(doomed, 5);
    settle();
    EXPECT_EQ(shown(list, 0), (Names{"a0", "a1", "a2"}));
    EXPECT_EQ(selection(list), Lines{2});

    list.ClearLine();
    settle();
    EXPECT_EQ(shown(list, 2), Names{});
    EXPECT_EQ(list.GetSelectCount(), 0);
}

TEST_P(BothDisplays, ScrollsAllColumnsTogether)
{
    auto& list = showTable(200, GetParam());
    screenshot("table");
    EXPECT_EQ(list.GetVisibleLineCount(), 10);
    expectFirstLine(list, 0);

    user.wheel(cell(list, 1, 2), 2);
    expectFirstLine(list, 6);

    user.click(cell(list, 2, 0));
    user.key("Next");
    // A page may or may not keep one line of the page before, hence the tolerance. The exact line
    // is then taken from the list and compared with every column.
    EXPECT_NEAR(list.GetFirstLine(), 16, 1);
    expectFirstLine(list, list.GetFirstLine());
    user.key("Prior");
    expectFirstLine(list, 6);

    const Area bar = areaOf(find(list, "vsb"));
    list.SetFirstLine(0);
    // Starts just below the upper arrow, which is about as high as the bar is wide, and so takes
    // hold of the slider. At the bottom, 200 - 10 = 190 is the first line.
    user.drag(bar.at(bar.width / 2, bar.width + 3), bar.at(bar.width / 2, bar.height));
    expectFirstLine(list, 190);

    list.SetFirstLine(195);
    // Both displays stop short of 195, the plain one a line earlier than the windowed one.
    expectFirstLine(list, GetParam() ? 190 : 189);

    const int last[] = {199, 198, 197};
    list.ClearLine(last, 3);
    settle();
    // With 197 lines left, 187 is the last position that fills ten rows, so the list has to scroll
    // back by itself.
    expectFirstLine(list, 187);
}

TEST_P(BothDisplays, FollowsTheSizeOfItsWindow)
{
    auto& list = addTable(50, GetParam());
    list.SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints::AttachedToAllSides);
    // Without a resizable row and column the list would keep its size when the window changes.
    dialog().SetGridRowResizable(0, 1);
    dialog().SetGridColumnResizable(0, 1);
    settle();
    list.SetFirstLine(38);
    const int rowHeight = cell(list, 0, 1).y - cell(list, 0, 0).y;
    const auto resizeBy = [&](int dx, int dy) {
        const Area window = areaOf(shellOf(list));
        XResizeWindow(observer(), XtWindow(shellOf(list)), window.width + dx, window.height + dy);
        settle();
    };

    resizeBy(60, 5 * rowHeight);
    EXPECT_EQ(list.GetVisibleLineCount(), 15);
    // Fifteen rows fit now. Staying at 38 would leave three of them empty, so the list falls back
    // to 50 - 15 = 35.
    expectFirstLine(list, 35);

    resizeBy(-120, 0);
    screenshot("narrow");
    EXPECT_EQ(list.GetVisibleLineCount(), 14);
    expectFirstLine(list, 35);
    const Area clip = areaOf(XtParent(find(list, "mainForm")));
    EXPECT_EQ(areaOf(find(list, "mainForm")).height, clip.height);
    EXPECT_EQ(clip.width, areaOf(find(list, "mainSwindow")).width - 4);
}

TEST_P(BothDisplays, SortsByTheClickedHeader)
{
    auto& list = addTable(4, VYRDlgAutoSort | GetParam());
    replaceColumn(list, 1, {"10", "100", "", "9"});
    list.SetColumnSortMethod(1, VYRDlgLstSortByNumber);
    const int nine = 3;
    list.SetSelect(&nine, 1);
    settle();
    const auto firstFour = [&] {
        Names texts = shown(list, 0);
        texts.resize(4);
        return texts;
    };

    user.click(part(list, "header", 1));
    EXPECT_EQ(firstFour(), (Names{"a2", "a3", "a0", "a1"}));
    EXPECT_EQ(highlighted(list, 2), Lines{1});
    user.click(part(list, "header", 1));
    EXPECT_EQ(firstFour(), (Names{"a1", "a0", "a3", "a2"}));
    EXPECT_EQ(highlighted(list, 0), Lines{2});
    EXPECT_EQ(told(list), (Names{"ListColumnActivate", "ListColumnActivate"}));
    EXPECT_EQ(list.GetSelectedColumn(), 1);

    // Equal texts keep the order, and a line that comes later still shows.
    replaceColumn(list, 1, {"7", "7", "7", "7", "7"});
    list.SetColumnItem(0, "late");
    settle();
    EXPECT_EQ(firstFour(), (Names{"a1", "a0", "a3", "a2"}));
    EXPECT_EQ(shown(list, 0).at(4), "late");
}

TEST_F(Content, WindowedListHoldsThreePagesAndSortsOnlyOnChange)
{
    // Static because the comparison is passed as a lambda without captures, which can reach no
    // local variable.
    static int comparisons;
    auto& list = addTable(100'000, VYRDlgWindowedDisplay);
    settle();
    const Area bar = areaOf(find(list, "vsb"));
    user.drag(bar.at(bar.width / 2, bar.width + 2), bar.at(bar.width / 2, bar.height));
    expectFirstLine(list, 99'990);
    EXPECT_EQ(shown(list, 2).back(), "c99999");
    // Out of 100,000 lines the widget gets three pages of ten and one more, so its size does not
    // grow with the table.
    EXPECT_EQ(x11::get<int>(part(list, "list", 1), XmNitemCount), 31);

    auto& sorted = addTable(30, VYRDlgWindowedDisplay);
    sorted.SetColumnSortMethod(0, VYRDlgLstSortByFunction, [](VYRUnicodeString a, VYRUnicodeString b) {
        ++comparisons;
        // Puts longer texts first: a10 to a29 come before a0 to a9 and keep their order among
        // themselves. Three lines down, the top row is a13.
        return b.GetLengthInChar() - a.GetLengthInChar();
    });
    sorted.SortColumn(0);
    settle();
    // Set back once the sort has been done, so that what is counted afterwards can come from
    // scrolling alone.
    comparisons = 0;
    user.wheel(cell(sorted, 0, 0), 1);
    EXPECT_EQ(shown(sorted, 0).front(), "a13");
    EXPECT_EQ(comparisons, 0);
}

TEST_F(Content, AClientFunctionThatAnswersAtRandomStillGivesEveryLineOnce)
{
    static unsigned seed = 1;
    auto& list = addTable(2000);
    list.SetColumnSortMethod(0, VYRDlgLstSortByFunction, [](VYRUnicodeString, VYRUnicodeString) {
        // A fixed seed makes the answers the same in each run. The first seed becomes 1103527590,
        // whose upper half is 16838; the remainder by 3 is 2, less 1 gives 1. Such answers
        // contradict each other, so the sort must not rely on a consistent order to stay within
        // its bounds.
        seed = seed * 1103515245 + 12345;
        return static_cast<int>(seed >> 16) % 3 - 1;
    });
    for (int turn = 0; turn < 5; ++turn)
        list.SortColumn(0);
    settle();

    const Widget body = part(list, "list", 0);
    const auto* items = x11::get<XmStringTable>(body, XmNitems);
    // A set drops repeats, so 2000 entries mean that no line was lost or replaced by a copy of
    // another.
    std::set<std::string> texts;
    for (int item = 0; item < x11::get<int>(body, XmNitemCount); ++item)
        texts.insert(x11::textOf(items[item]));
    EXPECT_EQ(texts.size(), 2000u);
}

TEST_P(BothDisplays, SynchronisedListFollowsUntilItsPartnerGoes)
{
    auto& leader = addTable(30, VYRDlgAutoSort | GetParam());
    auto& follower = addTable(30);
    // Each list is told of the other, because scrolling is expected to carry over in both
    // directions.
    leader.Synchronize(&follower);
    follower.Synchronize(&leader);
    settle();

    user.click(part(leader, "header", 1));
    user.click(part(leader, "header", 1));
    user.wheel(cell(leader, 0, 0), 1);
    // Texts in falling order run b9, b8, b7, b6, b5 and so on, so three lines down the top line is
    // number 6.
    EXPECT_EQ(shown(leader, 0).front(), "a6");
    EXPECT_EQ(shown(follower, 0), shown(leader, 0));
    user.wheel(cell(follower, 0, 0), 1);
    EXPECT_EQ(leader.GetFirstLine(), 6);

    delete &leader;
    settle();
    // The follower still had the leader as partner when that was deleted; it must drop it and
    // scroll on alone, from 6 to 9.
    user.wheel(cell(follower, 0, 0), 1);
    EXPECT_EQ(follower.GetFirstLine(), 9);
}

TEST_F(Content, APartnerThatIsFilledLaterTakesTheSortedOrder)
{
    auto& follower = addTable(0);
    auto& leader = addTable(3);
    leader.Synchronize(&follower);
    leader.SortColumn(1);
    leader.SortColumn(1);
    // The sort happened while the follower was empty, so the order has to be kept and applied to
    // lines that arrive later.
    replaceColumn(follower, 0, {"x", "y", "z"});
    settle();
    EXPECT_EQ(shown(leader, 1), (Names{"b2", "b1", "b0"}));
    EXPECT_EQ(shown(follower, 0), (Names{"z", "y", "x"}));
}

TEST_F(Content, AComboCellShowsItsTextAndOutlivesTheCombo)
{
    auto& list = showTable(3);
    auto& combo = show<VYRDlgCombo>(VYRDlgComboDropDown);
    list.SetColumnItem(1, "steel", &combo, 1, VYRDlgReplaceLines);
    // A null combo is refused and the cell keeps b2.
    list.SetColumnItem(1, "refused", static_cast<VYRDlgCombo*>(nullptr), 2, VYRDlgReplaceLines);
    settle();
    // The cell must show its own copy of the text from here on, and still take clicks.
    delete &combo;
    settle();
    EXPECT_EQ(textOf(find(list, "lab_1")) + textOf(find(list, "lab_2")), "steelb2");
    user.click(find(list, "lab_1"));
    EXPECT_EQ(selection(list), Lines{1});
    EXPECT_EQ(highlighted(list, 0), Lines{1});
}

TEST_F(Content, ColumnsStaySideBySideWithTheirTitles)
{
    auto& list = addTable(3);
    list.SetColumnItem(3, "d0");
    list.SetColumnPixelWidth(3, 300);
    list.SetVisibleColumnCount(4);
    const int one = 1;
    list.SetSelect(&one, 1);
    // Walks from the left edge: a column ends where its separator starts, and the next visible
    // column starts where that separator ends. A gap, an overlap or a wrong order breaks the
    // chain.
    const auto expectFromLeft = [&](const Lines& widgets) {
        settle();
        int x = areaOf(find(list, "mainForm")).x;
        for (const int number : widgets) {
            EXPECT_EQ(areaOf(part(list, "forms", number)).x, x) << number;
            EXPECT_EQ(areaOf(part(list, "sep", number)).x, areaOf(part(list, "forms", number)).right());
            x = areaOf(part(list, "sep", number)).right();
        }
    };
    expectFromLeft({0, 1, 2, 3});
    EXPECT_EQ(list.GetColumnTextWidth(0), 9);
    EXPECT_EQ(areaOf(part(list, "forms", 3)).width, 300);

    list.SetColumnVisibility(1, VYRDlgHide);
    expectFromLeft({0, 2, 3});
    EXPECT_FALSE(isShown(part(list, "forms", 1)));
    list.SetColumnVisibility(1, VYRDlgShow);
    expectFromLeft({0, 1, 2, 3});

    const int repeats[] = {1, 1, 0}, rotation[] = {1, 2, 0};
    // Neither call is a permutation: the first names column 1 twice, the second gives 1 and 2 for
    // two columns. Both must leave the order alone.
    list.ReorderColumns(repeats, 3);
    list.ReorderColumns(rotation, 2);
    expectFromLeft({0, 1, 2, 3});
    // The array says where each column goes: 0 to place 1, 1 to place 2, 2 to place 0. Column 3 is
    // not mentioned and stays.
    list.ReorderColumns(rotation, 3);
    list.SetColumnTextWidth(3, 4);
    list.SetColumnItem(4, "fifth");
    expectFromLeft({2, 0, 1, 3, 4});
    screenshot("five-columns");
    VYRUnicodeString title;
    list.GetColumnTitle(0, title);
    // Calls count columns by their present place, so column 0 is now Gamma, while the widgets keep
    // the number they were created with.
    EXPECT_EQ(title.str() + textAt(list, 0, 0) + textOf(part(list, "header", 2)), "Gammac0Gamma");
    EXPECT_EQ(shown(list, 4).front(), "fifth");
    // A column added after the selection was made has to show it as well.
    EXPECT_EQ(highlighted(list, 4), Lines{1});

    list.SetTitlesVisibility(VYRDlgHide);
    settle();
    EXPECT_EQ(areaOf(part(list, "header", 4)).height, 1);
}

TEST_F(Content, IconColumnKeepsStepWithTextColumns)
{
    installIcon("red", 0xFF0000);
    installIcon("large", 0xFF0000, 20);
    for (const char* name : {"parts", "DesSupMultiList"}) {
        auto& list = showTable(50, VYRDlgMultiSelection, name);
        for (int line = 0; line < 50; ++line)
            list.SetColumnItem(0, "i" + std::to_string(line), line == 7 ? "large" : "red", line, VYRDlgReplaceLines);
        settle();
        user.wheel(find(list, "lab_1"), 2);
        EXPECT_EQ(x11::get<Cardinal>(part(list, "bboard", 0), XmNnumChildren), 19u);
        EXPECT_EQ(Picture(part(list, "bboard", 0)).count(0xFF0000), 9 * 144);
        EXPECT_EQ(textOf(find(list, "lab_15")), "i15");
        EXPECT_NEAR(areaOf(find(list, "lab_15")).centre().y, cell(list, 1, 9).y, 1);

        user.click(find(list, "ico_8"));
        clickWith("Shift", find(list, "lab_10"));
        screenshot(name);
        EXPECT_EQ(selection(list), (Lines{8, 9, 10}));
        EXPECT_EQ(highlighted(list, 1), (Lines{2, 3, 4}));
        // In this column the highlight is made by swapping the colours of the label, so the
        // background of a selected one equals the foreground of another.
        EXPECT_EQ(x11::get<Pixel>(find(list, "lab_9"), XmNbackground),
                  x11::get<Pixel>(find(list, "lab_11"), XmNforeground));
        told(list);
        user.doubleClick(find(list, "lab_12"));
        EXPECT_EQ(told(list), (Names{"ListSelect", "ListActivate"}));
        // A further click on the one selected line takes the selection away.
        user.click(find(list, "lab_12"));
        EXPECT_EQ(selection(list), Lines{});

        const Area bar = areaOf(find(list, "vsb"));
        user.drag(bar.at(bar.width / 2, bar.width + 30), bar.at(bar.width / 2, bar.height));
        EXPECT_NE(find(list, "lab_49"), nullptr);
    }
}

TEST_F(Content, ListThatWasShownEmptyMeasuresItsColumnsLater)
{
    auto& list = show<VYRDlgMultiList>();
    // Taken before there is a column, to have a width that owes nothing to any text.
    const int emptyWidth = list.GetColumnPixelWidth(0);
    list.SetColumnItem(0, "a text that needs far more than ten characters");
    list.SetColumnItem(1, "b");
    settle();
    // Columns filled after the list appeared must still be measured by their contents.
    EXPECT_GT(areaOf(part(list, "forms", 0)).width, 2 * emptyWidth);

    auto& icons = add<VYRDlgMultiList>();
    icons.SetVisibleLineCount(1);
    icons.SetColumnItem(0, "only", "none", -1, VYRDlgInsertLines);
    settle();
    EXPECT_EQ(icons.GetVisibleLineCount(), 1);
    user.click(find(icons, "lab_0"));
    EXPECT_EQ(selection(icons), Lines{0});
}
