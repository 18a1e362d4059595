/*
 * Defines a VYRDialog subclass whose constructor only passes its arguments on.
 */
#include "VYRDlgBlackBox.h"

VYR_DEFINE_CLASS(VYRDlgBlackBox, VYRDialog);

VYRDlgBlackBox::VYRDlgBlackBox(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDialog(father, name, style)
{
}
