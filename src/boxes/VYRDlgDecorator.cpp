/*
 * Builds the VYRDialog base first, then gives the envelope an l_VYRDlgDecorator letter made from
 * the same arguments.
 */
#include "VYRDlgDecorator.h"

#include "boxes/l_VYRDlgDecorator.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgDecorator, VYRDialog);

VYRDlgDecorator::VYRDlgDecorator(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDialog(father, name, style)
{
    makeLetter<l_VYRDlgDecorator>(this, father, name, style);
}
