/*
 * Keeps a toggle entry's checked state in step with its widget, its listeners and the recorder.
 * SetState filters changes and takeState stores them, marks the state dirty and notifies; update
 * later copies the state to the widget. SaveState and RestoreState answer only to the notification
 * that takeState sends, and a restored state goes through takeState too.
 */
#include "menus/ToggleItem.h"

#include "core/GlobalXResources.h"
#include "core/Record.h"
#include "core/l_VYRDlgStatic.h"
#include "menus/Entry.h"

#include <Xm/ToggleB.h>

void ToggleItem::createWidget(Widget pane)
{
    adoptWidget(x11::create(xmToggleButtonWidgetClass, pane, name,
                            entryLook(*this).add(XmNindicatorType, traits.indicatorType, XmNselectColor,
                                                 GlobalXResources.overlayEditorBackground)));
    InstallFocusHandler();
    bindings.onCallback(widget, XmNvalueChangedCallback, this, &ToggleItem::chosen);
}

void ToggleItem::update(unsigned long flags)
{
    // The built test comes first, so that the dirty mark is not consumed before there is a widget
    // to show it.
    if (built && takeDirty(StateDirty))
        showState();
    l_VYRDlgMenuItem::update(flags);
}

void ToggleItem::showState()
{
    x11::set(widget, XmNset, state == VYRDlgChecked ? XmSET : XmUNSET);
}

void ToggleItem::SetState(unsigned long newState, int notify)
{
    // Any value but VYRDlgChecked counts as unchecked, and a repeated state ends here without
    // notification.
    newState = newState == VYRDlgChecked ? VYRDlgChecked : VYRDlgUnchecked;
    if (newState != state)
        takeState(newState, notify);
}

void ToggleItem::takeState(unsigned long newState, int notify)
{
    const KeepAlive acrossCallbacks(*this);
    // Stored before becameChecked and Advise, so that code they call already reads the new state.
    state = newState;
    invalidate(StateDirty);
    if (state == VYRDlgChecked)
        becameChecked(notify);
    if (notify && Static)
        Advise(Static->notificationNamed(traits.notificationName));
}

bool ToggleItem::isOwn(VYRNotification* notification) const
{
    return std::string_view(record::nameOf(notification)) == traits.notificationName;
}

int ToggleItem::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !isOwn(notification))
        return VYRRecordResult::NotSaved;
    SaveStyle(stream, IsA(), style);
    // Written after the style; RestoreState likewise reads it only after beginRestore.
    stream << state;
    return VYRRecordResult::Done;
}

int ToggleItem::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!isOwn(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    const auto recorded = stream.ReadValue<unsigned long>();
    if (record::wasRead(stream)) {
        traceReplay(traits.className, traits.notificationName);
        record::traceDetail("%s= %u", traits.stateName, static_cast<unsigned>(recorded));
        // Bypasses SetState's comparison, so replaying a state equal to the current one still
        // notifies.
        takeState(recorded, 1);
    }
    return VYRRecordResult::Done;
}
