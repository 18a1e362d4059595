#pragma once

// What a local loop, whose events are not pre-processed, has to do to some of them itself.

#include <X11/Xlib.h>

inline bool isWheel(const XEvent& event)
{
    return (event.type == ButtonPress || event.type == ButtonRelease) && event.xbutton.button > Button3;
}

/// Whether a press of button 1 is the second of a double click. It becomes the last press.
bool completesDoubleClick(const XButtonEvent& press, Time& lastPressTime);

bool isSpaceMouseMessage(const XEvent& event);
/// Hands a message of the 3D mouse to the nearest top-level shell above its window. Other events are left alone.
void readdressSpaceMouse(XEvent& event);

/// Xt keeps crossings from insensitive widgets, which must show their help all the same: a client message gets through.
void announceCrossing(const XCrossingEvent& crossing);
