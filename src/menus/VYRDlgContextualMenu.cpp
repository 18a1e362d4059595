/*
 * Creates the letter of a contextual menu, then has the father's letter fill the menu.
 */
#include "VYRDlgContextualMenu.h"

#include "core/Envelope.h"
#include "menus/l_VYRDlgContextualMenu.h"

VYR_DEFINE_CLASS(VYRDlgContextualMenu, VYRDlgMenu);

VYRDlgContextualMenu::VYRDlgContextualMenu(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgMenu(father, name, style)
{
    makeLetter<l_VYRDlgContextualMenu>(this, father, name, style);
    // Without a letter there is nothing to fill, so the father is not asked.
    if (GetLetterObject())
        letterOf(father)->InitContextualMenuContents(this);
}

VYRDialog* VYRDlgContextualMenu::GetDialog() const
{
    return toLetter(&l_VYRDlgContextualMenu::GetDialog);
}
