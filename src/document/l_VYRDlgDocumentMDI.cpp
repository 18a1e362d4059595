/*
 * Passes the MDI calls on to mdiClient, after turning each dialog's envelope into its built
 * letter. Maximising, minimising and restoring first store the state in the dialog, so one that is
 * not built yet still has it recorded. Minimising, tiling and cascading bring the document up to
 * date before they act, while a restore is queued and carried out by applyPendingRestores.
 */
#include "document/l_VYRDlgDocument.h"

#include "VYRDlgDocumentProtected.h"
#include "core/Envelope.h"
#include "document/l_VYRDlgClientMDI.h"
#include "windows/l_VYRDlgDialog.h"

namespace {

/// Null unless the dialog is built.
l_VYRDlgDialog* builtLetterOf(const VYRDlgDialog* dialog)
{
    l_VYRDialog* letter = letterOf(dialog);
    return letter && letter->built ? static_cast<l_VYRDlgDialog*>(letter) : nullptr;
}

void storeState(VYRDlgDialog* dialog, l_VYRDlgDialog::MDIState state)
{
    // Needs a letter but not a built one, unlike the calls that go to the client.
    if (l_VYRDialog* letter = letterOf(dialog))
        static_cast<l_VYRDlgDialog*>(letter)->SetMDIState(state);
}

} // namespace

MDIHost* l_VYRDlgDocument::GetMDIClient() const
{
    return mdiClient.get();
}

void l_VYRDlgDocument::MDIActivate(VYRDlgDialog* child)
{
    if (mdiClient && builtLetterOf(child))
        mdiClient->MDIActivate(builtLetterOf(child));
}

VYRDlgDialog* l_VYRDlgDocument::MDIGetActive() const
{
    return mdiClient ? envelopeOf<VYRDlgDialog>(mdiClient->MDIGetActive()) : nullptr;
}

void l_VYRDlgDocument::MDIMaximize(VYRDlgDialog* child)
{
    storeState(child, l_VYRDlgDialog::MDIMaximized);
    if (mdiClient && builtLetterOf(child))
        mdiClient->MDIMaximize(builtLetterOf(child));
}

void l_VYRDlgDocument::MDIMinimize(VYRDlgDialog* child)
{
    storeState(child, l_VYRDlgDialog::MDIMinimized);
    // The update may run a callback that deletes the child.
    const VYRWeak<VYRDlgDialog> minimised = child;
    // The order of the tests matters: once the update has run, `child` may be used again only if
    // the weak reference still yields a built dialog.
    if (builtLetterOf(child) && prepareMDIArrangement() && builtLetterOf(minimised.get()))
        mdiClient->MDIMinimize(builtLetterOf(child));
}

void l_VYRDlgDocument::MDIRestore(VYRDlgDialog* child)
{
    storeState(child, l_VYRDlgDialog::MDIRestored);
    if (!IsMDI() || !builtLetterOf(child))
        return;
    ConditionalShowRegularUI(1);
    // Held weakly, as the dialog may be deleted before the update comes.
    pendingRestores.emplace_back(child);
    invalidate(RestoresDirty);
}

void l_VYRDlgDocument::applyPendingRestores()
{
    // The queue is emptied first, so a restore requested during the walk waits for another update.
    // A dialog that has since gone or moved to another father is passed over.
    for (const VYRWeak<VYRDlgDialog>& pending : std::exchange(pendingRestores, {}))
        if (l_VYRDlgDialog* child = builtLetterOf(pending.get()); mdiClient && child && child->father == this)
            mdiClient->MDIRestore(child);
}

/// Brings the children up to date, and tells whether there is a client to arrange them.
bool l_VYRDlgDocument::prepareMDIArrangement()
{
    if (!IsMDI())
        return false;
    ConditionalShowRegularUI(1);
    update(0);
    // Tested after the update, whose callbacks may have changed either.
    return mdiClient && built;
}

void l_VYRDlgDocument::MDITile(int mode)
{
    if (prepareMDIArrangement())
        mdiClient->MDITile(mode);
}

void l_VYRDlgDocument::MDICascade(int mode)
{
    if (prepareMDIArrangement())
        mdiClient->MDICascade(mode);
}

void l_VYRDlgDocument::MDINext()
{
    if (mdiClient)
        mdiClient->MDINext();
}

void l_VYRDlgDocument::MDIPrevious()
{
    if (mdiClient)
        mdiClient->MDIPrevious();
}

void l_VYRDlgDocument::ActiveMDIChildChanged()
{
    publish(VYRDlgDocumentProtected::ActiveMDIChildWindowChanged());
}
