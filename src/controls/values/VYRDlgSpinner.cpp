/*
 * Forwards the calls made on a spinner to its letter, the l_VYRDlgSpinner that the constructor
 * makes. The value can be reached as a float, a double or a text, and the range either as floats
 * with `fractions` or as doubles with a step. The letter has no separate entry for the integer
 * count: those two overloads convert it and go through the float ones. Notifications are looked up
 * by their class.
 */
#include "VYRDlgSpinner.h"

#include <algorithm>
#include <climits>

#include "controls/values/l_VYRDlgSpinner.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgSpinner, VYRDlgControl);

VYRDlgSpinner::VYRDlgSpinner(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgSpinner>(this, father, name, style);
}

float VYRDlgSpinner::SetCurrentValue(float value, int notify)
{
    return toLetter(&l_VYRDlgSpinner::SetCurrentValue, value, notify);
}

float VYRDlgSpinner::GetCurrentValue() const
{
    return toLetter(&l_VYRDlgSpinner::GetCurrentValue);
}

void VYRDlgSpinner::SetRange(float low, float high, float fractions, int notify)
{
    toLetter(&l_VYRDlgSpinner::SetRange, low, high, fractions, notify);
}

void VYRDlgSpinner::SetRange(float low, float high, int count, int notify)
{
    // The cast selects the float overload; without it this method would call itself without end. A
    // float holds integers exactly only up to 16777216, so a count of 16777217 goes on as
    // 16777216.
    SetRange(low, high, static_cast<float>(count), notify);
}

void VYRDlgSpinner::GetRange(float& low, float& high, float& fractions) const
{
    toLetter(&l_VYRDlgSpinner::GetRange, low, high, fractions);
}

void VYRDlgSpinner::GetRange(float& low, float& high, int& count) const
{
    // A float variable is needed here to select the float overload.
    float fractions = 0;
    GetRange(low, high, fractions);
    // Adding 0.5 before the cut rounds to the nearest count: 2.4 becomes 2.9 and gives 2, 2.6
    // becomes 3.1 and gives 3. The sum is compared as a double because INT_MAX has no exact float;
    // the cap keeps a huge count from overflowing the cast.
    count = static_cast<int>(std::min<double>(fractions + 0.5, INT_MAX));
}

void VYRDlgSpinner::SetFormat(const char* format)
{
    toLetter(&l_VYRDlgSpinner::SetFormat, format);
}

const char* VYRDlgSpinner::GetFormat() const
{
    // Without a letter the answer is a literal of one blank, which stays valid for the whole run,
    // so the caller still has a text to read.
    return GetLetterObject() ? toLetter(&l_VYRDlgSpinner::GetFormat) : " ";
}

void VYRDlgSpinner::SetValue(double value, int notify)
{
    toLetter(&l_VYRDlgSpinner::SetValue, value, notify);
}

double VYRDlgSpinner::GetValue() const
{
    return toLetter(&l_VYRDlgSpinner::GetValue);
}

void VYRDlgSpinner::SetMinMaxStep(double minimum, double maximum, double step, int notify)
{
    toLetter(&l_VYRDlgSpinner::SetMinMaxStep, minimum, maximum, step, notify);
}

void VYRDlgSpinner::GetMinMaxStep(double& minimum, double& maximum, double& step) const
{
    toLetter(&l_VYRDlgSpinner::GetMinMaxStep, minimum, maximum, step);
}

void VYRDlgSpinner::SetCurrentText(const VYRUnicodeString& text, int notify)
{
    toLetter(&l_VYRDlgSpinner::SetCurrentText, text, notify);
}

const VYRUnicodeString& VYRDlgSpinner::GetCurrentText() const
{
    // Callers get a reference and not a copy; one who needs the text for longer should copy it.
    return toLetter(&l_VYRDlgSpinner::GetCurrentText);
}

void VYRDlgSpinner::SetButtonUpSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgSpinner::SetButtonUpSensitivity, sensitivity);
}

void VYRDlgSpinner::SetButtonDownSensitivity(unsigned long sensitivity)
{
    toLetter(&l_VYRDlgSpinner::SetButtonDownSensitivity, sensitivity);
}

unsigned long VYRDlgSpinner::GetButtonUpSensitivity() const
{
    return toLetter(&l_VYRDlgSpinner::GetButtonUpSensitivity);
}

unsigned long VYRDlgSpinner::GetButtonDownSensitivity() const
{
    return toLetter(&l_VYRDlgSpinner::GetButtonDownSensitivity);
}

void VYRDlgSpinner::SetVisibleTextWidth(int characters)
{
    toLetter(&l_VYRDlgSpinner::SetVisibleTextWidth, characters);
}

int VYRDlgSpinner::GetVisibleTextWidth() const
{
    return toLetter(&l_VYRDlgSpinner::GetVisibleTextWidth);
}

VYRNotification* VYRDlgSpinner::GetSpinnerModifyNotification() const
{
    return notificationOfLetter<VYRDlgSpinnerModifyNotification>();
}

VYRNotification* VYRDlgSpinner::GetSpinnerBtnUpNotification() const
{
    return notificationOfLetter<VYRDlgSpinnerBtnUpNotification>();
}

VYRNotification* VYRDlgSpinner::GetSpinnerBtnDownNotification() const
{
    return notificationOfLetter<VYRDlgSpinnerBtnDownNotification>();
}
