#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgCursorTable.h"

/// The picture of a cursor.
struct CursorDefinition {
    static constexpr int side = 32;

    short width, height;
    short hotX, hotY;
    /// Row after row: '*' is the foreground, '.' the background, and anything else transparent.
    char pixels[side * side + 2];
};

/// The pictures of the built-in cursors, each under its name: Cross, ClosedHand, ...
#define VYR_DLG_DECLARE_IMAGE(Name) extern const CursorDefinition Name;
VYR_DLG_CURSORS(VYR_DLG_DECLARE_IMAGE)
#undef VYR_DLG_DECLARE_IMAGE

/// What a drop would do.
extern const CursorDefinition DragNoneCursor, DragMoveCursor, DragCopyCursor, DragLinkCursor;

#pragma GCC visibility pop
