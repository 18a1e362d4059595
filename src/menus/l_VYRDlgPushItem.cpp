/*
 * Turns a click, an accelerator or a replayed record into the same notification, with menuActivate
 * as the common path. SaveState writes the style and then an integer, and RestoreState reads an
 * integer after beginRestore, so the two have to change together.
 */
#include "menus/l_VYRDlgPushItem.h"

#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"

#include <Xm/PushB.h>

void l_VYRDlgPushItem::createWidget(Widget pane)
{
    adoptWidget(x11::create(xmPushButtonWidgetClass, pane, name, entryLook(*this)));
    InstallFocusHandler();
    bindings.onCallback(widget, XmNactivateCallback, this, &l_VYRDlgPushItem::menuActivate);
}

void l_VYRDlgPushItem::update(unsigned long flags)
{
    // The order of the test matters: an item that is not built keeps its Icon bit for later.
    if (built && takeDirty(Dirty::Icon))
        icon.load(widget, iconNames().normal);
    l_VYRDlgMenuItem::update(flags);
}

void l_VYRDlgPushItem::menuActivate()
{
    Advise(sharedNotification<VYRDlgMenuIActivateNotification>());
}

void l_VYRDlgPushItem::ExecuteAccelerator(const char*)
{
    // An accelerator does not pass through the widget, so Motif's refusal of insensitive buttons
    // does not cover it.
    if (IsGloballySensitive())
        menuActivate();
}

int l_VYRDlgPushItem::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !record::is<VYRDlgMenuIActivateNotification>(notification))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, IsA(), style);
    stream << 0;
    return VYRRecordResult::Done;
}

int l_VYRDlgPushItem::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgMenuIActivateNotification>(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    stream.ReadValue<int>();
    if (record::wasRead(stream)) {
        traceReplay("VYRDlgPushItem", record::nameOf(notification));
        menuActivate();
    }
    return VYRRecordResult::Done;
}
