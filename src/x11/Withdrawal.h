#pragma once

#include "x11/Bindings.h"
#include "x11/Timer.h"
#include "x11/WidgetRef.h"

#include <chrono>

namespace x11 {

/// Follows the withdrawal of a top-level shell until the window manager has let go of the window. The conventions
/// for window managers ask a client to map a window that it has withdrawn only then, and mwm may lose a map that
/// comes earlier: the shell stays off the screen although it is popped up. Xt maps a shell in every pop-up, so while
/// a withdrawal is on its way a pop-up of the shell does all that Xt's does but the map. The map follows when the
/// window manager has let go (WM_STATE Withdrawn or gone, and the window back on the root), or after `patience` at
/// the latest; a pop-down before then cancels it. Without a window manager nothing waits: maps are immediate there.
class Withdrawal {
public:
    static constexpr std::chrono::milliseconds patience{1000};

    explicit Withdrawal(Widget shell);
    ~Withdrawal();
    Withdrawal(const Withdrawal&) = delete;
    Withdrawal& operator=(const Withdrawal&) = delete;

    /// For a pop-down of a shell that the window manager has, or is about to have.
    void begin();
    /// For any pop-down: true when it only undid a pop-up whose map was held, so that no unmap follows.
    bool cancelHeldMap();
    bool isUnderWay() const { return underWay; }

    /// What XtPopup does for every shell: Xt's pop-up, without the map while the shell's withdrawal is under way.
    static void popUp(Widget shell, XtGrabKind kind);

private:
    void follow(XEvent* event);
    bool windowManagerLetGo() const;
    void finish();

    WidgetRef shell;
    Bindings bindings;
    Timer deadline;
    bool underWay = false;
    bool mapHeld = false;
    /// As the window manager last said, since the withdrawal began.
    bool stateWithdrawn = false;
    bool inFrame = false;
};

} // namespace x11
