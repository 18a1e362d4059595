#pragma once

#include "core/l_VYRDialog.h"

#include <optional>

class VYRDlgDragNotification;

/// Follows one press of button 1, which asks for one drag at most: when the pointer has moved ten pixels.
class DragGesture {
public:
    enum class From { FirstMotion, Press };

    /// For each press. Those of other buttons are ignored.
    void begin(const XButtonEvent& press, From from = From::FirstMotion);
    void end() { over = true; }

    /// Once the pointer has gone far enough, and no drag is under way, notes `start` as the drag's widget and answers
    /// the filled drag-button notification for the caller to send; else null.
    VYRDlgDragNotification* follow(XEvent* motion, Widget start, VYRDialog* dragged);

private:
    /// On the root window.
    std::optional<BPoint> origin;
    bool over = false;
};
