#pragma once

#include <X11/Intrinsic.h>

/// Protocol errors and Xt warnings are ignored; a lost connection and an Xt error end the process.
int XE4LORB8_XErrorHandler(Display* display, XErrorEvent* event);
int XE4LORB8_XIOErrorHandler(Display* display);
void XE4LORB8_XtErrorHandler(String message) _X_NORETURN;
void XE4LORB8_XtWarningHandler(String message);

void installErrorHandlers(XtAppContext context);
