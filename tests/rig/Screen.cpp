/*
 * Tells tests what is on the screen by combining two sources: the widget tree, for names, labels
 * and shells, and the X server, for positions, visibility and pixels. Questions about a widget's
 * window go over the widget's own connection, while pictures go over observer(), a separate
 * connection that is opened on first use and kept until closeObserver(). Functions that need a
 * window go through realized(), which throws when there is none; searches answer null and
 * isShown() answers false instead.
 */
#include "rig/Screen.h"

#include "rig/Process.h"
#include "x11/Memory.h"
#include "x11/Resources.h"
#include "x11/String.h"

#include <X11/IntrinsicP.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>
#include <Xm/Label.h>
#include <Xm/LabelG.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <ostream>
#include <set>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace rig {
namespace {

Display* connection = nullptr;

Widget realized(Widget widget)
{
    // For a gadget, XtWindowOfObject gives the window of the nearest widget above it, so gadgets
    // pass as well.
    if (!widget || !XtWindowOfObject(widget))
        throw std::runtime_error("the test aims at something that has no window");
    return widget;
}

bool isLabel(Widget widget)
{
    // Push buttons and toggles count too, being subclasses of the label; gadgets have a class tree
    // of their own and need the second test.
    return XmIsLabel(widget) || XmIsLabelGadget(widget);
}

Widget findBelow(Widget widget, const std::function<bool(Widget)>& matches)
{
    std::vector<Widget> below;
    if (widget && XtIsComposite(widget)) {
        const auto& composite = reinterpret_cast<CompositeWidget>(widget)->composite;
        below.assign(composite.children, composite.children + composite.num_children);
    }
    // Pop-up shells are kept apart from the ordinary children. Gadgets have no such list, hence
    // the test for a real widget.
    if (widget && XtIsWidget(widget))
        below.insert(below.end(), widget->core.popup_list, widget->core.popup_list + widget->core.num_popups);

    // Depth first: all that lies below one child is searched before its next sibling, and the
    // starting widget itself is not tested. If the first child contains a match and the second
    // child is one, the match inside the first wins.
    for (const Widget child : below)
        if (const Widget found = matches(child) ? child : findBelow(child, matches))
            return found;
    return nullptr;
}

Colour colourOf(unsigned long pixel)
{
    Display* display = observer();
    // At this depth the pixel value is taken as 0xRRGGBB itself, which saves asking the server.
    if (DefaultDepth(display, 0) == 24)
        return pixel & 0xFFFFFF;
    XColor colour{};
    colour.pixel = pixel;
    int count = 0;
    // The screen shows its pixels through the installed colour map, which may differ from the
    // default one, so the default is only the fallback.
    const x11::XlibMemory<Colormap> installed(XListInstalledColormaps(display, DefaultRootWindow(display), &count));
    XQueryColor(display, count > 0 ? *installed : DefaultColormap(display, 0), &colour);
    // X gives 16 bits a channel, of which the upper 8 are kept: red 0xFFFF, green 0x8000 and blue
    // 0 give 0xFF8000.
    return (colour.red >> 8) << 16 | (colour.green >> 8) << 8 | colour.blue >> 8;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Point& point)
{
    return out << "(" << point.x << ", " << point.y << ")";
}

std::ostream& operator<<(std::ostream& out, const Area& area)
{
    return out << area.width << "x" << area.height << " at " << area.at(0, 0);
}

Area areaOf(Display* display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    Area area{0, 0, attributes.width, attributes.height};
    Window child = None;
    // The attributes give a position relative to the parent, which may be the window manager's
    // frame, so the window's origin is translated to the root instead.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &area.x, &area.y, &child);
    return area;
}

Area areaOf(Thing thing)
{
    const Widget widget = realized(thing.widget);
    const Area window = areaOf(XtDisplayOfObject(widget), XtWindowOfObject(widget));
    if (XtIsWidget(widget))
        return window;
    // A gadget draws in its parent's window and its position is relative to that: at (10, 5) in a
    // window at (100, 50), it is at (110, 55) on the screen.
    return {window.x + widget->core.x, window.y + widget->core.y, widget->core.width, widget->core.height};
}

Area frameOf(Thing thing)
{
    const Widget shell = realized(shellOf(thing));
    // Climbs until the parent is the root. That ends at the outermost decoration, or at the shell
    // itself when nothing has put a frame around it.
    for (Window window = XtWindow(shell);;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        XQueryTree(XtDisplay(shell), window, &root, &parent, &children, &count);
        XFree(children);
        if (parent == root || parent == None)
            return areaOf(XtDisplay(shell), window);
        window = parent;
    }
}

bool isShown(Thing thing)
{
    const Widget widget = thing.widget;
    // The window found for a gadget is its parent's and says nothing about the gadget, so that
    // must be managed as well.
    if (!widget || !XtWindowOfObject(widget) || (!XtIsWidget(widget) && !XtIsManaged(widget)))
        return false;
    XWindowAttributes attributes{};
    XGetWindowAttributes(XtDisplayOfObject(widget), XtWindowOfObject(widget), &attributes);
    // Viewable means that the window and its ancestors are mapped; one that is covered by others
    // still counts.
    return attributes.map_state == IsViewable;
}

Widget shellOf(Thing thing)
{
    Widget widget = thing.widget;
    while (widget && !XtIsShell(widget))
        widget = XtParent(widget);
    return widget;
}

Widget find(Thing thing, const std::string& name)
{
    return findBelow(thing.widget, [&](Widget widget) { return XtName(widget) == name; });
}

Widget findLabelled(Thing thing, const std::string& text)
{
    // The class is tested first, so that textOf() is asked for a label string only where there is
    // one.
    return findBelow(thing.widget,
                     [&](Widget widget) { return isLabel(widget) && XtIsManaged(widget) && textOf(widget) == text; });
}

std::string textOf(Thing thing)
{
    const Widget widget = thing.widget;
    // XmTextGetString returns a copy that the caller must free, which the owner does once the
    // string is built.
    if (widget && (XmIsText(widget) || XmIsTextField(widget)))
        return x11::XtMemory<char>(XmTextGetString(widget)).get();
    return x11::textOf(widget, XmNlabelString);
}

Picture::Picture(const Area& area) : width(area.width)
{
    const x11::Image image(XGetImage(observer(), DefaultRootWindow(observer()), area.x, area.y, area.width, area.height,
                                     AllPlanes, ZPixmap));
    if (!image)
        throw std::runtime_error("the test looks at something off the screen");
    pixels.reserve(area.width * area.height);
    std::unordered_map<Pixel, Colour> known; // On an 8-bit screen each colour is a question to the server.
    // Stored row by row, as at() expects: in a picture 10 wide, (3, 2) is entry 23.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const auto [entry, isNew] = known.try_emplace(XGetPixel(image.get(), x, y));
            if (isNew)
                entry->second = colourOf(entry->first);
            pixels.push_back(entry->second);
        }
}

int Picture::count(Colour colour) const
{
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

int Picture::distinctColours() const
{
    return static_cast<int>(std::set<Colour>(pixels.begin(), pixels.end()).size());
}

Colour colourAt(Point point)
{
    return Picture(Area{point.x, point.y, 1, 1}).at(0, 0);
}

void screenshot(const std::string& name)
{
    const char* folder = getenv("VYR_TEST_SCREENSHOTS");
    if (!folder)
        return;
    // The pixels come through our own connection: another program could not get past a server grab.
    const int width = DisplayWidth(observer(), 0), height = DisplayHeight(observer(), 0);
    const Picture screen(Area{0, 0, width, height});
    // The header of a binary PPM, which is followed by three bytes for each pixel: red, green,
    // blue.
    std::string bytes = "P6 " + std::to_string(width) + " " + std::to_string(height) + " 255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const int shift : {16, 8, 0})
                bytes.push_back(static_cast<char>(screen.at(x, y) >> shift));
    // Without wait(), the temporary Process would be destroyed at once and would kill the
    // converter.
    Process({"convert", writeFile("screen.ppm", bytes), "-trim", "+repage", folder + ("/" + name + ".png")}).wait();
}

int serverResourceCount(Display* display)
{
    int types = 0;
    XResType* counts = nullptr;
    // XRes identifies a client by any id from its range, so a freshly allocated one will do.
    XResQueryClientResources(display, XAllocID(display), &types, &counts);
    const x11::XlibMemory<XResType> owner(counts);
    int total = 0;
    for (const XResType& type : std::span(counts, types))
        total += static_cast<int>(type.count);
    return total;
}

Display* observer()
{
    if (!connection) {
        connection = XOpenDisplay(nullptr);
        if (!connection)
            throw std::runtime_error("the test has no desktop");
        // Without this, a server grab by the program would stall the test's own input and
        // pictures.
        XTestGrabControl(connection, True);
    }
    return connection;
}

void closeObserver()
{
    // Clearing the pointer makes a second call harmless and lets observer() connect afresh for the
    // next desktop.
    if (connection)
        XCloseDisplay(std::exchange(connection, nullptr));
}

} // namespace rig
