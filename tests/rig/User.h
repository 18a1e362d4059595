#pragma once

#include "rig/Screen.h"

#include <chrono>
#include <functional>
#include <string>

namespace rig {

/// Lets the program and the window manager work until neither has anything left to do. Timers are not waited for.
void settle();

/// Whether the window manager has dealt with all that came before: it has granted a request of ours in that time.
/// Without one the server grants it at once. mwm answers nothing while it drags a window.
bool windowManagerAnswers(std::chrono::milliseconds patience);

/// Lets the program run until a condition holds; false when the deadline passes first.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds deadline = std::chrono::seconds(15));

/// A point on the screen, or the middle of a thing.
struct Spot : Point {
    Spot(Point point) : Point(point) {}
    Spot(Widget widget) : Point(areaOf(widget).centre()) {}
    Spot(VYRDialog& object) : Point(areaOf(object).centre()) {}
    Spot(VYRDialog* object) : Spot(*object) {}
};

/// Real input, through the server and the window manager. Every action has settled when it returns.
class User {
public:
    void moveTo(Spot spot);
    /// A press in the window of the last one waits until it can no longer count as a double click.
    void press(Spot spot, int button = 1);
    void release(int button = 1);
    void click(Spot spot, int button = 1);
    void doubleClick(Spot spot, int button = 1);
    /// Moves there in a few steps, as a hand does; with press() and release() it makes a drag that can be watched.
    void glideTo(Spot spot);
    void drag(Spot from, Spot to, int button = 1);
    /// Positive ticks scroll down.
    void wheel(Spot spot, int ticks);

    /// UTF-8; "\n", "\t" and "\b" are Return, Tab and BackSpace.
    void type(const std::string& text);
    /// X keysym names, with modifiers in front: "Escape", "Shift+Tab", "Ctrl+Alt+s".
    void key(const std::string& chord);
    /// Holds keys down across other actions: `hold("Ctrl"); click(line); letGo("Ctrl");`.
    void hold(const std::string& chord);
    void letGo(const std::string& chord);

    /// Only for where the passing of time is the behaviour under test. The program runs meanwhile.
    void pause(std::chrono::milliseconds duration);

    // Through the window manager, on the window that holds the thing.
    void activate(Thing thing);
    void closeWindow(Thing thing);
    /// By the title bar.
    void moveWindow(Thing thing, int dx, int dy);
    /// The same, but the button stays down until release(). Meanwhile mwm answers no request for a new geometry.
    void holdWindowMoved(Thing thing, int dx, int dy);
    /// By the bottom right corner.
    void resizeWindow(Thing thing, int dx, int dy);
    void iconify(Thing thing);
    void deiconify(Thing thing);

private:
    void aimAt(Spot spot);
    void dragDecoration(Point from, int dx, int dy);
    void holdDecoration(Point from, int dx, int dy);

    Point position;
    Window lastPressWindow = None;
    std::chrono::steady_clock::time_point lastClickTime;
};

} // namespace rig
