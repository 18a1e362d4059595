/*
 * Passes its construction on to VYRDialog, with no work of its own.
 */
#include "VYRDlgBar.h"

VYR_DEFINE_CLASS(VYRDlgBar, VYRDialog);

VYRDlgBar::VYRDlgBar(VYRDialog* father, const VYRString& name, unsigned long style) : VYRDialog(father, name, style) {}
