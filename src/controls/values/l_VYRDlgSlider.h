/*
 * Declares the slider as a RangeControl over float whose range is divided into a number of steps.
 * User input passes through snapped on its way to modify or drag, whereas SetCurrentValue takes a
 * number between two stops as it is.
 */
#pragma once

#include "controls/values/RangeControl.h"

class l_VYRDlgSlider : public RangeControl<float, VYRDlgSliderModifyNotification, VYRDlgSliderDragNotification> {
public:
    l_VYRDlgSlider(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Slider || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;

    float SetCurrentValue(float newValue, int notify);
    float GetCurrentValue() const { return value; }
    void SetRange(float newMinimum, float newMaximum, int newSteps);
    void GetRange(float& minimumOut, float& maximumOut, int& stepsOut) const;
    void SetDecimalPoint(int count);
    int GetDecimalPoint() const { return decimals; }

private:
    void sliderModify() { modify(snapped(shownNumber()), true); }
    void sliderDrag() { drag(snapped(shownNumber())); }
    // Starts from the stored value, not from the scale's reading, which the arrow key or click may
    // have moved by another amount.
    void sliderInc() { modify(snapped(value + stepSize()), true); }
    void sliderDec() { modify(snapped(value - stepSize()), true); }

    void listen();
    void applyRange();
    // One bound is widened first, so that the distance between two very large floats does not
    // overflow.
    double stepSize() const { return (static_cast<double>(maximum) - minimum) / steps; }
    float snapped(double number) const;
    double shownNumber() const;

    float minimum = 0, maximum = 100;
    /// Never 0.
    int steps = 10;
    // Kept as set, even if it is negative or too large; applyRange limits it for the scale.
    int decimals = 0;
    /// The scale counts in whole numbers: this many of them make 1, with the decimals that it has now.
    double scaleFactor = 1;
};
