#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"

/// The double model: an SI value, shown in the control's unit, that moves by a fixed step.
inline constexpr unsigned long VYRDlgSpinnerDoublePrecision = 0x20000;
/// The text model: the arrows only notify, and the program changes the text.
inline constexpr unsigned long VYRDlgSpinnerUserIncrement = 0x80000;
/// The user may also type into the field.
inline constexpr unsigned long VYRDlgSpinnerEditable = 0x40000;

/// A field with two arrows, which repeat every 200 ms while they are held; the Up and Down keys do the same. Without a
/// model in its style it holds a float. Operations meant for another model do nothing. With the sensitivity
/// VYRDlgUndefined the field is empty.
class VYRDlgSpinner : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgSpinner(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    // The float model. A typed value outside the range is dropped.

    /// Refused outside the range; the text model takes any value. Answers the value afterwards.
    float SetCurrentValue(float value, int notify = 0);
    float GetCurrentValue() const;

    /// At first 0 to 10 in 10 steps. A value below the new range is raised into it; one above it stays.
    void SetRange(float low, float high, float fractions, int notify = 0);
    void SetRange(float low, float high, int count, int notify = 0);
    void GetRange(float& low, float& high, float& fractions) const;
    void GetRange(float& low, float& high, int& count) const;

    /// A printf format for one double; "%f" at first and for null. It shows with the spinner's next change.
    /// Any other format is ignored, and so is one whose width or precision is above 99.
    void SetFormat(const char* format);
    /// Valid until the next SetFormat.
    const char* GetFormat() const;

    // The double model. A typed value outside the range becomes its nearer end.

    /// Refused outside the range.
    void SetValue(double value, int notify = 0);
    double GetValue() const;

    /// At first 0 to 10 by 1. Refused unless the step is positive and the range not empty. The value is moved into it.
    void SetMinMaxStep(double minimum, double maximum, double step, int notify = 0);
    void GetMinMaxStep(double& minimum, double& maximum, double& step) const;

    // The text model.

    void SetCurrentText(const VYRUnicodeString& text, int notify = 0);
    /// In the other models, the text that was last shown.
    const VYRUnicodeString& GetCurrentText() const;

    /// VYRDlgEnable or VYRDlgDisable. In the other models an arrow disables itself at its end of the range.
    void SetButtonUpSensitivity(unsigned long sensitivity);
    void SetButtonDownSensitivity(unsigned long sensitivity);
    unsigned long GetButtonUpSensitivity() const;
    unsigned long GetButtonDownSensitivity() const;

    // Every model.

    /// In characters, at first 5. Values below 1 are ignored.
    void SetVisibleTextWidth(int characters);
    int GetVisibleTextWidth() const;

    VYRNotification* GetSpinnerModifyNotification() const;
    /// Only the text model sends these two.
    VYRNotification* GetSpinnerBtnUpNotification() const;
    VYRNotification* GetSpinnerBtnDownNotification() const;
};

#pragma GCC visibility pop
