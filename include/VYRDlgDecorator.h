#pragma once
#pragma GCC visibility push(default)

#include "VYRDialog.h"

/// An invisible group. The objects made under it are placed in its own father, and are destroyed with it.
///
/// SetVisibility hides the members, with the dialog boxes inside them, and later shows again those that were shown.
/// MDI children are left alone.
class VYRDlgDecorator : public VYRDialog {
    VYR_DECLARE_CLASS;

    VYRDlgDecorator(VYRDialog* father, const VYRString& name, unsigned long style = 0);
};

#pragma GCC visibility pop
