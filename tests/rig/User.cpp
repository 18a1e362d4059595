#include "rig/User.h"

#include "rig/LoopThread.h"
#include "x11/Handles.h"
#include "x11/Memory.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <bit>
#include <map>
#include <poll.h>
#include <sstream>
#include <stdexcept>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace rig {
namespace {

constexpr auto doubleClickTime = 270ms;

/// One turn each for the window manager and the program; false when the program found nothing to do. A window manager
/// that has not answered is not waited for again: it is dragging a window and will not answer before the release.
bool programHadWork(LoopThread& loop, bool& managerAnswers)
{
    Display* display = loop.display();
    XSync(observer(), False);
    XSync(display, False);
    if (managerAnswers && !loop.holdsServerGrab())
        managerAnswers = windowManagerAnswers(5s);
    XSync(display, False);

    const auto progress = [display] { return std::pair(XNextRequest(display), XQLength(display)); };
    const auto before = progress();
    loop.step();
    return progress() != before;
}

Window windowAt(Point point)
{
    Display* display = observer();
    const Window root = DefaultRootWindow(display);
    Window window = root, child = None;
    for (int x = 0, y = 0; XTranslateCoordinates(display, root, window, point.x, point.y, &x, &y, &child) && child;)
        window = child;
    return window;
}

void sendMotion(Point point)
{
    XTestFakeMotionEvent(observer(), 0, point.x, point.y, CurrentTime);
}

void sendButton(int button, bool down)
{
    XTestFakeButtonEvent(observer(), button, down, CurrentTime);
}

/// A symbol that the keyboard lacks is put on a key that has none.
KeyCode keyFor(KeySym symbol)
{
    Display* display = observer();
    static std::map<KeySym, KeyCode> added;
    if (const KeyCode code = added.contains(symbol) ? added[symbol] : XKeysymToKeycode(display, symbol))
        return code;

    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    const x11::XlibMemory<KeySym> map(XGetKeyboardMapping(display, first, last - first + 1, &perKey));
    for (int code = last; code > first; --code) {
        const KeySym* row = map.get() + (code - first) * perKey;
        if (std::count(row, row + perKey, NoSymbol) < perKey)
            continue;
        // The first fake key makes the server switch keyboards, which would bring the old mapping back.
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        settle();
        KeySym levels[] = {symbol, symbol};
        XChangeKeyboardMapping(display, code, 2, levels, 1);
        settle();
        return added[symbol] = static_cast<KeyCode>(code);
    }
    throw std::runtime_error("the keyboard has no free key left");
}

std::vector<KeyCode> keysFor(KeySym symbol)
{
    const KeyCode code = keyFor(symbol);
    const auto level = [code](int index) { return XkbKeycodeToKeysym(observer(), code, 0, index); };
    if (level(0) != symbol && level(1) == symbol)
        return {keyFor(XK_Shift_L), code};
    return {code};
}

std::vector<KeyCode> keysFor(const std::string& chord)
{
    static const std::map<std::string, KeySym> modifiers{
        {"Ctrl", XK_Control_L}, {"Shift", XK_Shift_L}, {"Alt", XK_Alt_L}};
    std::vector<KeyCode> keys;
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const KeySym symbol = modifiers.contains(name) ? modifiers.at(name) : XStringToKeysym(name.c_str());
        if (symbol == NoSymbol)
            throw std::runtime_error("no key is named " + name);
        keys.push_back(keyFor(symbol));
    }
    return keys;
}

void sendKeys(std::vector<KeyCode> keys, bool down)
{
    if (!down)
        std::reverse(keys.begin(), keys.end());
    for (const KeyCode key : keys)
        XTestFakeKeyEvent(observer(), key, down, CurrentTime);
}

// Both go out before the program runs, or a slow turn would make the server repeat the key.
void tap(const std::vector<KeyCode>& keys)
{
    sendKeys(keys, true);
    sendKeys(keys, false);
    settle();
}

KeySym symbolFor(char32_t character)
{
    constexpr KeySym controlKeys = 0xFF00, unicodeKeys = 0x1000000;
    if (character == '\n')
        return XK_Return;
    if (character < ' ')
        return controlKeys + character;
    return character < 0x100 ? character : unicodeKeys + character;
}

std::u32string decodeUtf8(const std::string& text)
{
    std::u32string characters;
    for (const unsigned char byte : text)
        if (const int ones = std::countl_one(byte); ones == 1)
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        else
            characters += byte & (0x7F >> ones);
    return characters;
}

} // namespace

bool windowManagerAnswers(std::chrono::milliseconds patience)
{
    Display* display = observer();
    const x11::OwnedWindow probe(display,
                                 XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0));
    XSelectInput(display, probe, StructureNotifyMask);
    XResizeWindow(display, probe, 2, 2);

    for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
        for (XEvent event; XPending(display);)
            if (XNextEvent(display, &event); event.type == ConfigureNotify && event.xconfigure.window == probe)
                return true;
        pollfd socket{ConnectionNumber(display), POLLIN, 0};
        poll(&socket, 1, 5);
    }
    return false;
}

void settle()
{
    LoopThread* loop = LoopThread::current();
    if (!loop || loop->hasEnded()) {
        windowManagerAnswers(5s);
        return;
    }
    // Twice, because the first turn may only finish one that was cut short.
    const auto deadline = Clock::now() + 30s;
    bool managerAnswers = true;
    for (int quietTurns = 0; quietTurns < 2 && !loop->hasEnded();) {
        quietTurns = programHadWork(*loop, managerAnswers) ? 0 : quietTurns + 1;
        if (Clock::now() > deadline)
            throw std::runtime_error("the program never comes to rest");
    }
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    const auto end = Clock::now() + deadline;
    for (settle(); !condition(); settle()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void User::moveTo(Spot spot)
{
    sendMotion(position = spot);
    settle();
}

void User::aimAt(Spot spot)
{
    moveTo(spot);
    if (const Window window = windowAt(spot); std::exchange(lastPressWindow, window) == window)
        pause(std::chrono::ceil<std::chrono::milliseconds>(lastClickTime + doubleClickTime - Clock::now()));
}

void User::press(Spot spot, int button)
{
    aimAt(spot);
    sendButton(button, true);
    settle();
}

void User::release(int button)
{
    sendButton(button, false);
    settle();
    lastClickTime = Clock::now();
}

// The release follows at once, so that on a slow machine a click does not become a held button.
void User::click(Spot spot, int button)
{
    aimAt(spot);
    sendButton(button, true);
    release(button);
}

void User::doubleClick(Spot spot, int button)
{
    aimAt(spot);
    sendButton(button, true);
    sendButton(button, false);
    XTestFakeButtonEvent(observer(), button, True, 5); // Two events of one millisecond would count as one.
    release(button);
}

void User::glideTo(Spot spot)
{
    constexpr int steps = 5;
    const Point from = position;
    for (int step = 1; step <= steps; ++step)
        moveTo(from.movedBy((spot.x - from.x) * step / steps, (spot.y - from.y) * step / steps));
}

void User::drag(Spot from, Spot to, int button)
{
    press(from, button);
    glideTo(to);
    release(button);
}

void User::wheel(Spot spot, int ticks)
{
    moveTo(spot);
    for (int tick = 0; tick < std::abs(ticks); ++tick) {
        sendButton(ticks < 0 ? Button4 : Button5, true);
        sendButton(ticks < 0 ? Button4 : Button5, false);
        settle();
    }
}

void User::type(const std::string& text)
{
    for (const char32_t character : decodeUtf8(text))
        tap(keysFor(symbolFor(character)));
}

void User::key(const std::string& chord)
{
    tap(keysFor(chord));
}

void User::hold(const std::string& chord)
{
    sendKeys(keysFor(chord), true);
    settle();
}

void User::letGo(const std::string& chord)
{
    sendKeys(keysFor(chord), false);
    settle();
}

void User::pause(std::chrono::milliseconds duration)
{
    if (duration > 0ms)
        std::ignore = eventually([] { return false; }, duration);
}

void User::activate(Thing thing)
{
    const Area frame = frameOf(thing);
    click(frame.at(frame.width / 2, 3));
}

// What mwm's Close does; its own keys reach only a window that has the focus, which a blocked one may never get.
void User::closeWindow(Thing thing)
{
    Display* display = observer();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = XtWindow(shellOf(thing));
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    settle();
}

void User::moveWindow(Thing thing, int dx, int dy)
{
    holdWindowMoved(thing, dx, dy);
    release();
}

void User::holdWindowMoved(Thing thing, int dx, int dy)
{
    const Area frame = frameOf(thing);
    holdDecoration(frame.at(frame.width / 2, 14), dx, dy);
}

void User::resizeWindow(Thing thing, int dx, int dy)
{
    const Area frame = frameOf(thing);
    dragDecoration(frame.at(frame.width - 1, frame.height - 1), dx, dy);
}

void User::iconify(Thing thing)
{
    XIconifyWindow(observer(), XtWindow(shellOf(thing)), 0);
    settle();
}

void User::deiconify(Thing thing)
{
    XMapWindow(observer(), XtWindow(shellOf(thing)));
    settle();
}

// mwm answers no request during a drag, so nothing can settle until the release.
void User::dragDecoration(Point from, int dx, int dy)
{
    holdDecoration(from, dx, dy);
    release();
}

void User::holdDecoration(Point from, int dx, int dy)
{
    press(from);
    // A first move outwards takes mwm past its threshold, and over the edge where a resize begins.
    for (const Point point : {from.movedBy(8, 8), from.movedBy(9, 9), position = from.movedBy(dx, dy)}) {
        sendMotion(point);
        windowManagerAnswers(60ms);
    }
}

} // namespace rig
