/*
 * Builds the envelope's bases first, then gives it an l_VYRDlgContainer as its letter, made from
 * the same arguments.
 */
#include "VYRDlgContainer.h"

#include "boxes/l_VYRDlgContainer.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgContainer, VYRDlgBox);

VYRDlgContainer::VYRDlgContainer(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgBox(father, name, style)
{
    makeLetter<l_VYRDlgContainer>(this, father, name, style);
}
