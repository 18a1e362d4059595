/*
 * Gives a public dialog its Motif letter and answers requests for the father widget, the Xt
 * context and the display from it.
 */
#include "VYRDlgMotif.h"

#include "core/Envelope.h"
#include "core/l_VYRDlgMotif.h"

VYR_DEFINE_CLASS(VYRDlgMotif, VYRDlgBlackBox);

VYRDlgMotif::VYRDlgMotif(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgBlackBox(father, name, style)
{
    // The letter is made once the base constructors have run, from the same father, name and
    // style.
    makeLetter<l_VYRDlgMotif>(this, father, name, style);
}

Widget VYRDlgMotif::GetFatherWidget() const
{
    return toLetter(&l_VYRDlgMotif::GetFatherWidget);
}

XtAppContext VYRDlgMotif::GetXtAppContext() const
{
    return toLetter(&l_VYRDlgMotif::GetXtAppContext);
}

Display* VYRDlgMotif::GetXtDisplay() const
{
    return toLetter(&l_VYRDlgMotif::GetXtDisplay);
}
