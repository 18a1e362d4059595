#pragma once

#include <xcb/xcb.h>

#include <set>

class BrowserProcess;

/// Finds a browser's top-level windows, through a connection of its own: a window that vanishes during the search then
/// troubles nobody's error handler.
class BrowserWindows {
public:
    explicit BrowserWindows(const BrowserProcess& browser);
    BrowserWindows(const BrowserWindows&) = delete;
    BrowserWindows& operator=(const BrowserWindows&) = delete;
    ~BrowserWindows();

    void ignorePresent();
    /// Waits until one is on the screen that is not ignored; 0 when none comes.
    int awaitNew(int timeoutMilliseconds);

    void move(int window, int x, int y);
    void resize(int window, int width, int height);

private:
    void collect(xcb_window_t window, int levels, std::set<xcb_window_t>& found);
    std::set<xcb_window_t> present();
    bool belongsToBrowser(xcb_window_t window);
    bool isOnScreen(xcb_window_t window);
    void configure(int window, int mask, int first, int second);

    const BrowserProcess& browser;
    xcb_connection_t* connection;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t processAtom = XCB_NONE;
    std::set<xcb_window_t> ignored;
};
