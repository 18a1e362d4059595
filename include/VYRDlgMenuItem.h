#pragma once
#pragma GCC visibility push(default)

#include "VYRDialog.h"

/// The base of the leaves of a menu. An item shows its accelerator beside its title.
class VYRDlgMenuItem : public VYRDialog {
    VYR_DECLARE_CLASS;

protected:
    VYRDlgMenuItem(VYRDialog* father, const VYRString& name, unsigned long style);
};

#pragma GCC visibility pop
