/*
 * Replaces the default handlers of Xlib and Xt, which would print a protocol error and exit. The
 * two Xlib handlers hold for the whole process; the two Xt ones are set through the given context.
 */
#include "application/ErrorHandlers.h"

#include "VYRServices.h"

#include <cstdio>
#include <cstdlib>

int XE4LORB8_XErrorHandler(Display*, XErrorEvent*)
{
    // Xlib ignores this value. The failed request has no effect and the program goes on.
    return 0;
}

int XE4LORB8_XIOErrorHandler(Display*)
{
    std::fputs("Unexpected XIO Error from X11 Server\n", stderr);
    std::fflush(stderr);
    VYRFatalError("AssertionFailed:Unexpected_XIO_Error_From_X11_Server", nullptr, nullptr, nullptr, __FILE__,
                  __LINE__);
}

void XE4LORB8_XtErrorHandler(String message)
{
    // Xt expects its error handler not to return, hence the exit below.
    std::fprintf(stderr, "Xt Error: %s\n", message);
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
}

void XE4LORB8_XtWarningHandler(String) {}

void installErrorHandlers(XtAppContext context)
{
    XSetErrorHandler(XE4LORB8_XErrorHandler);
    XSetIOErrorHandler(XE4LORB8_XIOErrorHandler);
    XtAppSetErrorHandler(context, XE4LORB8_XtErrorHandler);
    XtAppSetWarningHandler(context, XE4LORB8_XtWarningHandler);
}
