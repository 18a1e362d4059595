#pragma once
#pragma GCC visibility push(default)

#include "VYRDialog.h"

class VYRDlgContextualMenu;

/// The base of the dialog objects that hold others inside a window.
class VYRDlgBox : public VYRDialog {
    VYR_DECLARE_CLASS;

    /// The box's own menu, or null.
    VYRDlgContextualMenu* GetContextualMenu() const;

protected:
    VYRDlgBox(VYRDialog* father, const VYRString& name, unsigned long style);
};

#pragma GCC visibility pop
