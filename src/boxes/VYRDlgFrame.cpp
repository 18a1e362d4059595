/*
 * Gives the envelope an l_VYRDlgFrame letter, after handing itself to its VYRDlgLayoutOwner base.
 */
#include "VYRDlgFrame.h"

#include "boxes/l_VYRDlgFrame.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgFrame, VYRDlgBox);

VYRDlgFrame::VYRDlgFrame(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgBox(father, name, style), VYRDlgLayoutOwner(this)
{
    makeLetter<l_VYRDlgFrame>(this, father, name, style);
}
