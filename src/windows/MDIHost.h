#pragma once

#include <X11/Intrinsic.h>

class VYRString;
class l_VYRDlgDialog;

/// The MDI client area as its child dialogs know it.
class MDIHost {
public:
    /// Makes the dialog's frame, and answers the drawing area in it that holds the contents.
    virtual Widget CreateDialog(l_VYRDlgDialog* dialog, VYRString* iconName) = 0;
    virtual void SetDialogPosition(l_VYRDlgDialog* dialog, int x, int y) = 0;
    virtual void SetDialogSize(l_VYRDlgDialog* dialog, int width, int height) = 0;
    virtual void SetDialogTitle(l_VYRDlgDialog* dialog, const char* title) = 0;

protected:
    ~MDIHost() = default;
};
