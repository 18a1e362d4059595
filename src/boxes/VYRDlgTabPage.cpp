/*
 * Gives the page an l_VYRDlgTabPage letter, after handing itself to its VYRDlgLayoutOwner base;
 * its father must be a VYRDlgTabContainer.
 */
#include "VYRDlgTabPage.h"

#include "VYRDlgTabContainer.h"
#include "boxes/l_VYRDlgTabPage.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgTabPage, VYRDlgBox);

VYRDlgTabPage::VYRDlgTabPage(VYRDlgTabContainer* father, const VYRString& name, unsigned long style)
    : VYRDlgBox(father, name, style), VYRDlgLayoutOwner(this)
{
    makeLetter<l_VYRDlgTabPage>(this, father, name, style);
}
