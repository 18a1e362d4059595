#pragma once

#include "VYRDlgGeometry.h"
#include "application/l_VYRInteractiveApplication.h"

#include <optional>

/// One drag, from the request to the drop. What the program can ask about meanwhile is kept by the application.
class DragLoop {
public:
    explicit DragLoop(l_VYRInteractiveApplication& application)
        : application(application), display(application.GetDisplay())
    {
    }

    /// Returns without a word when there is no source or no target to begin with.
    void run();

private:
    bool findSourceAndTarget();
    /// False when the target has no widget to measure from.
    bool measureTarget();
    void followPointer(Time grabTime);
    void handle(XEvent& event);
    void overAfterKey();
    void moved(const XMotionEvent& motion);
    void entered(const XCrossingEvent& crossing);
    void releaseStartWidget(BPoint inWidget);
    void finish();

    Cursor cursor() const;
    template <class Notification>
    void send(l_VYRDialog* receiver, std::optional<tagDROPEFFECT> effect = {});
    /// The target chooses the effect anew at each of these.
    template <class Notification>
    void askTarget();

    l_VYRInteractiveApplication& application;
    Display* display;
    /// Where the target's base widget is on the screen.
    BPoint dropBase;
    bool startWidgetReleased = false;
};
