/*
 * Creates the letter of a submenu, which the buildEntries of the menu around it builds like an
 * item.
 */
#include "VYRDlgSubMenu.h"

#include "core/Envelope.h"
#include "menus/l_VYRDlgSubMenu.h"

VYR_DEFINE_CLASS(VYRDlgSubMenu, VYRDlgMenu);

VYRDlgSubMenu::VYRDlgSubMenu(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgMenu(father, name, style)
{
    makeLetter<l_VYRDlgSubMenu>(this, father, name, style, "l_VYRDlViSubMenu");
}
