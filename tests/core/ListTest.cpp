/*
 * Checks lists that carry a cursor, with integers and with pointers as entries. The cursor is an
 * index: `!list` sets it before the first entry, `++list` steps and returns the entry reached, and
 * at() places it and returns what is there. A walk that runs out yields -1 for integers and null
 * for pointers. The tests compare entries, cursor and capacity, since deleting at the head leaves
 * room before it that must not be lost.
 */
#include "VYRUnicodeString.h"
#include "core/l_VYRDlgList.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using List = l_VYRDlgListInt;

TEST(CursorList, EditsKeepTheCursorWithItsEntry)
{
    const auto walkToEnd = [](List& list) {
        // The end of a walk reads as -1, so this works because no entry is -1. The cursor then
        // stands past the last entry, at 4 for four entries.
        for (!list; ++list != -1;) {
        }
    };
    // Every case starts from {1, 2, 2, 3}. With the cursor at index 2, `-= 2` removes both twos
    // and the cursor falls back to the 1 at index 0; from index 3 it follows the 3 to index 1.
    // Deleting the first entry leaves -1, so that the next step reaches the new first entry.
    const struct {
        const char* what;
        int cursor;
        std::function<void(List&)> edit;
        std::vector<int> entries;
        int cursorAfter;
    } cases[] = {
        {"+= follows the cursor", 0, [](List& l) { l += 9; }, {1, 9, 2, 2, 3}, 1},
        {"+= without a cursor", 4, [](List& l) { l += 9; }, {1, 2, 2, 3, 9}, -1},
        {"insert before", 1, [](List& l) { l.insertCurrent(9, List::Before); }, {1, 9, 2, 2, 3}, 2},
        {"insert at the head", 3, [](List& l) { l.insertHead(9); }, {9, 1, 2, 2, 3}, 4},
        {"delete the first", 0, [](List& l) { l.deleteCurrent(); }, {2, 2, 3}, -1},
        {"delete too many", 2, [](List& l) { l.deleteCurrents(7); }, {1, 2}, 1},
        {"delete a current tail", 3, [](List& l) { l.deleteTail(); }, {1, 2, 2}, -1},
        {"-= the current entry", 2, [](List& l) { l -= 2; }, {1, 3}, 0},
        {"-= other entries", 3, [](List& l) { l -= 2; }, {1, 3}, 1},
        {"insert after a walk", 0, [&](List& l) { walkToEnd(l), l += 9; }, {1, 2, 2, 3, 9}, -1},
        {"delete after a walk", 0, [&](List& l) { walkToEnd(l), l.deleteCurrent(); }, {1, 2, 2, 3}, 4},
    };
    for (const auto& each : cases) {
        List list(4, 1);
        for (const int entry : {1, 2, 2, 3})
            list.insertTail(entry);
        list.at(each.cursor);
        each.edit(list);
        EXPECT_EQ(std::vector(list.begin(), list.end()), each.entries) << each.what;
        EXPECT_EQ(list.current, each.cursorAfter) << each.what;
    }
}

TEST(CursorList, GrowsByDoublingAndWalksInOrder)
{
    const char objects[9]{};
    l_VYRDlgList list;
    std::vector<int> capacities;
    for (const char& object : objects) {
        list.insertTail(&object);
        capacities.push_back(list.capacity);
    }
    // The fifth and the ninth entry find the block full, which takes it from 4 to 8 and from 8 to
    // 16.
    EXPECT_EQ(capacities, (std::vector{4, 4, 4, 4, 8, 8, 8, 8, 16}));

    !list;
    for (const char& object : objects)
        EXPECT_EQ(++list, &object);
    EXPECT_EQ(++list, nullptr);
    EXPECT_EQ(list.at(9), nullptr);
}

TEST(CursorList, KeepsItsEntriesAndItsRoomWhenEmptiedFromTheHead)
{
    List list;
    for (int entry = 0; entry < 6; ++entry)
        list.insertTail(entry);
    for (const int head : {0, 1, 2}) {
        EXPECT_EQ(list.at(0), head);
        list.deleteCurrent();
    }
    list.insertHead(9);
    for (int entry = 6; entry < 20; ++entry)
        list.insertTail(entry);
    std::vector<int> expected{9, 3, 4, 5};
    for (int entry = 6; entry < 20; ++entry)
        expected.push_back(entry);
    EXPECT_EQ(std::vector(list.begin(), list.end()), expected);

    const int room = list.capacity;
    for (int removed = 0; removed < 4; ++removed)
        list.at(0), list.deleteCurrent();
    list.empty();
    list.insertTail(7);
    EXPECT_EQ(std::vector(list.begin(), list.end()), std::vector{7});
    EXPECT_EQ(list.capacity, room) << "emptying gives back the room before the head";
}

TEST(CursorList, PointsAtItsBlockAgainOnceEmptiedEntryByEntryFromTheHead)
{
    // A pointer past the end of its block would hide the block from the leak checker and from the next growth.
    List list;
    for (int entry = 0; entry < 10; ++entry)
        list.insertTail(entry);
    const int room = list.capacity;
    // Unlike the test above, this one does not call empty(): the deletions themselves have to
    // bring the room back.
    while (list.count > 0)
        list.at(0), list.deleteCurrent();
    EXPECT_EQ(list.capacity, room);
    list.insertTail(5);
    EXPECT_EQ(std::vector(list.begin(), list.end()), std::vector{5});
    EXPECT_EQ(list.capacity, room) << "the room before the head came back without a new block";
}

TEST(CursorList, IntsReadAsUtf16)
{
    List list;
    VYRUnicodeString text("old");
    list.getUnicodeString(text);
    EXPECT_EQ(text, "");
    list.insertTail(72);
    // Just the low 16 bits count: 65536 + 105 is read as 105, the letter i, after 72 for H.
    list.insertTail(65536 + 105);
    list.getUnicodeString(text);
    EXPECT_EQ(text, "Hi");
}

} // namespace
