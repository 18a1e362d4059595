/*
 * Works a VYRDlgMultiList as a user does, with clicks, keys, drags, menus and the cell editor, and
 * checks selection, notifications and recording. Lists are often sorted first, so that a row on
 * screen and its line number differ and a mix-up shows. Several tests delete the list inside one
 * of its own notifications, after which nothing of it may be touched. As told hands over what has
 * gathered, tests also call it just to start afresh.
 */
#include "MultiListTest.h"

#include "VYRDlgContextualMenu.h"
#include "VYRDlgPushItem.h"
#include "VYRMarshal.h"
#include "core/l_VYRDialog.h"
#include "core/l_VYRDlgStatic.h"

using Interaction = MultiListTest;

TEST_P(BothDisplays, SelectsAcrossColumnsOfASortedList)
{
    auto& list = addTable(10, VYRDlgMultiSelection | GetParam());
    list.SortColumn(0);
    list.SortColumn(0);
    settle();

    user.click(cell(list, 0, 3));
    EXPECT_EQ(sentBy(list), (Names{"ListSingleClick", "ListSelect"}));
    clickWith("Shift", cell(list, 1, 5));
    clickWith("Shift", cell(list, 2, 1));
    clickWith("Ctrl", cell(list, 2, 7));
    clickWith("Ctrl", cell(list, 1, 2));
    EXPECT_EQ(selection(list), (Lines{2, 6, 8}));
    EXPECT_EQ(list.GetSelectedColumn(), 1);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(highlighted(list, column), (Lines{1, 3, 7}));

    user.key("Ctrl+a");
    EXPECT_EQ(list.GetSelectCount(), 10);
    EXPECT_EQ(highlighted(list, 2).size(), 10u);

    told(list);
    // The pointer ends well below the last row, and the range must stop there. A drag over several
    // rows tells the program once.
    user.drag(cell(list, 0, 8), cell(list, 0, 9).movedBy(0, 80));
    EXPECT_EQ(selection(list), (Lines{0, 1}));
    EXPECT_EQ(told(list), Names{"ListSelect"});
}

TEST_P(BothDisplays, KeysMoveAndExtendTheSelection)
{
    auto& multiple = addTable(30, VYRDlgMultiSelection | GetParam());
    auto& single = showTable(30, GetParam());

    user.click(cell(multiple, 1, 8));
    for (const char* key : {"Down", "Shift+Down", "Shift+Down", "Shift+Up"})
        user.key(key);
    EXPECT_EQ(selection(multiple), (Lines{9, 10}));
    expectFirstLine(multiple, 2);
    EXPECT_EQ(highlighted(multiple, 0), (Lines{7, 8}));

    user.click(cell(single, 2, 8));
    user.key("Down");
    user.key("Down");
    EXPECT_EQ(selection(single), Lines{10});
    expectFirstLine(single, 1);
    EXPECT_EQ(highlighted(single, 0), Lines{9});
    // Round brackets are needed: they make three equal names, one for the click and one for each
    // key.
    EXPECT_EQ(told(single), Names(3, "ListSelect"));
    user.key("Shift+Down");
    EXPECT_EQ(single.GetSelectCount(), 1);

    for (const char* key : {"Ctrl+End", "Home", "Ctrl+Home"}) {
        user.key(key);
        expectFirstLine(single, single.GetFirstLine());
        // Whatever the key scrolls to, the highlighted row must be the selected line less the
        // first visible one.
        EXPECT_EQ(highlighted(single, 0), Lines{selection(single).at(0) - single.GetFirstLine()}) << key;
    }

    single.ClearLine();
    // With no lines left there is nothing to move to, and the key must be harmless.
    user.key("Down");
    EXPECT_EQ(single.GetSelectCount(), 0);
}

TEST_F(Interaction, SelectsByProgram)
{
    auto& list = showTable(6, VYRDlgMultiSelection);
    const int lines[] = {2, 5};
    list.SetSelect(lines, 1);
    EXPECT_EQ(list.SetSelect(lines, 2, 1), 2);
    EXPECT_EQ(list.SetSelect(lines, 2, 1), 2);
    // The first call selects silently, the second reports, and the third changes nothing and so
    // sends nothing.
    EXPECT_EQ(told(list), Names{"ListSelect"});

    VYRUnicodeString texts[] = {"b0", "missing"};
    EXPECT_EQ(list.SetSelect(1, texts, 2), 3);
    EXPECT_TRUE(list.IsSelect(2, "c5"));
    // Answers 3 selected lines although it has room for two texts, the first being a0 and the
    // second a2.
    EXPECT_EQ(list.GetSelect(0, texts, 2), 3);
    EXPECT_EQ(texts[1].str(), "a2");

    list.SetReadOnlyMode(1);
    // A read-only list refuses the program as well as the user, and shows no highlight.
    EXPECT_EQ(list.SetSelect(lines, 2, 1), 0);
    user.doubleClick(cell(list, 0, 1));
    user.key("Down");
    EXPECT_EQ(highlighted(list, 0), Lines{});
    EXPECT_EQ(told(list), Names{});
}

TEST_P(BothDisplays, DoubleClickActivatesAndAClickBelowTheLinesClears)
{
    auto& list = showTable(4, GetParam());
    user.doubleClick(cell(list, 1, 2));
    EXPECT_EQ(told(list), (Names{"ListSelect", "ListActivate"}));
    EXPECT_EQ(selection(list), Lines{2});

    // Sixty pixels under the last row is still inside the list but on no line. Clearing counts as
    // a change of selection and is reported.
    user.click(cell(list, 0, 3).movedBy(0, 60));
    EXPECT_EQ(highlighted(list, 2), Lines{});
    EXPECT_EQ(told(list), Names{"ListSelect"});

    // The list goes at the first click of the double click. There is nothing left to compare: the
    // test passes if the rest of the gesture does no harm.
    on(list, list.GetListSelectNotification(), [&] { delete &list; });
    user.doubleClick(cell(list, 0, 0));
}

TEST_P(BothDisplays, KnowsTheContextualCellBeforeItsMenuShows)
{
    auto& list = addTable(30, GetParam());
    new VYRDlgPushItem(new VYRDlgContextualMenu(&list, "menu"), "Remove");
    list.SortColumn(0);
    settle();
    user.wheel(cell(list, 0, 0), 1);

    user.press(cell(list, 2, 1), 3);
    EXPECT_EQ(told(list), Names{"ListContextualLine"});
    EXPECT_EQ(list.GetContextualLine(), 12);
    EXPECT_EQ(list.GetContextualColumn(), 2);
    // Pressing is enough to show the menu, and by then the notification has named the cell.
    EXPECT_TRUE(isShown(findLabelled(shellOf(list), "Remove")));
    user.release(3);
}

TEST_F(Interaction, MayBeDeletedFromItsHeaderOrMenuNotification)
{
    auto& sorted = showTable(5, VYRDlgAutoSort);
    on(sorted, sorted.GetListColumnActivateNotification(), [&] { delete &sorted; });
    user.click(part(sorted, "header", 1));
    EXPECT_EQ(find(dialog(), "mainForm"), nullptr);

    auto& withMenu = addTable(5);
    new VYRDlgPushItem(new VYRDlgContextualMenu(&withMenu, "menu"), "Remove");
    settle();
    on(withMenu, sharedNotification<VYRDlgListContextualLineNotification>(), [&] { delete &withMenu; });
    user.press(cell(withMenu, 2, 1), 3);
    // The button is let go after its list is gone, and that event must not reach freed data.
    user.release(3);
    EXPECT_EQ(find(dialog(), "mainForm"), nullptr);
}

TEST_F(Interaction, SeparatorResizesAndFitsItsColumn)
{
    auto& list = showTable(5);
    const Area before = areaOf(part(list, "forms", 1));
    const Area wholeList = areaOf(list);
    // Kept to prove that the mark drawn while dragging is wiped out to the last pixel once the
    // pointer is back where it started.
    const Picture untouched(wholeList);
    const auto separator = [&] { return areaOf(part(list, "sep", 1)).centre(); };
    const Point start = separator();

    user.press(start);
    user.glideTo(start.movedBy(-20, 0));
    EXPECT_FALSE(Picture(wholeList) == untouched);
    user.glideTo(start);
    user.release();
    EXPECT_TRUE(Picture(wholeList) == untouched);

    user.drag(start, start.movedBy(30, 0));
    EXPECT_EQ(list.GetColumnPixelWidth(1), before.width + 30);
    // The neighbour moves by the 30 pixels of the drag, and 2 more for the separator between them.
    EXPECT_EQ(areaOf(part(list, "forms", 2)).x, before.right() + 32);

    user.doubleClick(separator());
    const Widget header = part(list, "header", 1);
    // The title Beta is wider than the cell texts, so it decides the fitted width, with 4 pixels
    // to spare.
    EXPECT_EQ(areaOf(header).width,
              XmStringWidth(x11::get<XmRenderTable>(part(list, "list", 1), XmNrenderTable), x11::String("Beta")) + 4);
    EXPECT_EQ(list.GetVisibleLineCount(), 10);

    // Pulls left beyond what the column can give; the width must stop at 10 or above.
    user.drag(separator(), separator().movedBy(-70, 0));
    EXPECT_GE(list.GetColumnPixelWidth(1), 10);
    EXPECT_EQ(told(list), Names{});
}

TEST_P(BothDisplays, SecondClickEditsACellUnlessItIsLocked)
{
    auto& list = addTable(5, GetParam());
    list.SetColumnEditable(1, 1);
    list.SetRowEditable(0, 0);
    list.SortColumn(0);
    list.SortColumn(0);
    settle();
    // The first click selects the cell and the second may open the editor. Emptying the
    // notifications here leaves later checks with those of the edit.
    const auto opens = [&](int column, int row) {
        user.click(cell(list, column, row));
        user.click(cell(list, column, row));
        told(list);
        return find(list, "Edit") != nullptr;
    };
    EXPECT_FALSE(opens(1, 4));
    EXPECT_FALSE(opens(2, 1));

    int line = 0, column = 0;
    ASSERT_TRUE(opens(1, 0));
    screenshot("editing");
    EXPECT_NEAR(areaOf(find(list, "Edit")).centre().y, cell(list, 1, 0).y, 1);
    user.type("steel\n");
    EXPECT_EQ(told(list), Names{"ListCellModify"});
    EXPECT_TRUE(list.GetModifiedCell(line, column));
    EXPECT_EQ(textAt(list, column, line) + textAt(list, 1, 4) + shown(list, 1).front(), "steelsteelsteel");
    EXPECT_EQ(highlighted(list, 1), Lines{0});

    ASSERT_TRUE(opens(1, 2));
    user.type("oops");
    // Escape drops the typed text, sends nothing and leaves no modified cell to ask for.
    user.key("Escape");
    EXPECT_EQ(told(list), Names{});
    EXPECT_FALSE(list.GetModifiedCell(line, column));
    EXPECT_EQ(textAt(list, 1, 2), "b2");

    ASSERT_TRUE(opens(1, 3));
    user.type("left");
    user.click(cell(list, 0, 0));
    // Clicking elsewhere keeps the text, and the edit has to be reported before the new selection.
    EXPECT_EQ(told(list), (Names{"ListCellModify", "ListSelect"}));
    EXPECT_EQ(textAt(list, 1, 1), "left");
}

TEST_F(Interaction, OpenEditSurvivesChangesOrIsCancelled)
{
    auto& list = addTable(40);
    list.SetColumnItem(0, "iconic", "none", 20, VYRDlgReplaceLines);
    settle();
    user.click(cell(list, 1, 0));
    told(list);

    list.EditCell(20, 0);
    EXPECT_EQ(list.GetFirstLine(), 20);
    list.SetColumnItem(0, "inserted", 0);
    const int swap[] = {2, 1, 0};
    list.ReorderColumns(swap, 3);
    user.type("typed\n");
    EXPECT_EQ(textAt(list, 2, 21), "typed");
    EXPECT_EQ(textOf(find(list, "lab_21")), "typed");
    EXPECT_EQ(told(list), Names{"ListCellModify"});

    list.EditCell(22, 1);
    user.type("lost");
    // Deleting a line cancels the edit without a notification, whereas inserting one did not.
    list.ClearLine(0);
    settle();
    EXPECT_EQ(find(list, "Edit"), nullptr);
    EXPECT_EQ(told(list), Names{});

    on(list, list.GetListCellModifyNotification(), [&] { delete &list; });
    list.EditCell(22, 1);
    user.type("last");
    ASSERT_NE(find(list, "Edit"), nullptr);
    // The click ends the edit, whose notification deletes the list while that same click is still
    // being handled.
    user.click(cell(list, 2, 5));
    EXPECT_EQ(find(dialog(), "mainForm"), nullptr);
}

TEST_F(Interaction, SidewaysScrollingShowsOrEndsAnEdit)
{
    auto& list = add<VYRDlgMultiList>();
    for (int column = 0; column < 6; ++column)
        list.SetColumnItem(column, "cell " + std::to_string(column));
    settle();
    const Area view = areaOf(XtParent(find(list, "mainForm")));
    // The test would prove nothing if column 4 were in view from the start.
    ASSERT_GT(areaOf(part(list, "forms", 4)).x, view.right());

    list.EditCell(0, 4);
    const Area editor = areaOf(find(list, "Edit"));
    EXPECT_GE(editor.x, view.x);
    EXPECT_LE(editor.right(), view.right());
    user.type("new\n");
    EXPECT_EQ(textAt(list, 4, 0), "new");

    // Scrolling sideways ends an edit as leaving the editor does.
    told(list);
    list.EditCell(0, 5);
    user.type("newer");
    const Area bar = areaOf(x11::get<Widget>(find(list, "mainSwindow"), XmNhorizontalScrollBar));
    // A point half the bar's height from its left end hits the left arrow. The view can move that
    // way because opening column 5 had scrolled it to the right.
    user.click(bar.at(bar.height / 2, bar.height / 2));
    EXPECT_EQ(find(list, "Edit"), nullptr);
    EXPECT_EQ(textAt(list, 5, 0), "newer");
    EXPECT_EQ(told(list), Names{"ListCellModify"});
}

TEST_F(Interaction, ReplaysSelectionsByTheirTexts)
{
    capture([&] {
        auto& list = addTable(5, VYRDlgMultiSelection | VYRDlgAutoSort, "parts");
        list.SetColumnEditable(2, 1);
        settle();
        user.click(part(list, "header", 0));
        user.doubleClick(cell(list, 0, 1));
        user.click(cell(list, 2, 1));
        user.type("edited\n");
        clickWith("Ctrl", cell(list, 1, 3));
        user.click(cell(list, 1, 4), 3);
    });

    // Each replay builds its own list, so the checks reach it through this pointer, which the
    // build step sets.
    VYRDlgMultiList* list = nullptr;
    const auto buildWith = [&](const std::vector<VYRUnicodeString>& firstColumn) {
        list = &addTable(5, VYRDlgMultiSelection | VYRDlgAutoSort, "parts");
        replaceColumn(*list, 0, firstColumn);
    };
    // Switches on the trace whose lines are looked for in the output below.
    l_VYRDialog::record_trace = '2';
    const Outcome shuffled = replay(
        [&] {
            buildWith({"a3", "a0", "a1", "a4", "a2"});
        },
        [&] {
            EXPECT_EQ(selection(*list), (Lines{0, 2}));
            EXPECT_EQ(highlighted(*list, 1).size(), 2u);
            EXPECT_EQ(textAt(*list, 2, 1), "edited");
            const Names names = told(*list);
            for (const char* name : {"ListColumnActivate", "ListActivate", "ListCellModify"})
                EXPECT_EQ(std::ranges::count(names, name), 1) << name;
            EXPECT_EQ(std::pair(list->GetContextualLine(), list->GetContextualColumn()), std::pair(4, 1));
        });
    EXPECT_SUCCEEDS(shuffled);
    for (const char* text :
         {"VYRDlgMultiList      /Command Name/ parts /Notification/ VYRDlgListSelectNotification\n",
          " sorting Column= 0\n", " row = 1 column= 2 text = >edited<\n", " itemData= a3\n",
          " _numberOfSelectedItems= 2 nbrElt= 5 _topItemPosition= 0 _needToSynchronizeTopItems= 0\n"})
        EXPECT_NE(shuffled.output.find(text), std::string::npos) << shuffled.output;

    const Outcome missing = replay([&] { buildWith({"a0", "gone"}); }, [] {});
    EXPECT_NE(missing.status, 0);
    for (const char* text : {"in the recording step:a1|b1|c1|\n", " Line 1 |gone|b1|c1|\n", "RECORD ERROR RC = 10"})
        EXPECT_NE(missing.output.find(text), std::string::npos) << missing.output;
}

TEST_F(Interaction, RecordsOneTextForEachShownColumn)
{
    auto& list = addTable(2, VYRDlgMultiSelection);
    list.SetColumnVisibility(1, VYRDlgHide);
    list.SetColumnItem(0, "alone");
    const int lines[] = {0, 2};
    list.SetSelect(lines, 2);

    VYRMarshal stream;
    // Recording a notification that has no state to save answers 2 here; 0 means that something
    // was written.
    EXPECT_EQ(list.SaveState(list.GetListSingleClickNotification(), stream), 2);
    EXPECT_EQ(list.SaveState(list.GetDropNotification(), stream), 2);
    ASSERT_EQ(list.SaveState(list.GetListSelectNotification(), stream), 0);
    using Items = std::vector<VYRMarshal::Item>;
    // Ten items close the stream: six numbers, then two texts for each of the two selected lines.
    // Column 1 is hidden and left out, and the empty cell beside "alone" is recorded as blanks.
    Items payload(stream.Items().end() - 10, stream.Items().end());
    // The style is blanked out, so the comparison does not depend on its value.
    payload[2] = 0u;
    EXPECT_EQ(payload, (Items{2, static_cast<int>(0xFF01FFFF), 0u, 0, 0, 2, "a0", "c0", "alone", "        "}));

    // An older record has no style, and only the texts of column 0.
    VYRMarshal olderStream(Items{1, 0, 0u, 0, 0, "a1"});
    EXPECT_EQ(list.RestoreState(list.GetListSelectNotification(), olderStream), 0);
    EXPECT_EQ(selection(list), Lines{1});

    VYRMarshal olderHeader(Items{2});
    EXPECT_EQ(list.RestoreState(list.GetListColumnActivateNotification(), olderHeader), 0);
    EXPECT_EQ(list.GetSelectedColumn(), 2);
}

TEST_F(Interaction, ReturnAndEscapeInTheEditorDoNotReachTheDialog)
{
    auto& box = *new VYRDlgDialog(&dialog(), "box");
    auto& list = *new VYRDlgMultiList(&box, "list");
    list.SetColumnItem(0, "old");
    show(box);
    user.click(cell(list, 0, 0));
    // Drops what showing the box and clicking in it have sent, so that the last check is about the
    // two keys.
    sentBy(box);

    // Escape comes first and leaves "old" in the cell, so the "new" found at the end is due to
    // Return.
    for (const char* key : {"Escape", "Return"}) {
        list.EditCell(0, 0);
        user.type("new");
        user.key(key);
    }
    EXPECT_EQ(textAt(list, 0, 0), "new");
    EXPECT_EQ(sentBy(box), Names{});
}
