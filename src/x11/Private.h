/*
 * Declares internal Xt and Motif functions by hand, with C linkage so that the names match the
 * libraries' symbols. The linker compares names alone: a parameter or return type that differs
 * from the library's still builds and then goes wrong at the call.
 */
#pragma once

// Entry points that Xt and Motif export but declare in no header that compiles as C++.

#include <Xm/XmP.h>

#include <Xm/BaseClassP.h>

using XtGrabList = struct _XtGrabRec*;
#include <X11/PassivGraI.h>

extern "C" {
XtPerDisplayInput _XtGetPerDisplayInput(Display* display);
void _XtBindActions(Widget widget, XtTM translations);
void _XtUnbindActions(Widget widget, XtTranslations translations, XtBoundActions bound);
// _XtBoolean may be wider than Boolean, depending on how Xt's headers are configured, so the two
// are not interchangeable here.
void _XtPopup(Widget shell, XtGrabKind grabKind, _XtBoolean springLoaded);
void _XtShellGetCoordinates(Widget shell, Position* x, Position* y);
void _XmBulletinBoardSetDynDefaultButton(Widget board, Widget button);
void _XmMenuPopDown(Widget pane, XEvent* event, Boolean* wasPoppedUp);
void _XmRestoreTearOffToToplevelShell(Widget pane, XEvent* event);
struct _XmMenuStateRec* _XmGetMenuState(Widget widget);
Boolean _XmGetInDragMode(Widget widget);
Boolean _XmIsEventUnique(XEvent* event);
void _XmRecordEvent(XEvent* event);
Widget _XmNavigate(Widget widget, XmTraversalDirection direction);
void _XmNavigDestroy(Widget widget);
void _XmRCGetTopManager(Widget menu, Widget* topManager);
void _XmRC_DoProcessMenuTree(Widget widget, int mode);
void _XmRC_KeyboardInputHandler(Widget widget, XtPointer menu, XEvent* event, Boolean* goOn);
XmWidgetExtData _XmGetWidgetExtData(Widget widget, unsigned char extensionType);
void _XmRemoveCallback(XtCallbackList* list, XtCallbackProc callback, XtPointer clientData);
}
