/*
 * Forwards page handling to an l_VYRDlgTabContainer letter. Callers deal in envelopes and the
 * letter in letters, so pages are translated on the way in with letterOf and on the way out with
 * envelopeOf.
 */
#include "VYRDlgTabContainer.h"

#include "VYRDlgTabPage.h"
#include "boxes/l_VYRDlgTabContainer.h"
#include "boxes/l_VYRDlgTabPage.h"
#include "core/Envelope.h"

VYR_DEFINE_CLASS(VYRDlgTabContainer, VYRDlgBox);

VYRDlgTabContainer::VYRDlgTabContainer(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgBox(father, name, style)
{
    makeLetter<l_VYRDlgTabContainer>(this, father, name, style);
}

void VYRDlgTabContainer::SetSelectedPage(VYRDlgTabPage* page, int notify)
{
    toLetter(&l_VYRDialog::SetSelectedPage, letterOf(page), notify);
}

// Calls the letter directly with the index, and does nothing when typedLetter answers null.
void VYRDlgTabContainer::SetSelectedPage(int index, int notify)
{
    if (auto* container = typedLetter<l_VYRDlgTabContainer>())
        container->SetSelectedPage(index, notify);
}

int VYRDlgTabContainer::GetSelectedPage() const
{
    return toLetter(&l_VYRDlgTabContainer::GetSelectedPage);
}

// The letter answers with its own kind of page, which must be turned back into the envelope that
// callers know.
VYRDlgTabPage* VYRDlgTabContainer::GetSelectedPagePtr() const
{
    return envelopeOf<VYRDlgTabPage>(toLetter(&l_VYRDlgTabContainer::GetSelectedPagePtr));
}

VYRDlgTabPage* VYRDlgTabContainer::GetPagePtr(int index) const
{
    return envelopeOf<VYRDlgTabPage>(toLetter(&l_VYRDlgTabContainer::GetPagePtr, index));
}

int VYRDlgTabContainer::GetPageCount() const
{
    return toLetter(&l_VYRDlgTabContainer::GetPageCount);
}

void VYRDlgTabContainer::SwitchPages(const int* order, int count)
{
    toLetter(&l_VYRDlgTabContainer::SwitchPages, order, count);
}

void VYRDlgTabContainer::RemoveAllPages()
{
    toLetter(&l_VYRDlgTabContainer::RemoveAllPages);
}

// The type named here selects which of the letter's notifications is answered.
VYRNotification* VYRDlgTabContainer::GetTabSelectNotification() const
{
    return notificationOfLetter<VYRDlgTabSelectNotification>();
}
