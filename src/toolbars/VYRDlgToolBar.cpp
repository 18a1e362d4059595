/*
 * Forwards the calls on a tool bar to its letter, an l_VYRDlgToolBar that the constructor makes.
 * The lock is the exception: it is one value for the whole application, reached without a letter.
 * The protected helpers at the end look the letter up themselves and do nothing when there is no
 * fitting one.
 */
#include "VYRDlgToolBar.h"

#include "VYRDlgToolBarProtected.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "toolbars/l_VYRDlgToolBar.h"

VYR_DEFINE_CLASS(VYRDlgToolBar, VYRDlgBar);

// A reference and not a copy: a write through either name is seen through the other, and all tool
// bars share the value.
short& VYRDlgToolBar::_ToolBarsAreLocked = l_VYRInteractiveApplication::sToolBarsAreLocked;

VYRDlgToolBar::VYRDlgToolBar(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgBar(father, name, style)
{
    makeLetter<l_VYRDlgToolBar>(this, father, name, style, "l_VYRDlViToolBar");
}

unsigned long VYRDlgToolBar::SetDockState(unsigned long state)
{
    return toLetter(&l_VYRDlgToolBar::SetDockState, state);
}

unsigned long VYRDlgToolBar::GetDockState() const
{
    return toLetter(&l_VYRDlgToolBar::GetDockState);
}

void VYRDlgToolBar::Dock(short dock)
{
    toLetter(&l_VYRDlgToolBar::Dock, dock);
}

void VYRDlgToolBar::SetDockMode(short mode)
{
    toLetter(&l_VYRDlgToolBar::SetDockMode, mode);
}

short VYRDlgToolBar::GetDockMode() const
{
    return toLetter(&l_VYRDlgToolBar::GetDockMode);
}

void VYRDlgToolBar::SetFloatingPosition(int x, int y)
{
    toLetter(&l_VYRDlgToolBar::SetFloatingPosition, x, y);
}

void VYRDlgToolBar::GetFloatingPosition(int& x, int& y) const
{
    toLetter(&l_VYRDlgToolBar::GetFloatingPosition, x, y);
}

void VYRDlgToolBar::SetNumIconPerRow(int count)
{
    toLetter(&l_VYRDlgToolBar::SetNumIconPerRow, count);
}

int VYRDlgToolBar::GetNumIconPerRow() const
{
    return toLetter(&l_VYRDlgToolBar::GetNumIconPerRow);
}

void VYRDlgToolBar::Highlight()
{
    toLetter(&l_VYRDlgToolBar::Highlight);
}

void VYRDlgToolBar::CleanSettings()
{
    toLetter(&l_VYRDlgToolBar::CleanSettings);
}

void VYRDlgToolBar::LockToolBars(short lock)
{
    _ToolBarsAreLocked = lock;
}

// Answers the value as it was stored, not reduced to 0 or 1: after LockToolBars(2) it is 2.
short VYRDlgToolBar::ToolBarsAreLocked()
{
    return _ToolBarsAreLocked;
}

VYRNotification* VYRDlgToolBar::GetWindCloseNotification() const
{
    return notificationOfLetter<VYRDlgWindCloseNotification>();
}

VYRNotification* VYRDlgToolBar::GetWindDockNotification() const
{
    return notificationOfLetter<VYRDlgWindDockNotification>();
}

VYRNotification* VYRDlgToolBar::GetToolBarMButtonNotification() const
{
    return notificationOfLetter<VYRDlgToolBarMButtonNotification>();
}

namespace {

// The kind is tested before the cast, because `static_cast` itself checks nothing. Null stands for
// no letter or one of another kind, and callers have to test for it.
l_VYRDlgToolBar* toolBarLetterOf(const VYRDlgToolBar* toolBar)
{
    l_VYRDialog* letter = letterOf(toolBar);
    return letter && letter->IsAKindOf(Kind::ToolBar) ? static_cast<l_VYRDlgToolBar*>(letter) : nullptr;
}

} // namespace

// Answers 0 also when the tool bar has no letter of the right kind.
int VYRDlgToolBarProtected::IsActuallyVisible(VYRDlgToolBar* toolBar)
{
    return toolBarLetterOf(toolBar) && toolBarLetterOf(toolBar)->IsActuallyVisible();
}

void VYRDlgToolBarProtected::ForceVisibility(VYRDlgToolBar* toolBar)
{
    if (l_VYRDlgToolBar* letter = toolBarLetterOf(toolBar))
        letter->ForceVisibility();
}
