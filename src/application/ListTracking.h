#pragma once

/// What the event filter tells a multi-column list about the pointer. The list's letter derives from it.
class ListTracking {
public:
    enum ButtonState { Released = -1, Pressed = 4, PressedOutside = 8 };

    /// True while the shared scroll bar is in use; the four calls that follow come only then.
    virtual bool isTrackingScroll() const = 0;
    virtual void onScrollStart() = 0;
    virtual void onScroll() = 0;
    virtual void onScrollStop() = 0;
    virtual void onExpose(int column) = 0;
    virtual void setVerticalScrollBarPosition(int exposed) = 0;

    /// Button 1, as the filter last saw it.
    ButtonState buttonState = Released;

protected:
    ~ListTracking() = default;
};
