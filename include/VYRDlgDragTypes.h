#pragma once
#pragma GCC visibility push(default)

/// What a drag carries. The program defines it; the toolkit only hands the pointer on.
struct IDataObject;

/// What a drop does. A drag allows a sum of these.
enum tagDROPEFFECT : int { DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2, DROPEFFECT_LINK = 4 };

/// The buttons and keys that are held during a drag.
enum VYRDlgDragKey : int {
    VYRDlgDragLeftButton = 0x1,
    VYRDlgDragRightButton = 0x2,
    VYRDlgDragShift = 0x4,
    VYRDlgDragControl = 0x8,
    VYRDlgDragMiddleButton = 0x10,
};

struct _POINTL {
    long x = 0, y = 0;
};

#pragma GCC visibility pop
