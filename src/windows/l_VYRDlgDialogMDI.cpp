/*
 * Handles the dialog as a child of an MDI client, where the widget's parent is the frame. Position
 * and size are read from that frame into rect unless the program has a change of its own pending.
 * The keptAbove and keptBelow lists of two dialogs mirror each other, so both must change
 * together.
 */
#include "windows/l_VYRDlgDialog.h"

#include "application/SharedState.h"
#include "core/Envelope.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "windows/MDIHost.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"

namespace {

/// Between a dialog without a position of its own and the bottom right corner of the MDI client.
constexpr BSize cornerGap{20, 10};

} // namespace

MDIHost* l_VYRDlgDialog::mdiHost() const
{
    return documentWindow() ? documentWindow()->GetMDIClient() : nullptr;
}

void l_VYRDlgDialog::buildMDIFrame()
{
    widget = mdiHost()->CreateDialog(this, &editIconSource().names.normal);
    clientArea = workArea = widget;
    // A position that the program has set is still to be applied and must not be overwritten by
    // the frame's.
    if (!isDirty(Dirty::Position)) {
        rect.x = x11::get<Position>(XtParent(widget), XmNx);
        rect.y = x11::get<Position>(XtParent(widget), XmNy);
    }
    bindings.onCallback(widget, XmNresizeCallback, this, &l_VYRDlgDialog::resizeCB);
    bindings.onCallback(widget, XmNhelpCallback, this, &l_VYRDialog::VYRDlgHelpCB);
    InstallMoveWindowHandler(XtParent(widget));
}

void l_VYRDlgDialog::SetMDIState(int state)
{
    if (state == MDIMaximized || state == MDIMinimized || state == MDIRestored)
        mdiState = static_cast<MDIState>(state);
}

// MDIUnset asks nothing of the document and leaves the frame as it was made.
void l_VYRDlgDialog::applyMDIState()
{
    l_VYRDlgWindow* document = documentWindow();
    auto* self = envelopeOf<VYRDlgDialog>(this);
    if (mdiState == MDIMaximized)
        document->MDIMaximize(self);
    else if (mdiState == MDIMinimized)
        document->MDIMinimize(self);
    else if (mdiState == MDIRestored)
        document->MDIRestore(self);
}

void l_VYRDlgDialog::firstSizeOfMDIChild()
{
    // Layout goes first, so that the size measured below is the one it leaves.
    if (hasContents())
        layoutManager->Layout();
    workAreaSize = x11::sizeOf(widget);
    tellLayoutOfWorkArea();
}

/// The size of an MDI child is that of its frame, unless the program has just asked for another.
void l_VYRDlgDialog::resizeMDIChild()
{
    if (!isDirty(Dirty::Size)) {
        rect.width = x11::sizeOf(XtParent(widget)).width;
        rect.height = x11::sizeOf(XtParent(widget)).height;
    }
    if (firstSizingPending)
        FirstSize();
    else
        UserResize(rect.height, rect.width);
}

void l_VYRDlgDialog::placeInCornerOfMDIClient(l_VYRDlgWindow& document)
{
    const Widget client = VYRDlgClientMDIWidget;
    const BSize clientSize = x11::sizeOf(client);
    DPOS origin;
    document.GetRectPosition(&origin);
    // With the origin at 100, the client at 0 and 800 wide, and a dialog 200 wide, x is 100 + 0 +
    // 800 - 200 - 20 = 680.
    rect.x = origin.x + x11::get<Position>(client, XmNx) + clientSize.width - rect.width - cornerGap.width;
    rect.y = origin.y + x11::get<Position>(client, XmNy) + clientSize.height - rect.height - cornerGap.height;
}

void l_VYRDlgDialog::AddChildForDisplayPriority(l_VYRDlgDialog* child)
{
    if (!child || !isMDIChild() || !child->isMDIChild())
        return;
    keptAbove.push_back(child);
    child->keptBelow.push_back(this);
}

void l_VYRDlgDialog::RemoveChildForDisplayPriority(l_VYRDlgDialog* child)
{
    // The child is touched only if it was in the list, so null or a stranger does nothing. Erasing
    // takes out all entries at once, even if the child was added twice.
    if (std::erase(keptAbove, child))
        std::erase(child->keptBelow, this);
}

void l_VYRDlgDialog::leaveDisplayPriorityLists()
{
    // Each call shortens the list being emptied, so the loops take the last entry instead of
    // iterating.
    while (!keptBelow.empty())
        keptBelow.back()->RemoveChildForDisplayPriority(this);
    while (!keptAbove.empty())
        RemoveChildForDisplayPriority(keptAbove.back());
}

l_VYRDialog* l_VYRDlgDialog::GetViewerAuxiliaryWindow() const
{
    if (const l_VYRDialog* viewerLetter = isMDIChild() ? letterOf(viewer.get()) : nullptr)
        for (l_VYRDialog* child : viewerLetter->childLetters())
            if (child->IsAKindOf(Kind::Motif))
                return child;
    return nullptr;
}
