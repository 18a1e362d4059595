/*
 * Makes the Motif separator widget, with a destroy handler but no activation callback.
 */
#include "menus/l_VYRDlgSeparatorItem.h"

#include "menus/Entry.h"

#include <Xm/Separator.h>

void l_VYRDlgSeparatorItem::createWidget(Widget pane)
{
    widget = x11::create(xmSeparatorWidgetClass, pane, name, entryLook(*this));
    InstallDestroyHandler();
}
