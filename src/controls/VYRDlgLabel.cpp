/*
 * A label envelope whose constructor makes the l_VYRDlgLabel letter that receives the inherited
 * control calls.
 */
#include "VYRDlgLabel.h"

#include "controls/l_VYRDlgLabel.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgLabel, VYRDlgControl);

VYRDlgLabel::VYRDlgLabel(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgControl(father, name, style)
{
    makeLetter<l_VYRDlgLabel>(this, father, name, style);
}
