/*
 * Passes construction on to VYRDialog and makes no letter itself; VYRDlgContainer, for one, makes
 * its own.
 */
#include "VYRDlgBox.h"

VYR_DEFINE_CLASS(VYRDlgBox, VYRDialog);

VYRDlgBox::VYRDlgBox(VYRDialog* father, const VYRString& name, unsigned long style) : VYRDialog(father, name, style) {}
