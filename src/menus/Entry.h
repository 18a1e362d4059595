#pragma once

// What items and the cascade buttons of submenus have in common.

#include "images/Icon.h"
#include "x11/Resources.h"

class l_VYRDialog;

/// The colours and the font of an entry's widget. The letter is behind it from the start, since its pane asks for it.
x11::Args entryLook(l_VYRDialog& letter);

void showMnemonic(Widget entry, const l_VYRDialog& letter);

/// The icon left of an entry's title.
class EntryIcon {
public:
    /// Reads the icon and makes room for it. Screens of 8 bits or fewer show none.
    void load(Widget entry, const VYRString& name);
    void paint(Widget entry) const;

private:
    Icon icon;
};
