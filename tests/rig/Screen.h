#pragma once

#include <X11/Intrinsic.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class VYRDialog;

namespace rig {

/// In the coordinates of the screen.
struct Point {
    int x = 0, y = 0;

    Point movedBy(int dx, int dy) const { return {x + dx, y + dy}; }
    bool operator==(const Point&) const = default;
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Point at(int dx, int dy) const { return {x + dx, y + dy}; }
    Point centre() const { return at(width / 2, height / 2); }
    bool overlaps(const Area& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    bool contains(const Area& o) const
    {
        return x <= o.x && y <= o.y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool operator==(const Area&) const = default;
};

std::ostream& operator<<(std::ostream&, const Point&);
std::ostream& operator<<(std::ostream&, const Area&);

/// A widget, a gadget, or a dialog object standing for its outermost widget.
struct Thing {
    Thing(Widget widget) : widget(widget) {}
    Thing(VYRDialog& object);
    Thing(VYRDialog* object) : Thing(*object) {}

    Widget widget;
};

/// Where the server has it now. A thing that has no window ends the test.
Area areaOf(Thing thing);
Area areaOf(Display* display, Window window);
/// The window that the thing is in, with the window manager's decoration.
Area frameOf(Thing thing);
/// Whether it and all above it are mapped.
bool isShown(Thing thing);

Widget shellOf(Thing thing);
/// The first widget of that name below the thing, pop-ups included; null when there is none.
Widget find(Thing thing, const std::string& name);
/// The first managed label or button below the thing that reads so; null when there is none.
Widget findLabelled(Thing thing, const std::string& text);
/// What a label, a button or a text widget reads.
std::string textOf(Thing thing);

/// 0xRRGGBB.
using Colour = std::uint32_t;

/// What is on the screen in an area, whoever drew it.
class Picture {
public:
    explicit Picture(const Area& area);
    explicit Picture(Thing thing) : Picture(areaOf(thing)) {}

    Colour at(int x, int y) const { return pixels.at(y * width + x); }
    int count(Colour colour) const;
    int distinctColours() const;
    bool operator==(const Picture&) const = default;

private:
    int width;
    std::vector<Colour> pixels;
};

Colour colourAt(Point point);

/// Saves the whole screen as NAME.png in the folder that VYR_TEST_SCREENSHOTS names, when it is set.
void screenshot(const std::string& name);

/// How many windows, pixmaps, GCs, cursors and so on the server holds for a connection.
int serverResourceCount(Display* display);

/// The test's own connection to the desktop, which no server grab holds up.
Display* observer();
void closeObserver();

} // namespace rig
