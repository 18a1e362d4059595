#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"

/// The default.
inline constexpr unsigned long VYRDlgSliderHorizontal = 0x40000;
inline constexpr unsigned long VYRDlgSliderVertical = 0x80000;
inline constexpr unsigned long VYRDlgSliderHideValue = 0x100000;

/// Lets the user choose one of the even steps of a range.
class VYRDlgSlider : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgSlider(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// Any value within the range, on a step or not; others are refused. Answers the value afterwards.
    float SetCurrentValue(float value, int notify = 0);
    float GetCurrentValue() const;

    /// At first 0 to 100 in 10 steps. Ignored unless `steps` has the sign of maximum - minimum. The value stays.
    void SetRange(float minimum, float maximum, int steps);
    void GetRange(float& minimum, float& maximum, int& steps) const;

    /// How many decimals are shown, at first 0; the steps need enough to be told apart. It takes effect together with
    /// the slider's next change.
    void SetDecimalPoint(int decimals);
    int GetDecimalPoint() const;

    /// After each step, and at the end of a drag.
    VYRNotification* GetSliderModifyNotification() const;
    VYRNotification* GetSliderDragNotification() const;
};

#pragma GCC visibility pop
