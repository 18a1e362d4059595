#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"

/// The button fires when it is pressed, and then repeats every 200 ms while it is held. It cannot be dragged.
inline constexpr unsigned long VYRDlgTriggerRepetitive = 0x40000;
/// A flat icon, as every button in a tool bar is. Without a readable icon the button is an ordinary one.
inline constexpr unsigned long VYRDlgNoShadow = 0x80000;
/// The icon stands left of the title instead of replacing it. VYRDlgNoShadow overrides this.
inline constexpr unsigned long VYRDlgUseIconAndText = 0x200000;

class VYRDlgPushButton : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgPushButton(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// Covers the button's face with a colour, from its next repaint on.
    void SetColor(unsigned char red, unsigned char green, unsigned char blue);

    VYRNotification* GetPushBActivateNotification() const;
    /// Follows the activate notification while a VYRDlgTriggerRepetitive button is held.
    VYRNotification* GetPushBRepetitiveNotification() const;

    /// Override it to learn of a click or a drag before the notification is sent.
    virtual void OnImmediate(VYRNotification*) {}
};

/// VYRDlgControl::SetIconBitmap for a button that may be null.
void VYRDlgPushButtonSetPixelImage(VYRDlgPushButton* button, const char* bits, int width, int height);

#pragma GCC visibility pop
