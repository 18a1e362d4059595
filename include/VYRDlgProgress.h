#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgControl.h"

/// Shows how far a long operation has come. Each change is drawn at once, also while the event loop is not running.
class VYRDlgProgress : public VYRDlgControl {
    VYR_DECLARE_CLASS;

    VYRDlgProgress(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// At first 0 to 100. Ignored unless `minimum` is below `maximum`.
    void SetRange(int minimum, int maximum);
    void GetRange(int* minimum, int* maximum) const;

    /// Positions outside the range become its nearer end.
    void SetPos(int position);
    int GetPos() const;
    void OffsetPos(int offset);

    /// What StepIt adds: at first 10, never more than the range, and backwards when negative.
    void SetStep(int step);
    int GetStep() const;
    void StepIt();
};

#pragma GCC visibility pop
