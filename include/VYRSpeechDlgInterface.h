#pragma once
#pragma GCC visibility push(default)

#include "VYRCommand.h"
#include "VYRDlgSpeechControl.h"

#include <memory>

class VYRDlgDialog;

/// Tells a speech module what can be spoken to in a dialog box. It lasts only as long as the callback.
class VYRSpeechPanelNotif : public VYRNotification {
    VYR_DECLARE_CLASS;

    enum VYRPanelLifeCycle : int { PanelShown = 0, PanelDestroyed = 1 };

    /// Takes the list over.
    VYRSpeechPanelNotif(VYRDlgDialog* source, VYRPanelLifeCycle event, VYRListValVYRDlgSpeechControl* controls);

    VYRPanelLifeCycle GetEventType() const { return event; }
    VYRDlgDialog* GetSource() const { return source; }
    /// Null for PanelDestroyed.
    VYRListValVYRDlgSpeechControl* GetControls() const { return controls.get(); }

private:
    VYRPanelLifeCycle event;
    VYRDlgDialog* source;
    std::unique_ptr<VYRListValVYRDlgSpeechControl> controls;
};

/// A speech module makes one of these with new, and subscribes to its event "VYRSpeechPanelNotif". The newest one is
/// the instance; while there is none, dialog boxes make no lists.
class VYRSpeechDlgInterface : public VYRCommand {
    VYR_DECLARE_CLASS;

    VYRSpeechDlgInterface();
    ~VYRSpeechDlgInterface() override;

    static VYRSpeechDlgInterface* GetInstance() { return _instance; }
    /// Ends the registration at once; the instance is deleted at a later idle time.
    static void ReleaseInstance();

    /// Publishes a VYRSpeechPanelNotif, which takes the list over.
    void OnPanelChanged(VYRDlgDialog* dialog, VYRSpeechPanelNotif::VYRPanelLifeCycle event,
                        VYRListValVYRDlgSpeechControl* controls);

private:
    static VYRSpeechDlgInterface* _instance;
};

#pragma GCC visibility pop
