/*
 * Pairs the envelope with an l_VYRDlgSplitter letter and forwards the sash and child operations to
 * it, keeping no state of its own here.
 */
#include "VYRDlgSplitter.h"

#include "boxes/l_VYRDlgSplitter.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgSplitter, VYRDlgBox);

VYRDlgSplitter::VYRDlgSplitter(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgBox(father, name, style)
{
    makeLetter<l_VYRDlgSplitter>(this, father, name, style);
}

void VYRDlgSplitter::SwitchChildren()
{
    toLetter(&l_VYRDlgSplitter::SwitchChildren);
}

// Returns nothing itself: the position comes back through ratio, which is handed on to the letter.
void VYRDlgSplitter::GetSashPosition(double& ratio) const
{
    toLetter(&l_VYRDlgSplitter::GetSashPosition, ratio);
}

void VYRDlgSplitter::SetSashPosition(double ratio)
{
    toLetter(&l_VYRDlgSplitter::SetSashPosition, ratio);
}
