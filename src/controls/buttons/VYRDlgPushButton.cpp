/*
 * Public side of the push button: its constructor makes an l_VYRDlgPushButton letter, which
 * receives the colour and supplies the activate and repetitive notifications.
 */
#include "VYRDlgPushButton.h"

#include "VYRDlgControlProtected.h"
#include "controls/buttons/l_VYRDlgPushButton.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgPushButton, VYRDlgControl);

VYRDlgPushButton::VYRDlgPushButton(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgPushButton>(this, father, name, style, "l_VYRDlViPushButton");
}

void VYRDlgPushButton::SetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    toLetter(&l_VYRDlgPushButton::SetColor, red, green, blue);
}

VYRNotification* VYRDlgPushButton::GetPushBActivateNotification() const
{
    return notificationOfLetter<VYRDlgPushBActivateNotification>();
}

VYRNotification* VYRDlgPushButton::GetPushBRepetitiveNotification() const
{
    return notificationOfLetter<VYRDlgPushBRepetitiveNotification>();
}

// Goes through VYRDlgControlProtected instead of the letter. The cast changes only the pointer
// type to the unsigned bytes expected there; the bits themselves stay as they are.
void VYRDlgPushButtonSetPixelImage(VYRDlgPushButton* button, const char* bits, int width, int height)
{
    VYRDlgControlProtected::SetIconBitmap(button, reinterpret_cast<const unsigned char*>(bits), width, height);
}
