// A window manager places the frame where it is asked to, but reports where the window inside it is. The frame can be
// measured only once it is on the screen, so a window is first put where the known frames suggest, and corrected when
// it is mapped.

#include "windows/l_VYRDlgWindow.h"

#include "VYRSettingRepository.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"

#include <X11/IntrinsicP.h>

#include <cstdio>
#include <limits>

int l_VYRDlgWindow::_deco_width = -1;
int l_VYRDlgWindow::_deco_height = -1;

namespace {

constexpr short noCoordinate = std::numeric_limits<short>::min();
/// For a window whose former geometry is unusable.
constexpr BSize fallbackSize{440, 921};

std::string positionKey(const VYRString& windowName)
{
    return windowName.str() + ".path";
}

bool isRestorable(const DRECT& saved, BSize screen)
{
    return saved.x >= 0 && saved.y >= 0 && saved.width > 0 && saved.height > 0 &&
           std::max(saved.x, saved.width) <= screen.width && std::max(saved.y, saved.height) <= screen.height;
}

} // namespace

BSize l_VYRDlgWindow::screenSize() const
{
    Display* display = GetApplicationDisplay();
    Screen* screen = widget ? XtScreen(widget) : display ? DefaultScreenOfDisplay(display) : nullptr;
    return screen ? BSize{WidthOfScreen(screen), HeightOfScreen(screen)} : BSize{};
}

void l_VYRDlgWindow::GetMaximumSize(int* height, int* width) const
{
    if (!height || !width)
        return;
    *height = screenSize().height;
    *width = screenSize().width;
}

DPOS l_VYRDlgWindow::frameOffset() const
{
    if (measuredFrameOffset)
        return *measuredFrameOffset;
    const bool undecorated = x11::get<int>(shell(), XmNmwmDecorations, -1) == 0;
    return undecorated ? DPOS{} : DPOS{std::max(_deco_width, 0), std::max(_deco_height, 0)};
}

DRECT l_VYRDlgWindow::shellRect() const
{
    const DPOS origin = shellState == ShellState::Mapped ? x11::rootPositionOf(shell()) : DPOS{rect.x, rect.y};
    const BSize size = x11::sizeOf(shell());
    return {origin.x, origin.y, size.width, size.height};
}

DRECT l_VYRDlgWindow::maximizedRect() const
{
    const auto [border, titleBar] = frameOffset();
    return {border, titleBar, screenSize().width - 2 * border, screenSize().height - border - titleBar};
}

// ---- Placing the shell

void l_VYRDlgWindow::applyWindowPosition()
{
    if (hasStyle(VYRDlgAtRightEdge))
        alignWithRightEdge();
    moveShell({rect.x, rect.y});
}

void l_VYRDlgWindow::alignWithRightEdge()
{
    const Widget area = documentWindow() ? documentWindow()->GetBaseWidget(documentClientArea) : nullptr;
    if (!area || !XtIsRealized(area))
        return;
    const DPOS origin = x11::rootPositionOf(area);
    rect.x = origin.x + x11::sizeOf(area).width - rect.width;
    rect.y = origin.y;
}

void l_VYRDlgWindow::moveShell(DPOS target)
{
    if (isEmbedded())
        return;
    if (shellState != ShellState::Mapped)
        wantedPosition = target;
    // A dialog shell that is moved before its first pop-up collapses.
    if (shellState == ShellState::Down || !shell())
        return;

    const Position x = x11::toPosition(target.x - frameOffset().x);
    const Position y = x11::toPosition(target.y - frameOffset().y);
    if (!XtIsRealized(shell())) {
        x11::set(shell(), XmNx, x, XmNy, y);
        return;
    }
    // Xt would skip the move when the frame goes to where the window is now.
    lastPlacementRequest = NextRequest(XtDisplay(shell()));
    XMoveWindow(XtDisplay(shell()), XtWindow(shell()), x, y);
    shell()->core.x = x11::toPosition(target.x);
    shell()->core.y = x11::toPosition(target.y);
}

void l_VYRDlgWindow::configureShell(const DRECT& target)
{
    if (isEmbedded())
        return;
    if (shellState != ShellState::Mapped) {
        x11::requestSize(shell(), {target.width, target.height});
        moveShell({target.x, target.y});
        return;
    }
    // In one request, or the window would be seen in a state between the two.
    lastPlacementRequest = NextRequest(XtDisplay(shell()));
    XMoveResizeWindow(XtDisplay(shell()), XtWindow(shell()), target.x - frameOffset().x, target.y - frameOffset().y,
                      x11::toDimension(target.width), x11::toDimension(target.height));
}

// ---- Maximised, minimised and full screen

void l_VYRDlgWindow::Maximize()
{
    maximizePending = !built;
    if (!built || maximized)
        return;
    if (minimized)
        XMapWindow(XtDisplay(shell()), XtWindow(shell()));
    savedRect = shellRect();
    minimized = false;
    maximized = true;
    configureShell(maximizedRect());
    Advise(sharedNotification<VYRDlgWindMaximizeNotification>());
}

void l_VYRDlgWindow::Minimize()
{
    if (built && !minimized && XtIsTopLevelShell(shell()) && XtIsRealized(shell()))
        XIconifyWindow(XtDisplay(shell()), XtWindow(shell()), XScreenNumberOfScreen(XtScreen(shell())));
}

void l_VYRDlgWindow::Restore()
{
    if (!built)
        return;
    // The events that follow change the state.
    if (minimized)
        XMapWindow(XtDisplay(shell()), XtWindow(shell()));
    else if (maximized && isRestorable(savedRect, screenSize()))
        configureShell(savedRect);
    else if (maximized)
        configureShell({frameOffset().x, frameOffset().y, fallbackSize.width, fallbackSize.height});
}

void l_VYRDlgWindow::SetFullScreen(int on)
{
    if (fullScreen == (on == 1))
        return;
    fullScreen = on == 1;
    invalidate(FullScreenDirty);
    if (documentWindow())
        documentWindow()->fullScreenChanged(on);
}

void l_VYRDlgWindow::applyFullScreen()
{
    if (fullScreen == coversScreen)
        return;
    coversScreen = fullScreen;
    manage();
    if (!built)
        return;

    if (fullScreen) {
        const BSize screen = screenSize();
        savedRect = shellRect();
        // Without the minimum, the window manager would keep room on the screen for its frame.
        x11::set(shell(), XmNminWidth, screen.width, XmNminHeight, screen.height);
        configureShell({0, 0, screen.width, screen.height});
    } else {
        x11::set(shell(), XmNminWidth, 0, XmNminHeight, 0);
        configureShell(savedRect);
    }
}

// ---- Following the shell

void l_VYRDlgWindow::InstallMoveWindowHandler(Widget target)
{
    const Widget watched = target ? target : widget;
    bindings.onEvent(watched, StructureNotifyMask, this, &l_VYRDlgWindow::MoveWindow);

    shellState = ShellState::Down;
    ownUnmapsToCome = 0;
    withdrawal.reset();
    if (XtIsShell(watched)) {
        withdrawal.emplace(watched);
        bindings.onCallback(watched, XmNpopupCallback, this, &l_VYRDlgWindow::shellPoppedUp);
        bindings.onCallback(watched, XmNpopdownCallback, this, &l_VYRDlgWindow::shellPoppedDown);
    }
}

void l_VYRDlgWindow::shellPoppedUp()
{
    shellState = ShellState::AwaitingMap;
    if (wantedPosition)
        moveShell(*wantedPosition);
}

// A pop-down unmaps the shell once, however late: a shell whose map the window manager has not carried out yet is
// mapped by it first and then unmapped. One that the window manager has taken off the screen stays so. Either way
// the window manager withdraws it, and a show that comes before it has done so is mapped only then. A pop-down of
// such a show has nothing left to undo.
void l_VYRDlgWindow::shellPoppedDown()
{
    const ShellState before = std::exchange(shellState, ShellState::Down);
    if (withdrawal && withdrawal->cancelHeldMap())
        return;
    if (before == ShellState::Mapped)
        wantedPosition = DPOS{rect.x, rect.y};
    if (before == ShellState::Mapped || before == ShellState::AwaitingMap)
        ++ownUnmapsToCome;
    if (withdrawal && before != ShellState::Down && !isEmbedded())
        withdrawal->begin();
}

void l_VYRDlgWindow::MoveWindow(Widget source, XEvent* event)
{
    // Counted while hidden too, since the unmap of a hide comes after it.
    const bool ownUnmap = event->type == UnmapNotify && XtIsShell(source) && takeOwnUnmap();
    if (!built || GetVisibility() == VYRDlgHide)
        return;
    if (!XtIsShell(source))
        frameChanged(source, *event);
    else if (event->type == MapNotify && awaitsMap())
        shellMapped();
    else if (event->type == UnmapNotify && shellState == ShellState::Mapped)
        shellUnmapped(ownUnmap);
    else if (event->type == ConfigureNotify && shellState == ShellState::Mapped)
        shellConfigured(event->xconfigure);
}

void l_VYRDlgWindow::shellMapped()
{
    shellState = ShellState::Mapped;
    const DPOS origin = measureDecoration();
    const std::optional<DPOS> wanted = std::exchange(wantedPosition, std::nullopt);

    if (minimized && !reportRestored())
        return;
    if (maximized)
        configureShell(maximizedRect());
    else if (wanted)
        settleAt(*wanted);
    else
        trackPosition(origin, true);
}

DPOS l_VYRDlgWindow::measureDecoration()
{
    const x11::FramePlacement placement = x11::placeInFrame(shell());
    measuredFrameOffset = placement.offset;
    if (_deco_width != -1 || _deco_height != -1)
        return placement.origin;

    if (measuredFrameOffset->x != 0 && measuredFrameOffset->y != 0) {
        _deco_width = measuredFrameOffset->x;
        _deco_height = measuredFrameOffset->y;
    } else if (!XmIsMotifWMRunning(shell())) {
        std::puts("Window Manager not working");
        _deco_width = _deco_height = 0;
    }
    return placement.origin;
}

void l_VYRDlgWindow::settleAt(DPOS target)
{
    // A window never appears beyond the far edges of the screen, or with its title bar out of reach.
    if (!fullScreen) {
        const BSize size = x11::sizeOf(shell());
        target.x = std::min(target.x, std::max(screenSize().width - size.width, frameOffset().x));
        target.y = std::max(std::min(target.y, screenSize().height - size.height), frameOffset().y);
    }
    rect.x = target.x;
    rect.y = target.y;
    if (x11::rootPositionOf(shell()) != target)
        moveShell(target);
}

// A map that an unmap of the program's own has still to follow belongs to a show that a later hide has undone. The
// window manager may have taken the window out of its frame and destroyed the frame by now, so it is not measured.
bool l_VYRDlgWindow::awaitsMap() const
{
    return ownUnmapsToCome == 0 && (shellState == ShellState::AwaitingMap || shellState == ShellState::Unmapped);
}

bool l_VYRDlgWindow::takeOwnUnmap()
{
    if (ownUnmapsToCome == 0)
        return false;
    --ownUnmapsToCome;
    return true;
}

// A show, hide and show that come before the program reads the events of the first, or before the window manager
// carries them out, end in a map, the unmap of the hide and a map, which the shell sees while it is shown again. No
// user minimised it: only an unmap that the program did not ask for is a minimise.
void l_VYRDlgWindow::shellUnmapped(bool own)
{
    if (own) {
        shellState = ShellState::AwaitingMap;
        return;
    }
    shellState = ShellState::Unmapped;
    reportMinimized();
}

void l_VYRDlgWindow::shellConfigured(const XConfigureEvent& event)
{
    if (event.serial < lastPlacementRequest)
        return;
    // Only the window manager's own events carry a position on the screen.
    const DPOS origin = event.send_event ? DPOS{event.x, event.y} : x11::rootPositionOf(shell());
    const DRECT actual{origin.x, origin.y, event.width, event.height};
    rect.width = actual.width;
    rect.height = actual.height;
    if (trackMaximization(actual))
        trackPosition(origin, event.send_event);
}

void l_VYRDlgWindow::frameChanged(Widget frame, const XEvent& event)
{
    // Only the program's own hide unmaps a frame; the document minimises a child by unmapping its contents.
    if (event.type != MapNotify && event.type != ConfigureNotify)
        return;
    if (minimized && !reportRestored())
        return;
    if (event.type == ConfigureNotify && !isDirty(Dirty::Size | Dirty::Position)) {
        rect.width = event.xconfigure.width;
        rect.height = event.xconfigure.height;
        trackPosition({x11::get<Position>(frame, XmNx), x11::get<Position>(frame, XmNy)}, false);
    }
}

void l_VYRDlgWindow::reportMinimized()
{
    minimized = true;
    maximized = false;
    Advise(sharedNotification<VYRDlgWindMinimizeNotification>());
}

bool l_VYRDlgWindow::reportRestored()
{
    minimized = maximized = false;
    return Advise(sharedNotification<VYRDlgWindRestoreNotification>());
}

bool l_VYRDlgWindow::trackMaximization(const DRECT& actual)
{
    if (coversScreen)
        return true;
    if (actual == maximizedRect())
        return std::exchange(maximized, true) || Advise(sharedNotification<VYRDlgWindMaximizeNotification>());

    // For Restore, in case the user maximises the window next.
    savedRect = actual;
    return !maximized || reportRestored();
}

void l_VYRDlgWindow::trackPosition(DPOS actual, bool byWindowManager)
{
    if (actual == DPOS{rect.x, rect.y})
        return;
    rect.x = actual.x;
    rect.y = actual.y;

    if (byWindowManager)
        rememberPosition();
    if (!byWindowManager || name.FindPosition("_DontSendNotif") < 0)
        Advise(sharedNotification<VYRDlgWindMoveNotification>());
}

// ---- The position memory

void l_VYRDlgWindow::rememberPosition() const
{
    if (isEmbedded())
        return;
    const short coordinates[] = {x11::toPosition(rect.x), x11::toPosition(rect.y)};
    if (VYRSettingRepository* repository = l_VYRInteractiveApplication::DialogPosition)
        repository->WriteSetting(positionKey(name).c_str(), coordinates, 2, 0);
}

std::optional<DPOS> l_VYRDlgWindow::rememberedPosition() const
{
    short coordinates[] = {noCoordinate, noCoordinate};
    if (VYRSettingRepository* repository = l_VYRInteractiveApplication::DialogPosition)
        repository->ReadSetting(positionKey(name).c_str(), coordinates, 2);
    if (coordinates[0] == noCoordinate || coordinates[1] == noCoordinate)
        return std::nullopt;
    return DPOS{coordinates[0], coordinates[1]};
}
