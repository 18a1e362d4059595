/*
 * Keeps the state of the application's single drag. StartDrag records the request and sets
 * dragState to DragRequested, and DragMainLoop carries the drag out through DragLoop. Around that,
 * SetCurrentDropDialog notes the target, CancelDrag changes the state, and GetDragState reports it
 * all.
 */
#include "application/l_VYRInteractiveApplication.h"

#include "VYRDlgDialog.h"
#include "core/Envelope.h"
#include "document/l_VYRDlgDocument.h"
#include "input/DialogProbe.h"
#include "input/DragLoop.h"
#include "x11/Resources.h"

void l_VYRInteractiveApplication::StartDrag(IDataObject* data, unsigned long allowed)
{
    // A request made while another drag is pending or running is ignored and leaves that drag's
    // data untouched.
    if (dragState != NoDrag)
        return;
    if (!dragAvailable) {
        dragStartWidget = nullptr;
        return;
    }
    dragState = DragRequested;
    dragSource = currentDropDialog = nullptr;
    dragDataObject = data;
    allowedEffects = static_cast<unsigned>(allowed);
    dropEffect = DROPEFFECT_NONE;
    dragX = dragY = 0;
    dragKeyState = 0;
    registerDifferUpdate();
    if (!dragStartWidget)
        startDragInActiveMDIChild();
}

void l_VYRInteractiveApplication::startDragInActiveMDIChild()
{
    constexpr int inset = 10;
    const auto* document = dynamic_cast<l_VYRDlgDocument*>(firstWindow());
    // dragSource becomes null when the first window is no MDI document, and dragStartWidget then
    // stays null as well.
    dragSource = document && document->IsMDI() ? letterOf(document->MDIGetActive()) : nullptr;
    const Widget base = dragSource ? dragSource->GetBaseWidget(0) : nullptr;
    if (base && XtIsRealized(base))
        dragStartWidget = widgetAtPoint(display, XtWindow(base), x11::get<Position>(base, XmNx) + inset,
                                        x11::get<Position>(base, XmNy) + inset);
}

void l_VYRInteractiveApplication::CancelDrag()
{
    // Only a running drag can be cancelled; one that is merely requested keeps its state.
    if (dragState == DragRunning)
        dragState = DragCancelled;
}

int l_VYRInteractiveApplication::GetDragState(VYRDialog** source, VYRDialog** target, _POINTL& point,
                                              unsigned long& keyState)
{
    // The details are filled in only when both pointers are given, so a caller that wants just the
    // state can pass nulls.
    if (source && target) {
        *source = envelopeOf(dragSource);
        *target = envelopeOf(currentDropDialog);
        point = {dragX, dragY};
        keyState = dragKeyState;
    }
    return dragState;
}

void l_VYRInteractiveApplication::SetCurrentDropDialog(VYRDialog* dialog)
{
    currentDropDialog = letterOf(dialog);
}

void l_VYRInteractiveApplication::DragMainLoop()
{
    // The data object is let go only after run has returned, so it stays set for the whole loop.
    DragLoop(*this).run();
    dragDataObject = nullptr;
}
