/*
 * Shows a float range on a Motif scale, which counts in ints only. applyRange multiplies the
 * numbers by a power of ten, and shownNumber divides the scale's reading by the same factor. What
 * the user does is then put on one of the evenly spaced stops by snapped before it reaches modify
 * or drag.
 */
#include "controls/values/l_VYRDlgSlider.h"

#include "VYRDlgSlider.h"

#include <Xm/Scale.h>
#include <Xm/ScrollBar.h>

#include <climits>
#include <cmath>
#include <span>

namespace {

// applyRange cuts a larger count to this, while GetDecimalPoint still returns the count that was
// set.
constexpr int mostDecimals = 9;
/// Motif refuses a scale that spans more than half of the ints.
constexpr double scaleLimit = INT_MAX / 4;

} // namespace

l_VYRDlgSlider::l_VYRDlgSlider(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : RangeControl(father, name, envelope, given)
{
    const unsigned long direction = given & (VYRDlgSliderHorizontal | VYRDlgSliderVertical);
    style |= (direction ? direction : VYRDlgSliderHorizontal) | (given & VYRDlgSliderHideValue);
}

void l_VYRDlgSlider::Build()
{
    if (father && beginBuild()) {
        adoptWidget(x11::create(xmScaleWidgetClass, father->GetBaseWidget(0), name,
                                documentLook().add(XmNshowValue, !hasStyle(VYRDlgSliderHideValue), XmNorientation,
                                                   hasStyle(VYRDlgSliderHorizontal) ? XmHORIZONTAL : XmVERTICAL)));
        listen();
        // The range comes before the preferred size, because the length of the shown numbers has a
        // part in how large the scale wants to be.
        applyRange();
        takePreferredSize();
        markDirty(Dirty::Visibility);
    }
    update(0);
}

void l_VYRDlgSlider::listen()
{
    InstallFocusHandler();
    bindings.onCallback(widget, XmNvalueChangedCallback, this, &l_VYRDlgSlider::sliderModify);
    bindings.onCallback(widget, XmNdragCallback, this, &l_VYRDlgSlider::sliderDrag);
    // The scale's sliding part is a scroll bar among its children. Its single steps are caught
    // there, so that they move the value by stepSize instead of by one unit of the scale.
    for (const Widget child :
         std::span(x11::get<WidgetList>(widget, XmNchildren), x11::get<Cardinal>(widget, XmNnumChildren))) {
        if (XmIsScrollBar(child)) {
            bindings.onCallback(child, XmNincrementCallback, this, &l_VYRDlgSlider::sliderInc);
            bindings.onCallback(child, XmNdecrementCallback, this, &l_VYRDlgSlider::sliderDec);
        }
    }
}

void l_VYRDlgSlider::update(unsigned long flags)
{
    if (!built)
        return;
    takeDirty(Dirty::Title);
    if (takeDirty(Dirty::RangeAndValue)) {
        applyRange();
        // The scale asks for another size when its numbers change in length.
        markDirty(Dirty::Size);
    }
    l_VYRDlgControl::update(flags);
}

void l_VYRDlgSlider::applyRange()
{
    const int shownDecimals = std::clamp(decimals, 0, mostDecimals);
    // sliderModify and sliderDrag divide by this factor, so it must change together with the
    // numbers in the widget.
    scaleFactor = std::pow(10, shownDecimals);
    const auto scaled = [this](float number) {
        return static_cast<int>(std::lround(std::clamp(number * scaleFactor, -scaleLimit, scaleLimit)));
    };
    // With no decimals, 0.1 and 0.4 both round to 0; high then becomes 1, so that the scale never
    // gets an empty range.
    const int low = scaled(minimum), high = std::max(scaled(maximum), low + 1);
    // For 0 to 2.5 with one decimal and 10 steps the scale runs from 0 to 25, and its multiple is
    // 25 / 10, cut to 2.
    x11::set(widget, XmNmaximum, high, XmNminimum, low, XmNvalue, std::clamp(scaled(value), low, high),
             XmNscaleMultiple, std::max((high - low) / steps, 1), XmNdecimalPoints, shownDecimals);
}

double l_VYRDlgSlider::shownNumber() const
{
    return x11::get<int>(widget, XmNvalue) / scaleFactor;
}

float l_VYRDlgSlider::snapped(double number) const
{
    // Half a step is added so that cutting off the fraction rounds to the nearest stop. From 0 to
    // 100 in 10 steps, 37 gives 42 / 10, cut to 4, and so 40, while 34 gives 30.
    const double nearest = std::trunc((number + stepSize() / 2 - minimum) / stepSize());
    return static_cast<float>(minimum + std::max(std::min<double>(nearest, steps), 0.0) * stepSize());
}

float l_VYRDlgSlider::SetCurrentValue(float newValue, int notify)
{
    // A value outside the range, or one that is not a number, fails the comparisons and leaves the
    // current value.
    return newValue >= minimum && newValue <= maximum ? modify(newValue, notify) : value;
}

void l_VYRDlgSlider::SetRange(float newMinimum, float newMaximum, int newSteps)
{
    // Equal bounds and 0 steps are refused, which keeps stepSize free of a division by 0. A
    // falling range needs negative steps, so the quotient stays positive: 10 to 0 in -5 steps
    // makes 2.
    if (!(newMaximum > newMinimum && newSteps > 0) && !(newMaximum < newMinimum && newSteps < 0))
        return;
    minimum = newMinimum;
    maximum = newMaximum;
    steps = newSteps;
    invalidate(Dirty::RangeAndValue);
}

void l_VYRDlgSlider::GetRange(float& minimumOut, float& maximumOut, int& stepsOut) const
{
    minimumOut = minimum;
    maximumOut = maximum;
    stepsOut = steps;
}

void l_VYRDlgSlider::SetDecimalPoint(int count)
{
    decimals = count;
    markDirty(Dirty::RangeAndValue);
}
