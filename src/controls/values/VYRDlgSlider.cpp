/*
 * Forwards the calls made on a slider to its letter, the l_VYRDlgSlider that the constructor
 * makes. Value, range and decimals go through `toLetter`, and the modify and drag notifications
 * are looked up by their class with `notificationOfLetter`.
 */
#include "VYRDlgSlider.h"

#include "controls/values/l_VYRDlgSlider.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgSlider, VYRDlgControl);

VYRDlgSlider::VYRDlgSlider(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgSlider>(this, father, name, style);
}

float VYRDlgSlider::SetCurrentValue(float value, int notify)
{
    // `notify` is passed on without being interpreted, and the float that comes back is the
    // letter's answer, not an echo of `value`.
    return toLetter(&l_VYRDlgSlider::SetCurrentValue, value, notify);
}

float VYRDlgSlider::GetCurrentValue() const
{
    return toLetter(&l_VYRDlgSlider::GetCurrentValue);
}

void VYRDlgSlider::SetRange(float minimum, float maximum, int steps)
{
    toLetter(&l_VYRDlgSlider::SetRange, minimum, maximum, steps);
}

void VYRDlgSlider::GetRange(float& minimum, float& maximum, int& steps) const
{
    toLetter(&l_VYRDlgSlider::GetRange, minimum, maximum, steps);
}

void VYRDlgSlider::SetDecimalPoint(int decimals)
{
    toLetter(&l_VYRDlgSlider::SetDecimalPoint, decimals);
}

int VYRDlgSlider::GetDecimalPoint() const
{
    return toLetter(&l_VYRDlgSlider::GetDecimalPoint);
}

VYRNotification* VYRDlgSlider::GetSliderModifyNotification() const
{
    return notificationOfLetter<VYRDlgSliderModifyNotification>();
}

VYRNotification* VYRDlgSlider::GetSliderDragNotification() const
{
    return notificationOfLetter<VYRDlgSliderDragNotification>();
}
