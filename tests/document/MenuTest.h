/*
 * Helpers for tests that build menus and read them back as text. Entries are created under a menu,
 * the menu is opened, and its pane widget is then read from the toolkit, so the result reflects
 * the screen and not the menu objects.
 */
#pragma once

#include "DocumentTest.h"

#include "VYRDlgBarMenu.h"
#include "VYRDlgCheckItem.h"
#include "VYRDlgContextualMenu.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgRadioItem.h"
#include "VYRDlgSeparatorItem.h"
#include "VYRDlgSubMenu.h"
#include "menus/l_VYRDlgMenu.h"
#include "x11/Resources.h"

#include <Xm/Separator.h>

template <class Entry = VYRDlgPushItem>
Entry& entry(VYRDialog& menu, const VYRString& name, unsigned long style = 0)
{
    return *new Entry(&menu, name, style);
}

inline Widget cascadeOf(VYRDlgSubMenu& menu)
{
    return menu.GetLetterObject()->GetBaseWidget(l_VYRDlgMenu::entryWidget);
}

inline Widget paneOf(VYRDlgMenu& menu)
{
    return menu.GetLetterObject()->GetBaseWidget(1);
}

/// What an open menu reads from top to bottom, with "-" for a separator. Empty for one that is not on the screen.
inline rig::Names linesOf(VYRDlgMenu& menu)
{
    rig::Names lines;
    const Widget pane = paneOf(menu);
    if (!pane || !rig::isShown(pane))
        return lines;
    // Entries that are not managed stay in the child list but take no place on the screen, so they
    // are skipped.
    for (Cardinal index = 0; index < x11::get<Cardinal>(pane, XmNnumChildren); ++index)
        if (const Widget line = x11::get<WidgetList>(pane, XmNchildren)[index]; XtIsManaged(line))
            lines.push_back(XmIsSeparator(line) ? "-" : rig::textOf(line));
    return lines;
}
