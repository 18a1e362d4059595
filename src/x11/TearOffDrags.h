#pragma once

#include <X11/Intrinsic.h>

namespace x11 {

/// From now on a middle-button drag that tears a menu pane off always ends. Motif follows that drag in a loop of its
/// own that reads nothing but the pointer and keys on the root window, under a grab that it does not check, until the
/// middle button comes up there or the cancel key is pressed. A release that came before the grab, or a grab that
/// another program's holds, would keep the program and the whole desktop in that loop. The pane is then torn off
/// where the pointer is, as for a quick middle click. A pane torn off by any means also finds its bar's record of the
/// open menu filled in when it is missing, since Motif closes the menus through it afterwards.
void endTearOffDrags(XtAppContext context);

} // namespace x11
