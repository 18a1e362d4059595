/*
 * Turns the motion that follows a press of button 1 into a single drag. begin opens the gesture,
 * follow measures each motion against the origin, and a drag that starts calls end, so later
 * motions of the same press answer null.
 */
#include "controls/DragGesture.h"

#include "application/SharedState.h"
#include "core/l_VYRDlgStatic.h"

void DragGesture::begin(const XButtonEvent& press, From from)
{
    if (press.button != Button1)
        return;
    origin = from == From::Press ? std::optional(BPoint{press.x_root, press.y_root}) : std::nullopt;
    over = false;
}

VYRDlgDragNotification* DragGesture::follow(XEvent* motion, Widget start, VYRDialog* dragged)
{
    constexpr int dragDistance = 10;
    if (over || !motion || motion->type != MotionNotify)
        return nullptr;
    const BPoint pointer{motion->xmotion.x_root, motion->xmotion.y_root};
    // Without an origin from the press, the distance counts from the first motion.
    if (!origin)
        origin = pointer;
    const long dx = pointer.x - origin->x, dy = pointer.y - origin->y;
    VYRDlgDragNotification* notification = sharedNotification<VYRDlgDragButtonNotification>();
    // Squares are compared: a move of 6 and 8 gives 36 + 64 = 100, which is enough.
    if (dx * dx + dy * dy < dragDistance * dragDistance || dragStartWidget || !notification || !dragged)
        return nullptr;

    end();
    dragStartWidget = start;
    notification->SourceDialog = notification->TargetDialog = dragged;
    notification->x = notification->y = 0;
    notification->PossibleEffects = notification->CurrentEffect = DROPEFFECT_NONE;
    notification->KeyModifier = VYRDlgDragLeftButton;
    return notification;
}
