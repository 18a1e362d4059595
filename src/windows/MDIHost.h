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
    virtual void setDialogShown(l_VYRDlgDialog* /*dialog*/, bool /*shown*/) {}
    /// Whether the frame is maximised or minimised, so that its size is not the dialog's own.
    virtual bool dictatesSize(l_VYRDlgDialog* /*dialog*/) const { return false; }

protected:
    ~MDIHost() = default;
};
