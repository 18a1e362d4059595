/*
 * Forwards the calls on an icon box to its letter, an l_VYRDlgIconBox that the constructor makes.
 * Selection and icons per row are kept on that side, and nothing is stored here.
 */
#include "VYRDlgIconBox.h"

#include "core/Envelope.h"
#include "toolbars/l_VYRDlgIconBox.h"

VYR_DEFINE_CLASS(VYRDlgIconBox, VYRDlgBox);

VYRDlgIconBox::VYRDlgIconBox(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgBox(father, name, style)
{
    makeLetter<l_VYRDlgIconBox>(this, father, name, style, "l_VYRDlViIconBox");
}

// The two overloads go to letter methods with different names, so that the member pointer handed
// to `toLetter` is unambiguous.
int VYRDlgIconBox::SetSelect(int index, int notify)
{
    return toLetter(&l_VYRDlgIconBox::selectIndex, index, notify);
}

int VYRDlgIconBox::SetSelect(const VYRString& name, int notify)
{
    return toLetter(&l_VYRDlgIconBox::selectName, name, notify);
}

int VYRDlgIconBox::GetSelect() const
{
    return toLetter(&l_VYRDlgIconBox::GetSelect);
}

void VYRDlgIconBox::SetNumIconPerRow(int count)
{
    toLetter(&l_VYRDlgIconBox::SetNumIconPerRow, count);
}

int VYRDlgIconBox::GetNumIconPerRow() const
{
    return toLetter(&l_VYRDlgIconBox::GetNumIconPerRow);
}

VYRNotification* VYRDlgIconBox::GetIBoxSelectNotification() const
{
    return notificationOfLetter<VYRDlgIconBoxSelectNotification>();
}

VYRNotification* VYRDlgIconBox::GetIBoxModifyNotification() const
{
    return notificationOfLetter<VYRDlgIconBoxModifyNotification>();
}
