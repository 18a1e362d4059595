#include "VYRDlgBox.h"

#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgBox, VYRDialog);

VYRDlgBox::VYRDlgBox(VYRDialog* father, const VYRString& name, unsigned long style) : VYRDialog(father, name, style) {}

VYRDialog* VYRDlgBox::GetContextualMenu() const
{
    return envelopeOf(toLetter(&l_VYRDialog::GetContextualMenu));
}
