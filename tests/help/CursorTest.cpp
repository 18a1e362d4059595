/*
 * Compares the cursor that the X server really shows with the picture it was made from. A test
 * sets a cursor on the button under the pointer, lets the events settle and takes a ShownCursor,
 * whose characters are those of the source pictures. Built-in cursors go by number, and ones
 * defined by a program by the handle that DefineCursor() returns, which is 0 for a refused
 * picture.
 */
#include "help/HelpTest.h"

#include "VYRDlgCursorImages.h"
#include "VYRDlgServices.h"

namespace {

using Cursors = HelpTest;

std::string pixelsOf(const CursorDefinition& image)
{
    // The length is given because the picture is read as 32 rows of 32 characters and not up to a
    // terminator.
    return {image.pixels, 32 * 32};
}

TEST_F(Cursors, EveryBuiltInOneIsDifferentAndReachesTheServer)
{
#define IMAGE(Name) &Name,
    const std::vector<const CursorDefinition*> images{VYR_DLG_CURSORS(IMAGE)};
    auto& button = show<VYRDlgPushButton>();
    user.moveTo(button);

    std::set<std::string> different;
    for (int number = 0; number < std::ssize(images); ++number) {
        SCOPED_TRACE(number);
        // SetCursor() answers with the previous number: 4 when 5 is set, and 0 at the very first
        // call.
        EXPECT_EQ(button.SetCursor(static_cast<VYRDialog::VYRDlgCursor>(number)), std::max(number - 1, 0));
        settle();
        const ShownCursor shown;
        EXPECT_EQ(shown.pixels, pixelsOf(*images[number]));
        EXPECT_EQ(shown.hotSpot, (Point{images[number]->hotX, images[number]->hotY}));
        // Cross is the one picture without a '.' pixel.
        EXPECT_EQ(shown.pixels.find('.') == std::string::npos, images[number] == &Cross);
        different.insert(shown.pixels);
    }
    EXPECT_EQ(different.size(), 65u);
    // One past the last valid number, so 64 stays.
    button.SetCursor(static_cast<VYRDialog::VYRDlgCursor>(65));
    EXPECT_EQ(button.GetCursor(), 64);
}

TEST_F(Cursors, OneThatTheProgramDefinesOutlastsABusyPeriodUntilItIsReset)
{
    auto& button = show<VYRDlgPushButton>();
    const unsigned int cursor = VYRDialog::DefineCursor(3, 2, 2, 1, "*. ..*");
    button.SetCursor(VYRDialog::CursorCross);
    button.UseCursor(cursor);
    std::string whileBusy;
    on(button, button.GetPushBActivateNotification(), [&] { whileBusy = ShownCursor().pixels; });
    user.click(button);

    // A small picture lies in the top left corner of a 32 by 32 one, so its second row starts at
    // character 32.
    const std::string padded = std::string(32 * 32, ' ').replace(0, 3, "*. ").replace(32, 3, "..*");
    EXPECT_NE(whileBusy, padded);
    EXPECT_EQ(ShownCursor().pixels, padded);
    EXPECT_EQ(ShownCursor().hotSpot, (Point{2, 1}));

    button.ResetCursor();
    VYRDialog::FreeCursor(cursor);
    VYRDialog::FreeCursor(cursor);
    // The handle is freed by now, so this changes nothing and the cursor set by number shows
    // again.
    button.UseCursor(cursor);
    settle();
    EXPECT_EQ(ShownCursor().pixels, pixelsOf(Cross));

    unsigned char red[] = {255, 0, 0}, teal[] = {0, 128, 128};
    button.UseCursor(VYRDlgDefCur(2, 1, 0, 0, "*.", red, teal));
    settle();
    // The first colour paints '*' and the second '.'.
    EXPECT_EQ(ShownCursor().colours[0], 0xFF0000u);
    EXPECT_EQ(ShownCursor().colours[1], 0x008080u);
}

TEST_F(Cursors, InvalidPicturesAreRefused)
{
    application();
    const std::string wide(33, '*');
    // In turn: no width, too wide, too high, a hot spot beside the picture and one above it, an
    // unknown character, two characters for four pixels, and no picture.
    const std::tuple<int, int, int, int, const char*> cases[] = {
        {0, 1, 0, 0, "*"},   {33, 1, 0, 0, wide.c_str()}, {1, 33, 0, 0, wide.c_str()}, {2, 1, 2, 0, "**"},
        {2, 1, 0, -1, "**"}, {2, 1, 0, 0, "*x"},          {2, 2, 0, 0, "**"},          {1, 1, 0, 0, nullptr},
    };
    for (const auto& [width, height, x, y, image] : cases)
        EXPECT_EQ(VYRDialog::DefineCursor(width, height, x, y, image), 0u) << width << " by " << height;
}

} // namespace
