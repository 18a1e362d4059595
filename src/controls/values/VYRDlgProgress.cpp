/*
 * Forwards the calls made on a progress bar to its letter, the l_VYRDlgProgress that the
 * constructor makes. Setters and getters alike go through `toLetter`, and nothing is computed or
 * stored on the way.
 */
#include "VYRDlgProgress.h"

#include "controls/values/l_VYRDlgProgress.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgProgress, VYRDlgControl);

VYRDlgProgress::VYRDlgProgress(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    // The base class is built by now, so `this` can be handed to the letter, together with the
    // same father, name and style.
    makeLetter<l_VYRDlgProgress>(this, father, name, style);
}

void VYRDlgProgress::SetRange(int minimum, int maximum)
{
    toLetter(&l_VYRDlgProgress::SetRange, minimum, maximum);
}

void VYRDlgProgress::GetRange(int* minimum, int* maximum) const
{
    toLetter(&l_VYRDlgProgress::GetRange, minimum, maximum);
}

void VYRDlgProgress::SetPos(int position)
{
    toLetter(&l_VYRDlgProgress::SetPos, position);
}

int VYRDlgProgress::GetPos() const
{
    return toLetter(&l_VYRDlgProgress::GetPos);
}

void VYRDlgProgress::OffsetPos(int offset)
{
    toLetter(&l_VYRDlgProgress::OffsetPos, offset);
}

void VYRDlgProgress::SetStep(int step)
{
    toLetter(&l_VYRDlgProgress::SetStep, step);
}

int VYRDlgProgress::GetStep() const
{
    return toLetter(&l_VYRDlgProgress::GetStep);
}

void VYRDlgProgress::StepIt()
{
    toLetter(&l_VYRDlgProgress::StepIt);
}
