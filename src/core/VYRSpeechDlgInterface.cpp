/*
 * Keeps the current speech interface in _instance and reports panel changes through callbacks. The
 * object constructed last takes that place, and OnPanelChanged wraps its arguments in a
 * notification that it dispatches on the interface.
 */
#include "VYRSpeechDlgInterface.h"

#include "VYRCallbackManager.h"

#include <utility>

VYR_DEFINE_CLASS(VYRSpeechPanelNotif, VYRNotification);
VYR_DEFINE_CLASS(VYRSpeechDlgInterface, VYRCommand);

VYRSpeechPanelNotif::VYRSpeechPanelNotif(VYRDlgDialog* source, VYRPanelLifeCycle event,
                                         VYRListValVYRDlgSpeechControl* controls)
    : VYRNotification(-1), event(event), source(source), controls(controls)
{
}

VYRSpeechDlgInterface* VYRSpeechDlgInterface::_instance = nullptr;

VYRSpeechDlgInterface::VYRSpeechDlgInterface()
{
    _instance = this;
}

VYRSpeechDlgInterface::~VYRSpeechDlgInterface()
{
    // A newer object may have taken the place, and must keep it.
    if (_instance == this)
        _instance = nullptr;
}

void VYRSpeechDlgInterface::ReleaseInstance()
{
    // The place is emptied before destruction is requested, so a second call finds null and does
    // nothing.
    if (VYRSpeechDlgInterface* released = std::exchange(_instance, nullptr))
        released->RequestDelayedDestruction();
}

void VYRSpeechDlgInterface::OnPanelChanged(VYRDlgDialog* dialog, VYRSpeechPanelNotif::VYRPanelLifeCycle event,
                                           VYRListValVYRDlgSpeechControl* controls)
{
    auto* notification = new VYRSpeechPanelNotif(dialog, event, controls);
    DispatchCallbacks(this, notification);
    // Gives up the reference that came with new; the notification must not be used after this.
    notification->Release();
}
