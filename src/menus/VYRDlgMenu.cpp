/*
 * Passes its arguments on to VYRDialog; the derived menu classes make the letter.
 */
#include "VYRDlgMenu.h"

VYR_DEFINE_CLASS(VYRDlgMenu, VYRDialog);

VYRDlgMenu::VYRDlgMenu(VYRDialog* father, const VYRString& name, unsigned long style) : VYRDialog(father, name, style)
{
}
