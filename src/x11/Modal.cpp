/*
 * Both answers come from Motif's own list of grabs, read afresh at each call.
 */
#include "x11/Modal.h"

#include <Xm/DisplayP.h>

#include <span>

namespace {

/// The shells that Motif has given a grab, oldest first.
auto grabsOn(Display* display)
{
    const XmDisplayPart& motif = reinterpret_cast<XmDisplay>(XmGetXmDisplay(display))->display;
    return std::span(motif.modals, motif.numModals);
}

} // namespace

Widget x11::modalShell(Display* display)
{
    const auto grabs = grabsOn(display);
    return !grabs.empty() && grabs.back().exclusive ? grabs.back().wid : nullptr;
}

bool x11::isBehindModal(Widget widget)
{
    const auto grabs = grabsOn(XtDisplayOfObject(widget));
    // Ancestry is tested before exclusiveness, so a modal shell never blocks its own widgets. With
    // exclusive A, then non-exclusive B, widgets in either get input; others stop at A.
    for (auto grab = grabs.rbegin(); grab != grabs.rend(); ++grab) {
        for (Widget above = widget; above; above = XtParent(above))
            if (above == grab->wid)
                return false;
        if (grab->exclusive)
            return true;
    }
    return false;
}
