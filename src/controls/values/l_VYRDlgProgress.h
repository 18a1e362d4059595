/*
 * Declares a progress control that keeps its range, step and position as ints and shows them
 * through a single button. Every change of position goes through moveTo, which keeps it inside the
 * range.
 */
#pragma once

#include "controls/l_VYRDlgControl.h"
#include "x11/WidgetRef.h"

class l_VYRDlgProgress : public l_VYRDlgControl {
public:
    l_VYRDlgProgress(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Progress || l_VYRDlgControl::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;
    void SetVisibility(unsigned long visibility) override;

    void SetRange(int newMinimum, int newMaximum);
    void GetRange(int* minimumOut, int* maximumOut) const;
    void SetPos(int newPosition) { moveTo(newPosition); }
    int GetPos() const { return progress; }
    // Widened before the addition, so that a large offset stops at a bound instead of overflowing.
    void OffsetPos(int offset) { moveTo(static_cast<long long>(progress) + offset); }
    void SetStep(int newStep);
    int GetStep() const { return step; }
    void StepIt() { OffsetPos(step); }

private:
    // Two ints can lie further apart than an int can tell. SetRange refuses an empty range, so
    // this is at least 1 and can be divided by.
    long long span() const { return static_cast<long long>(maximum) - minimum; }
    void createIndicator();
    void moveTo(long long target);
    void refreshProgress();

    int minimum = 0, maximum = 100, step = 10, progress = 0;
    /// A button whose right edge is attached to the percentage.
    x11::WidgetRef indicator;
};
