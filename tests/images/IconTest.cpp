/*
 * Follows icons from bitmap files to the pixels on the screen: reading and rejecting files,
 * finding them along a path, and drawing them enabled, disabled, pressed or with a shadow. Small
 * helpers build bitmaps in memory, damage chosen header fields and call the reader directly. The
 * other tests install such files, build labels or buttons and count or compare the pixels shown.
 * Files and global look settings are put in place before the widgets that depend on them.
 */
#include "rig/DialogTest.h"

#include "VYRDlgDocument.h"
#include "VYRDlgLabel.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgToolBar.h"
#include "application/l_VYRInteractiveApplication.h"
#include "images/Icon.h"
#include "images/l_VYRDlgBmp.h"
#include "images/mkIcons.h"
#include "rig/Bitmaps.h"
#include "x11/Resources.h"

using namespace rig;
using Icons = DialogTest;

namespace {

// The two palette entries of the sample. Up to 8 bits the key lets the background through, at 24
// bits it is shown as it is.
constexpr Colour key = 0xFF00FF, ink = 0x102030;

/// An L on its side, in a width that fills no byte.
bool isInked(int x, int y)
{
    // Row 4 from x = 1 and column 12 from y = 2. Flipped either way the shape is different, so a
    // mirrored or upside-down icon is noticed.
    return (y == 4 && x > 0) || (x == 12 && y > 1);
}

std::string sample(int bits)
{
    return bmpFile(13, 7, bits, {key, ink}, isInked);
}

// Overwrites four bytes, lowest first, as BMP headers store numbers: -7 becomes F9 FF FF FF. Where
// two 16-bit fields adjoin, one value sets both, as 32 << 16 | 1 at offset 26 gives one plane and
// 32 bits. The caller must keep offset + 3 inside the string.
std::string patched(std::string bytes, int offset, int value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>(value >> 8 * i);
    return bytes;
}

// Reads from memory through a stream, so bytes must live until fclose. It also checks that an
// image comes back exactly when the code is 0.
int codeOf(std::string bytes)
{
    FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
    std::unique_ptr<KBITMAP> image;
    const int code = l_VYRDlgBmp::ReadData(stream, image);
    fclose(stream);
    EXPECT_EQ(image != nullptr, code == 0);
    return code;
}

// Cuts off the scratch folder, so found files must lie below it. An empty result means that
// nothing was found.
std::string pathOf(const char* name, int small)
{
    char path[VYRDlgIconPathSize];
    VYRDlgGetIconCompletePath(name, small, path);
    return *path ? std::string(path).substr(scratchFolder().size()) : "";
}

} // namespace

TEST_F(Icons, EveryDepthShowsUprightAndPaletteImagesLetTheBackgroundThrough)
{
    std::map<int, VYRDlgLabel*> labels;
    for (const int bits : {1, 4, 8, 24})
        installIcon(std::to_string(bits), sample(bits));
    for (const int bits : {1, 4, 8, 24})
        (labels[bits] = &add<VYRDlgLabel>())->SetIconName(std::to_string(bits));
    settle();

    for (const auto& [bits, label] : labels) {
        const Area area = areaOf(label);
        // The icon is centred in its label, so half of the spare width and height lies before it.
        const Picture icon(Area{area.x + (area.width - 13) / 2, area.y + (area.height - 7) / 2, 13, 7});
        const Colour paper = bits == 24 ? key : colourAt(area.at(0, 0));
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(icon.at(x, y), isInked(x, y) ? ink : paper) << bits << " bits at " << x << ", " << y;
    }
}

TEST_F(Icons, DamagedFilesGiveTheirCodeAndAButtonWithoutIcon)
{
    const std::string good = sample(4);
    const struct {
        const char* what;
        std::string bytes;
        // 3 stands for headers or sizes that make no sense, 4 for layouts that are not read, 5 for
        // images that are too large, such as 30000 by 30000, and 0 for damage that still leaves a
        // usable picture.
        int code;
    } cases[] = {
        {"signature", "XX" + good.substr(2), 3},
        {"short header", good.substr(0, 30), 3},
        {"no pixels", good.substr(0, 62), 3},
        {"offset inside the header", patched(good, 10, 2), 3},
        {"offset beyond the file", patched(good, 10, 0x7FFFFFFF), 3},
        {"absurd width", patched(good, 18, 0x7FFFFFFF), 3},
        {"negative colour count", patched(good, 46, -5), 3},
        {"top down", patched(good, 22, -7), 4},
        {"compressed", patched(good, 30, 1), 4},
        {"32 bits", patched(good, 26, 32 << 16 | 1), 4},
        {"too many pixels", patched(patched(good, 18, 30000), 22, 30000), 5},
        {"too many colours at 24 bits", patched(sample(24), 46, 0x7FFFFFFF), 5},
        {"half the pixels", good.substr(0, 80), 0},
        {"too many colours", patched(good, 46, 100000), 0},
        {"indices beyond the palette", bmpFile(13, 7, 4, {key, ink}, [](int, int) { return 15; }), 0},
        {"image size of one row", patched(sample(24), 34, 3), 0},
    };
    for (const auto& [what, bytes, code] : cases)
        installIcon(what, bytes);
    for (const auto& [what, bytes, code] : cases) {
        EXPECT_EQ(codeOf(bytes), code) << what;
        auto& button = add<VYRDlgPushButton>(VYRDlgNoShadow, what);
        button.SetIconName(what);
        settle();
        // A file that cannot be read leaves the button with its text, not with an empty picture.
        EXPECT_EQ(x11::get<unsigned char>(Thing(button).widget, XmNlabelType), code ? XmSTRING : XmPIXMAP) << what;
    }
}

TEST_F(Icons, DisabledIsEtchedAndANewIconLeavesNoTraceOfTheOld)
{
    installIcon("old", 0x800000);
    installIcon("new", 0x000080);
    auto& button = add<VYRDlgPushButton>();
    button.SetIconName("old");
    settle();

    button.SetSensitivity(VYRDlgDisable);
    settle();
    const Widget widget = Thing(button).widget;
    const Area area = areaOf(button);
    const Picture etched(Area{area.centre().x - 8, area.centre().y - 8, 16, 16});
    // The icon is a 12 by 12 square, 144 pixels. A second copy, shifted by one pixel both ways,
    // shows 12 + 12 - 1 = 23 pixels beside the first.
    EXPECT_EQ(etched.count(x11::get<Pixel>(widget, XmNbottomShadowColor)), 144);
    EXPECT_EQ(etched.count(x11::get<Pixel>(widget, XmNtopShadowColor)), 23);

    button.SetSensitivity(VYRDlgEnable);
    button.SetIconName("new");
    // The pressed button is checked because its picture must come from the new icon too.
    user.press(button);
    EXPECT_EQ(Picture(button).count(0x800000), 0);
    EXPECT_EQ(Picture(button).count(0x000080), 144);
    user.release();
}

TEST_F(Icons, ABitmapMayBeTheFirstIconAndItsPixmapsGoWithTheButton)
{
    // Nine pixels need two bytes per row, with 7 bits unused, hence 2 * 9 bytes.
    const std::vector<unsigned char> bits(2 * 9, 0xFF);
    add<VYRDlgLabel>(0, "Room for a button");
    const auto cycle = [&] {
        auto* button = new VYRDlgPushButton(&dialog(), "bitmap", VYRDlgNoShadow);
        button->SetGridConstraints(0, 1, 1, 1, 0);
        // The second round replaces a bitmap already in place, so the count below also covers the
        // pixmaps of the first.
        for (int i = 0; i < 2; ++i) {
            button->SetIconBitmap(bits.data(), 9, 9);
            button->SetTitle(std::to_string(i));
            settle();
        }
        EXPECT_GE(Picture(button).count(0), 81);
        delete button;
        settle();
        return serverResourceCount(display());
    };
    // The first cycle may create resources that are kept for good. The second must add none.
    const int afterFirst = cycle();
    EXPECT_EQ(cycle(), afterFirst);
}

namespace {

/// Whether the row under the lowest line of a colour alternates like a stipple, over at least four pixels.
bool isStippledBelow(const Picture& picture, Area area, Colour colour)
{
    int lowest = -1;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            lowest = picture.at(x, y) == colour ? y : lowest;
    // Without the colour, or with no row left beneath it, there is nothing to examine.
    if (lowest < 0 || lowest + 1 >= area.height)
        return false;
    int alternating = 0;
    for (int x = 0; x + 2 < area.width; ++x) {
        const int y = lowest + 1;
        const bool alternates = picture.at(x, y) != picture.at(x + 1, y) && picture.at(x, y) == picture.at(x + 2, y);
        alternating = alternates ? alternating + 1 : 0;
        // Each hit compares a pixel with the next two, so four hits in a row need six pixels, such
        // as ABABAB.
        if (alternating >= 4)
            return true;
    }
    return false;
}

} // namespace

TEST_F(Icons, OnlyTheMiddleLookCastsAStippledShadowInToolBars)
{
    installIcon("tool", 0xFF0000);
    application();
    l_VYRInteractiveApplication::LookY5 = 1;
    auto& document = *new VYRDlgDocument(&application(), "document", 0);
    document.SetRectDimensions(100, 100, 300, 300);
    int bars = 0;
    // Both settings are made before the bar and its button exist. Each call adds a bar under a
    // fresh name to the same document.
    const auto stippled = [&](bool lookY6, int generation) {
        l_VYRInteractiveApplication::LookY6 = lookY6;
        DynamicIconGeneration = generation;
        auto* bar = new VYRDlgToolBar(&document, "bar" + std::to_string(++bars), VYRDlgDockTop);
        auto& button = *new VYRDlgPushButton(bar, "tool");
        button.SetIconName("tool");
        show(document);
        return isStippledBelow(Picture(button), areaOf(button), 0xFF0000);
    };
    EXPECT_TRUE(stippled(false, 1));
    EXPECT_FALSE(stippled(false, 0));
    EXPECT_FALSE(stippled(true, 1));
}

TEST_F(Icons, LookupFollowsThePathAndCachesUntilTheEnd)
{
    for (const char* file : {"a/x", "b/normal/x", "b/small/x", "b/small/tiny"})
        writeFile(file + std::string(".bmp"), sample(4));
    // The empty entry between the two folders is passed over. Folder a comes first and so wins for
    // the normal x, but has no small one.
    setenv("VYRGraphicPath", (scratchFolder() + "/a::" + scratchFolder() + "/b").c_str(), 1);
    application();

    EXPECT_EQ(pathOf("x", 0), "/a/x.bmp");
    EXPECT_EQ(pathOf("x.bmp", 1), "/b/small/x.bmp");
    EXPECT_EQ(pathOf("tiny", 0), "");
    EXPECT_EQ(pathOf("x.BMP", 0), "");

    const Icon first = readIcon("x", applicationVisual(), {});
    writeFile("a/late.bmp", "not a picture");
    EXPECT_EQ(pathOf("late", 0), "");
    // Makes late findable, though it is still no picture, hence status 2 below and not 1. The icon
    // read earlier keeps its pixmap.
    VYRDlgInitIconList();
    EXPECT_EQ(readIcon("x", applicationVisual(), {}).normal, first.normal);

    int width = 0, height = 0, status = -1;
    const std::unique_ptr<unsigned char[]> rgb(VYRDlgBmp2Rgb("x", width, height, status));
    // The rows come bottom first. Pixel 12 of the first row has ink's blue, 0x30, which fits y = 6
    // in the sample but not y = 0.
    EXPECT_EQ(std::tuple(status, width, height, rgb[0], rgb[12 * 3 + 2]), std::tuple(0, 13, 7, 0xFF, 0x30));
    for (const auto& [name, expected] : {std::pair{"unknown", 1}, {"late", 2}}) {
        EXPECT_EQ(VYRDlgBmp2Rgb(name, width, height, status), nullptr);
        EXPECT_EQ(status, expected);
    }
}

TEST(IconShading, RoundsInSinglePrecision)
{
    EXPECT_EQ(l_VYRDlgBmp::Brightness(200, 100, 50), 122);
    EXPECT_EQ(l_VYRDlgBmp::Brightness(255, 255, 255), 255);

    const struct {
        DlgRGB key, picture, tinted;
        unsigned char shadow;
    } cases[] = {{{192, 192, 192}, {0, 0, 0}, {255, 115, 0}, 142},
                 {{192, 192, 192}, {255, 255, 255}, {255, 255, 254}, 171},
                 {{1, 1, 1}, {0, 0, 0}, {255, 115, 0}, 0}};
    for (const auto& [key, colour, tinted, shadow] : cases) {
        RgbImage picture(16, 16, colour), first, second, third;
        // This one pixel tells Run the key colour, while the rest of the picture has the case's
        // colour.
        picture.at(0, 15) = key;
        ASSERT_EQ(mkIcons::Run(picture, &first, second, third), 0);
        EXPECT_EQ(first.at(1, 0), (DlgRGB{shadow, shadow, shadow}));
        // The pixel next to the shadow keeps the key, so the shadow is stippled. The picture
        // itself starts two rows further down.
        EXPECT_EQ(first.at(2, 0), key);
        EXPECT_EQ(first.at(0, 2), colour);
        EXPECT_EQ(second.at(17, 0), colour);
        EXPECT_EQ(third.at(17, 0), tinted);
    }
}
