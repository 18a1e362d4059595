#pragma once
#pragma GCC visibility push(default)

// Showing the document window inside a window of another program.
//
// For the sake of such a document the library replaces XtTranslateCoords and XtPopup in the whole process. That takes
// effect only when a program links it ahead of Xt, as the CMake target does.

#include <X11/Intrinsic.h>

extern "C" {

/// Before the document is first shown: makes it appear in this window, whose size it follows. Afterwards: moves it
/// there, and shows again the dialogs that a detach hid.
void AttachToExternalWindow(Window window);

/// Takes the document out of the window, and hides its dialogs. Call it before the window is destroyed, or the
/// document's own windows go with it.
void DetachFromExternalWindow();

/// A shell that adopts the window given as its XtNwindow resource instead of making one. It never destroys that window.
extern WidgetClass externalShellWidgetClass;
extern struct ExternalShellClassRec externalShellClassRec;
}

#pragma GCC visibility pop
