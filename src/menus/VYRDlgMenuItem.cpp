/*
 * Passes its arguments on to VYRDialog; the derived item classes make the letter.
 */
#include "VYRDlgMenuItem.h"

VYR_DEFINE_CLASS(VYRDlgMenuItem, VYRDialog);

VYRDlgMenuItem::VYRDlgMenuItem(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDialog(father, name, style)
{
}
