#include "core/SetFocus.h"

#include "core/WidgetToDestroy.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <Xm/Xm.h>

void SetFocus(Display* display, Widget target)
{
    if (!x11::isLive(target))
        return;
    if (const Widget shell = x11::shellOf(target); XtIsRealized(shell)) {
        const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XSetInputFocus(display, XtWindow(shell), RevertToNone, CurrentTime);
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    // Motif's focus actions run the program's callbacks here, outside any dispatch.
    const DestructionHold hold;
    XmProcessTraversal(target, XmTRAVERSE_CURRENT);
}
