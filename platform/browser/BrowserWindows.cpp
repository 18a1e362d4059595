/*
 * Finds windows by walking the X window tree and comparing the process number each window
 * announces with those the BrowserProcess owns. To catch a window that is about to open, call
 * ignorePresent first, then cause the opening, then awaitNew, which polls until an unlisted window
 * is visible. A failed query counts as no match, so windows may vanish at any moment.
 */
#include "browser/BrowserWindows.h"

#include "VYRServices.h"
#include "browser/BrowserProcess.h"

#include <chrono>
#include <cstdlib>
#include <span>

namespace {

// XCB allocates replies and errors with malloc, so they are released with free. A null reply is
// allowed.
template <class Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

} // namespace

BrowserWindows::BrowserWindows(const BrowserProcess& browser) : browser(browser)
{
    int screenNumber = 0;
    connection = xcb_connect(nullptr, &screenNumber);
    // The root then stays XCB_NONE, so present finds nothing and awaitNew returns 0 at once.
    if (xcb_connection_has_error(connection))
        return;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    while (screenNumber-- > 0)
        xcb_screen_next(&screen);
    root = screen.data->root;

    constexpr std::string_view name = "_NET_WM_PID";
    if (const auto reply =
            owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr)))
        processAtom = reply->atom;
}

BrowserWindows::~BrowserWindows()
{
    xcb_disconnect(connection);
}

void BrowserWindows::ignorePresent()
{
    ignored = present();
}

int BrowserWindows::awaitNew(int timeoutMilliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    // A launcher that ends without an error does not stop the wait, as its window may belong to
    // another process.
    for (; root && !browser.hasFailed() && Clock::now() < deadline; VYRSleep(20))
        for (const xcb_window_t window : present())
            if (!ignored.contains(window) && isOnScreen(window))
                return static_cast<int>(window);
    return 0;
}

std::set<xcb_window_t> BrowserWindows::present()
{
    // Window managers put windows inside frames, so children, grandchildren and
    // great-grandchildren of the root are examined. Below a match the search goes no deeper.
    constexpr int deepestFrame = 3;
    std::set<xcb_window_t> found;
    if (root)
        collect(root, deepestFrame, found);
    return found;
}

void BrowserWindows::collect(xcb_window_t window, int levels, std::set<xcb_window_t>& found)
{
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return;
    for (const xcb_window_t child : std::span(xcb_query_tree_children(tree.get()), tree->children_len))
        if (belongsToBrowser(child))
            found.insert(child);
        else if (levels > 1)
            collect(child, levels - 1, found);
}

bool BrowserWindows::belongsToBrowser(xcb_window_t window)
{
    const auto request = xcb_get_property(connection, 0, window, processAtom, XCB_ATOM_CARDINAL, 0, 1);
    const auto reply = owned(xcb_get_property_reply(connection, request, nullptr));
    return reply && reply->format == 32 && reply->value_len == 1 &&
           browser.owns(*static_cast<const pid_t*>(xcb_get_property_value(reply.get())));
}

// Menus and tooltips usually set override_redirect and so are passed over.
bool BrowserWindows::isOnScreen(xcb_window_t window)
{
    const auto reply =
        owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE && !reply->override_redirect;
}

void BrowserWindows::move(int window, int x, int y)
{
    configure(window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, x, y);
}

void BrowserWindows::resize(int window, int width, int height)
{
    configure(window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, width, height);
}

void BrowserWindows::configure(int window, int mask, int first, int second)
{
    // XCB expects the values in the order of the mask bits: x before y, width before height.
    const int values[] = {first, second};
    // Waiting for the check ensures that the server has handled the request before a short-lived
    // connection closes. An error is freed and ignored.
    owned(xcb_request_check(connection,
                            xcb_configure_window_checked(connection, window, static_cast<uint16_t>(mask), values)));
}
