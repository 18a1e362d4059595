#pragma once

#include "rig/DialogTest.h"

#include "VYRDlgFrame.h"
#include "VYRDlgPushButton.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Probe.h"

using namespace rig;

/// For tests that arrange whole dialogs of their own.
class CoreTest : public DialogTest {
protected:
    /// Hidden, with its children in a row.
    VYRDlgDialog* newDialog(const char* name = "dialog")
    {
        return new VYRDlgDialog(&application(), name, VYRDlgNoButtons | VYRDlgAutoResize);
    }

    /// Where no other dialog covers it.
    void showAside(VYRDlgDialog& window)
    {
        window.SetRectPosition(60, 60);
        show(window);
    }

    void onClick(VYRDlgPushButton* button, std::function<void()> function)
    {
        on(*button, button->GetPushBActivateNotification(), std::move(function));
    }
};
