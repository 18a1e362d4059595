/*
 * Checks which XQueryColor calls reach the X server and which are answered on the client's side,
 * and that the colours are right either way. A helper watches the connection's request counter
 * around each call, so the tests need no view into the code that answers. They go from colours the
 * program allocated, through pixels asked about once, to colormaps whose cells can change. In each
 * test the desktop is set up before a display is opened on it.
 */
#include "rig/Desktop.h"

#include <gtest/gtest.h>

#include <array>

#include <X11/Xlib.h>

// It brings Xlib, whose macros must come after gtest.
#include "x11/QueryColor.h"

namespace {

struct Answer {
    XColor colour;
    bool askedServer;
};

Answer query(Display* display, Colormap colormap, unsigned long pixel)
{
    XColor colour{};
    colour.pixel = pixel;
    // NextRequest gives the serial number of the connection's next request, and Xlib raises it for
    // each one it issues. A counter at 12 before and 13 after means the server was asked; 12 both
    // times means it was not.
    const unsigned long before = NextRequest(display);
    XQueryColor(display, colormap, &colour);
    return {colour, NextRequest(display) != before};
}

// Leaves out the pixel, flags and padding, so two answers compare equal when their three channels
// do.
std::array<unsigned short, 3> rgbOf(const XColor& colour)
{
    return {colour.red, colour.green, colour.blue};
}

} // namespace

TEST(QueryColor, AnAllocatedColourIsAnsweredAsTheServerWouldWithoutAsking)
{
    // Depth 16 has too few bits to keep the channels as requested: in a five-bit channel, 0x1234
    // drops to level 2 of 31. An answer that merely echoed the request would therefore differ from
    // the server's.
    for (const int depth : {24, 16}) {
        rig::Desktop desktop({.depth = depth, .windowManager = false});
        Display* display = XOpenDisplay(nullptr);
        // It allocates nothing, so the server answers its questions.
        Display* other = XOpenDisplay(nullptr);
        const Colormap own = XCreateColormap(display, DefaultRootWindow(display), DefaultVisual(display, 0), AllocNone);
        x11::rememberOwnColormap(display, own, DefaultVisual(display, 0));
        XColor named{}, exact{};
        ASSERT_TRUE(XAllocNamedColor(display, own, "orchid", &named, &exact));
        XColor mixed{0, 0x1234, 0x8001, 0xfedc, DoRed | DoGreen | DoBlue, 0};
        // The call overwrites the channels with the colour granted and fills in the pixel that is
        // queried below.
        ASSERT_TRUE(XAllocColor(display, own, &mixed));
        for (const XColor& allocated : {named, mixed}) {
            const Answer answer = query(display, own, allocated.pixel);
            EXPECT_FALSE(answer.askedServer) << depth;
            // The two colormaps differ, but both use the screen's default visual, so the same
            // pixel can be compared across them.
            EXPECT_EQ(rgbOf(answer.colour), rgbOf(query(other, DefaultColormap(other, 0), allocated.pixel).colour))
                << depth;
        }
        XColor unknown{};
        EXPECT_FALSE(XAllocNamedColor(display, own, "no such colour", &unknown, &exact));
        XCloseDisplay(other);
        XCloseDisplay(display);
    }
}

TEST(QueryColor, TheDefaultColormapOfATrueColorScreenIsAskedOnceForEachPixel)
{
    rig::Desktop desktop({.windowManager = false});
    Display* display = XOpenDisplay(nullptr);
    ASSERT_EQ(DefaultVisual(display, 0)->c_class, TrueColor);
    const Colormap fixed = DefaultColormap(display, 0);
    // Declarators are initialised from left to right, so "first" is certain to be the earlier
    // query.
    const Answer first = query(display, fixed, 0x336699), again = query(display, fixed, 0x336699);
    EXPECT_TRUE(first.askedServer);
    EXPECT_FALSE(again.askedServer);
    // Each byte of the pixel is widened to 16 bits by repeating it: 0x33 * 0x101 = 0x3333.
    for (const Answer& answer : {first, again})
        EXPECT_EQ(rgbOf(answer.colour), (std::array<unsigned short, 3>{0x3333, 0x6666, 0x9999}));
    // One bit away from the pixel above, so an answer holds for a single pixel and not for the
    // whole colormap.
    EXPECT_TRUE(query(display, fixed, 0x336698).askedServer);

    const Colormap own = XCreateColormap(display, DefaultRootWindow(display), DefaultVisual(display, 0), AllocNone);
    query(display, own, 0x336699);
    EXPECT_TRUE(query(display, own, 0x336699).askedServer) << "a colormap of the program's own";
    // Made exactly like the one above; only the rememberOwnColormap call sets it apart, and with
    // it the second query stays local.
    const Colormap toolkits =
        XCreateColormap(display, DefaultRootWindow(display), DefaultVisual(display, 0), AllocNone);
    x11::rememberOwnColormap(display, toolkits, DefaultVisual(display, 0));
    EXPECT_TRUE(query(display, toolkits, 0x336699).askedServer);
    EXPECT_FALSE(query(display, toolkits, 0x336699).askedServer) << "the toolkit's own";
    XCloseDisplay(display);

    // A later connection may lie at the same address, and is asked afresh.
    display = XOpenDisplay(nullptr);
    EXPECT_TRUE(query(display, DefaultColormap(display, 0), 0x336699).askedServer);
    XCloseDisplay(display);
}

TEST(QueryColor, AColormapThatCanChangeIsAskedEachTime)
{
    rig::Desktop desktop({.depth = 8, .windowManager = false});
    Display* display = XOpenDisplay(nullptr);
    ASSERT_EQ(DefaultVisual(display, 0)->c_class, PseudoColor);
    // The default one, and one made for the toolkit, which has all its cells.
    const Colormap toolkits = XCreateColormap(display, DefaultRootWindow(display), DefaultVisual(display, 0), AllocAll);
    x11::rememberOwnColormap(display, toolkits, DefaultVisual(display, 0));
    unsigned long pixel = 0;
    // Reserves one writable cell in the default colormap, since XStoreColor fails on a cell the
    // client has not allocated. The same pixel is valid in the other colormap because AllocAll
    // reserved every cell there.
    ASSERT_TRUE(XAllocColorCells(display, DefaultColormap(display, 0), False, nullptr, 0, &pixel, 1));
    for (const Colormap colormap : {DefaultColormap(display, 0), toolkits}) {
        // The second round rewrites the same cell, so an answer kept from the first would still
        // read 0xffff instead of 0.
        for (const unsigned short red : {0xffff, 0x0000}) {
            XColor cell{pixel, red, 0, 0, DoRed | DoGreen | DoBlue, 0};
            XStoreColor(display, colormap, &cell);
            const Answer answer = query(display, colormap, pixel);
            EXPECT_TRUE(answer.askedServer);
            EXPECT_EQ(answer.colour.red, red);
        }
    }
    XCloseDisplay(display);
}
