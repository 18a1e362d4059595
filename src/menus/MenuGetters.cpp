// The operations of other envelopes that answer a menu.

#include "VYRDlgBarMenu.h"
#include "VYRDlgBox.h"
#include "VYRDlgContextualMenu.h"
#include "VYRDlgControl.h"
#include "VYRDlgDialog.h"
#include "VYRDlgDocument.h"
#include "VYRDlgToolBar.h"
#include "core/Envelope.h"
#include "windows/l_VYRDlgWindow.h"

// The contextual menu getters share one path: toLetter is given the l_VYRDialog operation, and
// envelopeOf turns the letter's answer into the public menu type. No state is kept here, so a
// change in how the menu is found belongs in the letter.
VYRDlgContextualMenu* VYRDlgBox::GetContextualMenu() const
{
    return envelopeOf<VYRDlgContextualMenu>(toLetter(&l_VYRDialog::GetContextualMenu));
}

VYRDlgContextualMenu* VYRDlgControl::GetContextualMenu() const
{
    return envelopeOf<VYRDlgContextualMenu>(toLetter(&l_VYRDialog::GetContextualMenu));
}

VYRDlgContextualMenu* VYRDlgDialog::GetContextualMenu() const
{
    return envelopeOf<VYRDlgContextualMenu>(toLetter(&l_VYRDialog::GetContextualMenu));
}

VYRDlgContextualMenu* VYRDlgDocument::GetContextualMenu() const
{
    return envelopeOf<VYRDlgContextualMenu>(toLetter(&l_VYRDialog::GetContextualMenu));
}

VYRDlgContextualMenu* VYRDlgToolBar::GetContextualMenu() const
{
    return envelopeOf<VYRDlgContextualMenu>(toLetter(&l_VYRDialog::GetContextualMenu));
}

// Unlike the contextual menu, the menu bar is asked of l_VYRDlgWindow, so this getter relies on
// the dialog's letter being a window.
VYRDlgBarMenu* VYRDlgDialog::GetMenuBar() const
{
    return envelopeOf<VYRDlgBarMenu>(toLetter(&l_VYRDlgWindow::GetMenuBar));
}

VYRDlgBarMenu* VYRDlgDocument::GetMenuBar() const
{
    return envelopeOf<VYRDlgBarMenu>(toLetter(&l_VYRDlgWindow::GetMenuBar));
}
