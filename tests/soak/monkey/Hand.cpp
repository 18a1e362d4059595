#include "soak/monkey/Hand.h"

#include "rig/LoopThread.h"

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <span>

using rig::observer;

namespace soak {
namespace {

constexpr KeySym keys[] = {
    XK_Tab,   XK_Tab,  XK_Return, XK_Return,   XK_Escape, XK_space,     XK_space, XK_Up,     XK_Down, XK_Down, XK_Left,
    XK_Right, XK_Home, XK_End,    XK_Prior,    XK_Delete, XK_BackSpace, XK_Next,  XK_F1,     XK_F2,   XK_F4,   XK_F6,
    XK_F10,   XK_Menu, XK_Insert, XK_KP_Enter, XK_0,      XK_7,         XK_minus, XK_period, XK_a,    XK_c,    XK_e,
    XK_f,     XK_m,    XK_n,      XK_o,        XK_s,      XK_v,         XK_w,     XK_x};
constexpr KeySym modifiers[] = {XK_Shift_L, XK_Control_L, XK_Alt_L};
constexpr int buttons[] = {Button1, Button1, Button1, Button1, Button1, Button1, Button2, Button3};

void moveTo(rig::Point point)
{
    XTestFakeMotionEvent(observer(), 0, point.x, point.y, CurrentTime);
}

void sendButton(int button, bool down)
{
    XTestFakeButtonEvent(observer(), button, down, CurrentTime);
}

void sendKey(KeySym key, bool down)
{
    if (key != NoSymbol)
        XTestFakeKeyEvent(observer(), XKeysymToKeycode(observer(), key), down, CurrentTime);
}

void tap(KeySym key)
{
    sendKey(key, true);
    sendKey(key, false);
}

std::span<Widget> childrenOf(Widget widget)
{
    if (!XtIsComposite(widget))
        return {};
    const CompositePart& part = reinterpret_cast<CompositeWidget>(widget)->composite;
    return {part.children, part.num_children};
}

/// The server puts a point beyond its edge on the edge, where another window or the window manager's frame may be. A
/// press there can start the window manager's resize, which holds the server's attention until the release.
rig::Area onScreen(const rig::Area& area)
{
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.right(), DisplayWidth(observer(), 0));
    const int bottom = std::min(area.bottom(), DisplayHeight(observer(), 0));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

/// Those that a user can see: shown, and with some part on the screen.
void collectShownShells(Widget widget, std::vector<Widget>& shells)
{
    if (!XtIsWidget(widget) || widget->core.being_destroyed)
        return;
    if (XtIsShell(widget) && XtParent(widget) && XtIsRealized(widget) && rig::isShown(widget))
        if (const rig::Area visible = onScreen(rig::areaOf(widget)); visible.width > 0 && visible.height > 0)
            shells.push_back(widget);
    for (const auto below : {childrenOf(widget), std::span(widget->core.popup_list, widget->core.num_popups)})
        for (const Widget child : below)
            collectShownShells(child, shells);
}

void collectAreas(Widget widget, const rig::Area& area, const rig::Area& window, std::vector<rig::Area>& areas)
{
    if (area.overlaps(window))
        areas.push_back(area);
    for (const Widget child : childrenOf(widget))
        if (XtIsManaged(child))
            collectAreas(child, {area.x + child->core.x, area.y + child->core.y, child->core.width, child->core.height},
                         window, areas);
}

/// Whether a press there goes to the program. One on a frame must end before the program runs, for the window manager
/// holds the server meanwhile.
bool isProgramAt(rig::Point point, Display* program)
{
    const Window root = DefaultRootWindow(observer());
    Window window = root, child = None;
    for (int x = 0, y = 0; XTranslateCoordinates(observer(), root, window, point.x, point.y, &x, &y, &child) && child;)
        window = child;
    return XtWindowToWidget(program, window) != nullptr;
}

} // namespace

Hand::Hand(unsigned seed, Widget application, std::function<void()> midway)
    : dice(seed), application(application), midway(std::move(midway))
{
    XAutoRepeatOff(observer());
}

int Hand::act()
{
    if (!chooseShell())
        return 0;
    const rig::Area window = onScreen(rig::areaOf(shell));
    targets.clear();
    collectAreas(shell, window, window, targets);

    int count = 1;
    if (dice.oneIn(3)) {
        drag();
    } else if (dice.oneIn(10)) {
        manageWindow();
    } else {
        constexpr void (Hand::*actions[])() = {&Hand::click, &Hand::click, &Hand::click,    &Hand::type,
                                               &Hand::type,  &Hand::type,  &Hand::turnWheel};
        count += dice.below(12);
        for (int done = 0; done < count; ++done)
            (this->*dice.among(actions))();
    }
    rig::settle();
    return count;
}

void Hand::escape()
{
    trace("escape");
    tap(XK_Escape);
    rig::settle();
}

void Hand::shakeLoose()
{
    trace("click on nothing");
    moveTo({DisplayWidth(observer(), 0) - 1, DisplayHeight(observer(), 0) - 1});
    sendButton(Button1, true);
    sendButton(Button1, false);
    rig::settle();
    escape();
}

/// It stays with a window for a while, but is drawn to a menu or list that has popped up.
Widget Hand::chooseShell()
{
    std::vector<Widget> shells;
    collectShownShells(application, shells);
    if (shells.empty())
        return nullptr;
    const auto popup =
        std::find_if(shells.rbegin(), shells.rend(), [](Widget each) { return XtIsOverrideShell(each); });
    if (popup != shells.rend() && !dice.oneIn(3))
        return shell = *popup;
    if (std::ranges::count(shells, shell) && !dice.oneIn(8))
        return shell;
    // The window manager must have restacked before anything is aimed at, and callbacks may take the window meanwhile.
    XRaiseWindow(observer(), XtWindow(shell = dice.among(shells)));
    rig::settle();
    return rig::LoopThread::current()->hasEnded() ? nullptr : chooseShell();
}

rig::Point Hand::aim()
{
    const rig::Area area = onScreen(dice.among(targets));
    return area.at(dice.below(std::max(area.width, 1)), dice.below(std::max(area.height, 1)));
}

void Hand::click()
{
    const KeySym modifier = dice.oneIn(8) ? dice.among(modifiers) : NoSymbol;
    const int button = dice.among(buttons);
    trace("click " + std::to_string(button));
    moveTo(aim());
    sendKey(modifier, true);
    for (int clicks = dice.oneIn(5) ? 2 : 1; clicks > 0; --clicks) {
        // Two presses of one millisecond would count as one.
        XTestFakeButtonEvent(observer(), button, True, 1);
        sendButton(button, false);
    }
    sendKey(modifier, false);
}

void Hand::type()
{
    const KeySym modifier = dice.oneIn(4) ? dice.among(modifiers) : NoSymbol;
    const KeySym key = dice.among(keys);
    trace(std::string("key ") + (modifier ? XKeysymToString(modifier) : "") + " " + XKeysymToString(key));
    sendKey(modifier, true);
    tap(key);
    sendKey(modifier, false);
}

void Hand::turnWheel()
{
    trace("wheel");
    moveTo(aim());
    const int button = Button4 + dice.below(2);
    sendButton(button, true);
    sendButton(button, false);
}

void Hand::drag()
{
    const rig::Point from = aim();
    const int button = dice.among(buttons);
    const bool watched = isProgramAt(from, XtDisplay(application));
    trace("press " + std::to_string(button));
    moveTo(from);
    sendButton(button, true);
    for (int moves = 1 + dice.below(3); moves > 0; --moves) {
        moveTo(dice.oneIn(2) ? aim() : from.movedBy(dice.within(80), dice.within(80)));
        // The press may still have reached a frame that the window manager put there meanwhile, and mwm then drags
        // that window until the release: the program would wait inside a request for the answer, and the hand for
        // the program. Such a drag ends at once.
        if (watched && dice.oneIn(2)) {
            if (!rig::windowManagerAnswers(std::chrono::milliseconds(300))) {
                trace("the window manager drags a window");
                break;
            }
            rig::settle();
            if (rig::LoopThread::current()->hasEnded())
                break;
            midway();
        }
        if (dice.oneIn(10))
            type();
    }
    trace("release");
    sendButton(button, false);
}

void Hand::manageWindow()
{
    if (XtIsOverrideShell(shell))
        return;
    const Window window = XtWindow(shell);
    const int action = dice.below(6);
    trace("window action " + std::to_string(action) + " on " + XtName(shell));
    if (action < 2) {
        const int width = 20 + dice.below(900), height = 20 + dice.below(700);
        trace("  to " + std::to_string(width) + " by " + std::to_string(height));
        XResizeWindow(observer(), window, width, height);
    } else if (action < 3) {
        XMoveWindow(observer(), window, dice.below(600) - 50, dice.below(400));
    } else if (action < 4) {
        XLowerWindow(observer(), window);
    } else if (action < 5 && XtIsTopLevelShell(shell)) {
        XIconifyWindow(observer(), window, 0);
        rig::settle();
        XMapWindow(observer(), window);
    } else if (!XtIsTopLevelShell(shell) || dice.oneIn(10)) {
        rig::User().closeWindow(shell);
    }
}

} // namespace soak
