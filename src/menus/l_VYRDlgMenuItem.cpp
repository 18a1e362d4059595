/*
 * Builds a menu item's widget through createWidget, which the derived class supplies, and
 * afterwards refreshes it from the dirty bits.
 */
#include "menus/l_VYRDlgMenuItem.h"

#include "menus/Entry.h"
#include "x11/String.h"
#include "x11/WidgetRef.h"

void l_VYRDlgMenuItem::Build()
{
    if (father && x11::isLive(father->GetBaseWidget(1)) && beginBuild()) {
        createWidget(father->GetBaseWidget(1));
        // An item of a contextual menu gets a new widget at every pop-up.
        markDirty(Dirty::Mnemonic | Dirty::Accelerator | Dirty::Icon | StateDirty);
    }
    update(0);
}

void l_VYRDlgMenuItem::update(unsigned long flags)
{
    if (!built)
        return;
    if (takeDirty(Dirty::Accelerator))
        x11::set(widget, XmNacceleratorText, accelerator ? x11::String(GetAcceleratorString()) : x11::String(""));
    if (takeDirty(Dirty::Mnemonic))
        showMnemonic(widget, *this);
    // Dropped before the base class updates, because the menu and not the item manages this
    // widget.
    takeDirty(Dirty::Visibility);
    l_VYRDialog::update(flags);
}
