#pragma once
#pragma GCC visibility push(default)

#include "VYRDialog.h"

/// The base of the dialog objects whose contents the toolkit does not manage.
class VYRDlgBlackBox : public VYRDialog {
    VYR_DECLARE_CLASS;

protected:
    VYRDlgBlackBox(VYRDialog* father, const VYRString& name, unsigned long style);
};

#pragma GCC visibility pop
