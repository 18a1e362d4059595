#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBlackBox.h"

#include <X11/Intrinsic.h>

/// A plain drawing area, 200 by 200 pixels unless resized, in which the client makes Motif widgets of its own.
class VYRDlgMotif : public VYRDlgBlackBox {
    VYR_DECLARE_CLASS;

    VYRDlgMotif(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// The drawing area; null until the create notification. The client's widgets are destroyed with it.
    Widget GetFatherWidget() const;

    XtAppContext GetXtAppContext() const;
    Display* GetXtDisplay() const;
};

#pragma GCC visibility pop
