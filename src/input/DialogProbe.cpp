/*
 * Finds the widget under a point and calls the help callbacks nearest to it, which is how a drag
 * learns what dialog object it is over. The search asks the server for the window tree, then picks
 * the deepest window that belongs to a viewable widget of this program.
 */
#include "input/DialogProbe.h"

#include "x11/Memory.h"

#include <Xm/FileSB.h>
#include <Xm/MessageB.h>

#include <span>
#include <vector>

namespace {

/// Appends the windows that hold the point, outermost first. Borders and far edges count as inside.
void collectWindowsAtPoint(Display* display, Window window, int x, int y, std::vector<Window>& found)
{
    Window root = None, parent = None, *children = nullptr;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0, count = 0;
    if (!XGetGeometry(display, window, &root, &left, &top, &width, &height, &border, &depth))
        return;
    // With a width of 100 and a border of 2, offsets from -2 to 102 are inside.
    const auto within = [edge = static_cast<int>(border)](int offset, unsigned size) {
        return offset >= -edge && offset <= static_cast<int>(size) + edge;
    };
    // A window that misses the point is left out with its whole subtree, which saves the requests
    // for its children.
    if (!within(x - left, width) || !within(y - top, height))
        return;

    found.push_back(window);
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    const x11::XlibMemory<Window> owner(children);
    // A child's position is relative to its parent, so the point is moved into this window's
    // coordinates first.
    for (const Window child : std::span(children, count))
        collectWindowsAtPoint(display, child, x - left, y - top, found);
}

/// The help callback of a message box is its third button, which may read Ignore; that of a file box is its Help
/// button.
bool wouldPressButton(Widget widget, int reason)
{
    return XmIsMessageBox(widget) || (XmIsFileSelectionBox(widget) && reason == probeReason);
}

} // namespace

Widget widgetAtPoint(Display* display, Window window, int x, int y)
{
    std::vector<Window> windows;
    collectWindowsAtPoint(display, window, x, y, windows);
    // XQueryTree lists siblings from bottom to top, so going backwards meets the topmost branch
    // first, and the innermost window in it.
    for (auto candidate = windows.rbegin(); candidate != windows.rend(); ++candidate) {
        const Widget widget = XtWindowToWidget(display, *candidate);
        XWindowAttributes attributes{};
        if (widget && XGetWindowAttributes(display, *candidate, &attributes) && attributes.map_state == IsViewable)
            return widget;
    }
    return nullptr;
}

void callNearestHelp(Widget widget, int reason, XEvent event)
{
    // Climbs until a widget has callbacks, or ends at null past the shell, in which case nothing
    // is called.
    while (widget && XtHasCallbacks(widget, XmNhelpCallback) != XtCallbackHasSome)
        widget = XtParent(widget);
    // The event is this function's own copy, so callbacks must not keep its address.
    XmAnyCallbackStruct call{reason, &event};
    if (widget && !wouldPressButton(widget, reason))
        XtCallCallbacks(widget, XmNhelpCallback, &call);
}
