#pragma once
#pragma GCC visibility push(default)

#include "VYRDialog.h"

/// The base of the tool bar and the status bar.
class VYRDlgBar : public VYRDialog {
    VYR_DECLARE_CLASS;

protected:
    VYRDlgBar(VYRDialog* father, const VYRString& name, unsigned long style);
};

#pragma GCC visibility pop
