#pragma once

#include "rig/User.h"
#include "soak/monkey/Dice.h"

namespace soak {

/// Random input through the server and the window manager. Unlike rig::User it does not wait for the program.
class Hand {
public:
    /// `midway` is called now and then while a button is down and the program has caught up.
    Hand(unsigned seed, Widget application, std::function<void()> midway);

    /// Sends a few actions at once, lets the program work on them, and answers how many they were.
    int act();
    /// What a user does to get out of menus and modes.
    void escape();
    /// What a user does when the program seems to ignore them: a click where no window is, then Escape. It ends a pick
    /// for help on context, which holds the pointer and may have started after the last escape.
    void shakeLoose();

private:
    Widget chooseShell();
    rig::Point aim();
    void click();
    void type();
    void turnWheel();
    void drag();
    void manageWindow();

    Dice dice;
    Widget application;
    std::function<void()> midway;
    /// Only compared: it may be gone.
    Widget shell = nullptr;
    std::vector<rig::Area> targets;
};

} // namespace soak
