/*
 * Checks the layout arithmetic of tool bars with plain numbers and no window. One table feeds
 * packRows, which changes its items in place, and another feeds arrangeChildren, which returns a
 * size and the children's places. The remaining tests cover the resizing of floating frames and
 * their automatic positions.
 */
#include <gtest/gtest.h>

#include "toolbars/DockRows.h"
#include "toolbars/ToolBarGeometry.h"

#include <array>

namespace {

using Children = std::vector<std::optional<BSize>>;

RowItem at(int place, int row, int length = 100, int thickness = 34)
{
    return {.wantedPlace = place, .wantedRow = row, .length = length, .thickness = thickness};
}

// Adds the offset at which the row is shown at present, which may differ from the wanted row when
// gaps are closed up.
RowItem shownAt(RowItem item, int offset, bool dropped = false)
{
    item.offset = offset;
    item.dropped = dropped;
    return item;
}

} // namespace

TEST(Rows, PlaceToolBars)
{
    // For each tool bar: its place, its offset, the row that it asks for afterwards, and its room when truncated.
    using Outcome = std::vector<std::array<int, 4>>;
    // Narrow bars may be pushed back into 250 pixels; rigid ones are not moved and get cut
    // instead. The logo rules take 100 pixels off the first row only and make a row at least 40
    // thick.
    const RowRules wide, narrow{.length = 250, .separator = 4}, rigid{.length = 250, .squeezes = false};
    const RowRules logo{.length = 250, .leastThickness = 40, .logoLength = 100};
    const struct {
        const char* what;
        RowRules rules;
        std::vector<RowItem> items;
        Outcome outcome;
    } cases[] = {
        {"newcomers take the first stretch that is long enough",
         wide,
         {at(60, 0), at(0, 0), at(0, 0, 40)},
         {{60, 0, 0, 0}, {162, 0, 0, 0}, {262, 0, 0, 0}}},
        {"one place twice", wide, {at(10, 0), at(10, 0)}, {{10, 0, 0, 0}, {110, 0, 0, 0}}},
        {"near rows join", wide, {at(-7, 0), at(200, 10), at(5, 30)}, {{2, 0, 0, 0}, {200, 0, 0, 0}, {5, 34, 34, 0}}},
        {"a gap stays wanted but is not shown", wide, {at(5, 0), at(5, 80)}, {{5, 0, 0, 0}, {5, 34, 68, 0}}},
        {"a gap of half a row", wide, {at(5, 0), at(5, 51)}, {{5, 0, 0, 0}, {5, 34, 34, 0}}},
        {"rows of one pixel", wide, {at(5, 0, 17, 1), at(5, 1, 17, 1)}, {{5, 0, 0, 0}, {5, 1, 1, 0}}},
        {"rows snap to their thickness", wide, {at(5, -20), at(5, 14)}, {{5, 0, -34, 0}, {5, 34, 0, 0}}},
        {"a drop joins the row that is shown there",
         wide,
         {at(5, 0), shownAt(at(5, 102), 34), shownAt(at(200, 39), 39, true)},
         {{5, 0, 0, 0}, {5, 34, 102, 0}, {200, 34, 102, 0}}},
        {"gaps close from the end", narrow, {at(60, 0), at(180, 0)}, {{42, 0, 0, 0}, {146, 0, 0, 0}}},
        {"the last one inside is cut",
         rigid,
         {at(60, 0), at(180, 0), at(400, 0)},
         {{60, 0, 0, 0}, {180, 0, 0, 70}, {400, 0, 0, 0}}},
        {"a place far outside comes back", narrow, {at(2000000, 0)}, {{146, 0, 0, 0}}},
        {"the logo shortens the first row",
         logo,
         {at(1, 0), at(101, 0), at(201, 0), at(101, 40)},
         {{0, 0, 0, 0}, {100, 0, 0, 50}, {unboundedLength, 0, 0, 0}, {101, 40, 40, 0}}},
    };
    // Takes a copy, since packRows writes its results into the items. With the narrow rules,
    // places 60 and 180 become 42 and 146: the last bar has to end 4 before 250, so 250 - 4 - 100
    // = 146, and the first then ends 4 before that, 146 - 4 - 100 = 42. With the rigid rules the
    // second bar stays at 180 and is left 250 - 180 = 70 of room.
    for (auto test : cases) {
        packRows(test.items, test.rules);
        Outcome outcome;
        for (const RowItem& item : test.items)
            outcome.push_back({item.place, item.offset, item.wantedRow, item.room});
        EXPECT_EQ(outcome, test.outcome) << test.what;
    }
}

TEST(Children, FormLinesAndGrids)
{
    // With a handle the line of three starts at 14, so its last child is at 14 + 2 * 24 = 62 and
    // the width is 62 + 24 + 5 = 91. Without the handle everything moves 9 to the left, giving 53
    // and 82.
    const Children three(3, BSize{24, 24}), ten(10, BSize{20, 20});
    Children oneHidden(8, BSize{20, 20}), oneSpeck = oneHidden;
    // A hidden child takes no cell: the seven left fill one line of four and one of three.
    oneHidden[2].reset();
    oneSpeck[2] = BSize{1, 1};
    const struct {
        Children children;
        bool horizontal;
        int columns;
        bool handle;
        BSize size;
        BPoint last;
    } cases[] = {
        {three, true, 1, true, {91, 34}, {62, 5}},      {three, true, 3, false, {82, 34}, {53, 5}},
        {three, false, 0, true, {34, 89}, {5, 62}},     {ten, true, 4, true, {97, 70}, {32, 45}},
        {ten, false, 5, true, {110, 57}, {85, 32}},     {oneHidden, true, 4, true, {97, 50}, {52, 25}},
        {oneSpeck, true, 4, false, {97, 50}, {45, 25}},
    };
    for (const auto& [children, horizontal, columns, handle, size, last] : cases) {
        const ChildArrangement arranged = arrangeChildren(children, horizontal, columns, handle);
        EXPECT_EQ(arranged.size, size) << size.width;
        EXPECT_EQ(arranged.places.back(), last) << size.width;
    }
    EXPECT_EQ(arrangeChildren({}, false, 1, true).size, (BSize{1, 17}));
}

TEST(FloatingFrames, StretchByTheEdgeUnderThePointer)
{
    // Pairs the point pressed in a frame of 200 by 100 with the edges left, top, right and bottom
    // after a movement of (10, 90). At the top the movement is cut to 80, since a height of 20
    // must remain. Near a corner two edges move: (2, 15) shifts both left and top.
    const std::pair<BPoint, BRect> cases[] = {
        {{2, 15}, {10, 80, 200, 100}}, {{100, 2}, {0, 80, 200, 100}}, {{190, 2}, {0, 80, 210, 100}},
        {{198, 50}, {0, 0, 210, 100}}, {{198, 90}, {0, 0, 210, 190}}, {{100, 98}, {0, 0, 200, 190}},
        {{10, 98}, {10, 0, 200, 190}}, {{2, 50}, {10, 0, 200, 100}},
    };
    for (const auto& [pressed, after] : cases)
        EXPECT_EQ(stretched({0, 0, 200, 100}, resizeEdgeAt(pressed, {200, 100}).value(), {10, 90}, {20, 20}), after)
            << pressed.x << ',' << pressed.y;
    // Too far inside to belong to an edge, so no value comes back.
    EXPECT_FALSE(resizeEdgeAt({10, 10}, {200, 100}));
}

TEST(FloatingFrames, CascadeWithinTheScreen)
{
    EXPECT_EQ(automaticPosition(0, {90, 34}, {1280, 1024}), (BPoint{20, 140}));
    // The next frame opens 10 further right and 20 lower.
    EXPECT_EQ(automaticPosition(1, {90, 34}, {1280, 1024}), (BPoint{30, 160}));
    EXPECT_EQ(automaticPosition(38, {90, 34}, {1280, 1024}), (BPoint{110, 120}));
    // A frame of 1000 placed at 140 would pass the bottom of a screen of 1024, so it goes to the
    // top.
    EXPECT_EQ(automaticPosition(0, {34, 1000}, {1280, 1024}).y, 0);
}
