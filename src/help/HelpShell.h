#pragma once

#include "x11/WidgetRef.h"

/// The shell of the long help or easy warning that is shown; null when there is none.
extern x11::WidgetRef HelpShell;
/// Destroys it and forgets LongHelpOwner.
void closeHelpShell();
/// Whether the widget is the more-information line of the long help that is shown.
bool isMoreInfoLine(Widget widget);

// What the help pop-ups are made with; l_VYRDialog::initBulle fills them in.
extern Visual* VYRDialogShortHelpOvlVisual;
extern int VYRDialogShortHelpOvlDepth;
extern Colormap VYRDialogShortHelpOvlColormap;
extern Pixel VYRDialogShortHelpOvlBackground, VYRDialogShortHelpOvlForeground, VYRDialogMoreInfoOvlForeground;
