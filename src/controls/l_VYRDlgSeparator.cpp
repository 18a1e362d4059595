/*
 * Settles a separator's direction when it is constructed and turns it into a Motif separator
 * widget when it is built, where the same direction also decides the starting size.
 */
#include "controls/l_VYRDlgSeparator.h"

#include "VYRDlgSeparator.h"

#include <Xm/Separator.h>

l_VYRDlgSeparator::l_VYRDlgSeparator(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                     unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    // A style that names neither direction gives a horizontal line, so Build has a direction to go
    // by.
    const unsigned long direction = given & (VYRDlgSeparatorHorizontal | VYRDlgSeparatorVertical);
    style |= direction ? direction : VYRDlgSeparatorHorizontal;
}

void l_VYRDlgSeparator::Build()
{
    if (beginBuild()) {
        constexpr int length = 1, thickness = 3;
        const bool horizontal = hasStyle(VYRDlgSeparatorHorizontal);
        widget = x11::create(
            xmSeparatorWidgetClass, father->GetBaseWidget(0), name,
            documentLook().add(XmNtraversalOn, False, XmNorientation, horizontal ? XmHORIZONTAL : XmVERTICAL));
        InstallDestroyHandler();
        // Horizontal starts 1 wide and 3 high, vertical 3 wide and 1 high.
        rect.width = horizontal ? length : thickness;
        rect.height = horizontal ? thickness : length;
        markDirty(Dirty::Visibility);
    }
    update(0);
}
