/*
 * A separator envelope whose constructor makes the l_VYRDlgSeparator letter that receives the
 * inherited control calls.
 */
#include "VYRDlgSeparator.h"

#include "controls/l_VYRDlgSeparator.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgSeparator, VYRDlgControl);

VYRDlgSeparator::VYRDlgSeparator(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgSeparator>(this, father, name, style);
}
