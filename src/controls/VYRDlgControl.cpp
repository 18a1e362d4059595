/*
 * Hands the calls for unit, magnitude, precision, file path contents and icon to the
 * l_VYRDlgControl letter behind this envelope, by way of toLetter. The constructor makes no letter
 * itself; derived envelopes such as VYRDlgLabel do so in theirs, and these calls then reach it.
 */
#include "VYRDlgControl.h"

#include "VYRDlgControlProtected.h"
#include "controls/l_VYRDlgControl.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgControl, VYRDialog);

VYRDlgControl::VYRDlgControl(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDialog(father, name, style)
{
}

void VYRDlgControl::SetUnit(VYRDlgUnit unit)
{
    toLetter(&l_VYRDlgControl::SetUnit, unit);
}

VYRDlgControl::VYRDlgUnit VYRDlgControl::GetUnit() const
{
    return toLetter(&l_VYRDlgControl::GetUnit);
}

void VYRDlgControl::SetMagnitude(VYRDlgMagnitude magnitude)
{
    toLetter(&l_VYRDlgControl::SetMagnitude, magnitude);
}

VYRDlgControl::VYRDlgMagnitude VYRDlgControl::GetMagnitude() const
{
    return toLetter(&l_VYRDlgControl::GetMagnitude);
}

void VYRDlgControl::SetPrecision(int precision, unsigned char fixed)
{
    toLetter(&l_VYRDlgControl::SetPrecision, precision, fixed);
}

int VYRDlgControl::GetPrecision() const
{
    return toLetter(&l_VYRDlgControl::GetPrecision);
}

void VYRDlgControl::DefineContentsAsFilePath()
{
    toLetter(&l_VYRDlgControl::DefineContentsAsFilePath);
}

void VYRDlgControl::SetIconBitmap(const unsigned char* bits, int width, int height)
{
    toLetter(&l_VYRDlgControl::SetIconBitmap, bits, width, height);
}

// Reaches the member function through a control pointer from outside the class; with a null
// control it does nothing.
void VYRDlgControlProtected::SetIconBitmap(VYRDlgControl* control, const unsigned char* bits, int width, int height)
{
    if (control)
        control->SetIconBitmap(bits, width, height);
}
