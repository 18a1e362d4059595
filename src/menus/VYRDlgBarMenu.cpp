/*
 * Gives the public menu bar its letter, an l_VYRDlgBarMenu, which registers itself with a father
 * that is a window.
 */
#include "VYRDlgBarMenu.h"

#include "core/Envelope.h"
#include "menus/l_VYRDlgBarMenu.h"

VYR_DEFINE_CLASS(VYRDlgBarMenu, VYRDlgMenu);

VYRDlgBarMenu::VYRDlgBarMenu(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgMenu(father, name, style)
{
    makeLetter<l_VYRDlgBarMenu>(this, father, name, style, "l_VYRDlViBarMenu");
}
