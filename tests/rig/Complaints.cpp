/*
 * Turns X errors and Xt warnings into test failures. Both handlers build a message and pass it to
 * complain(), which drops it if it holds a tolerated text. The handlers and the list are shared by
 * the whole process.
 */
#include "rig/Complaints.h"

#include <gtest/gtest.h>

#include <X11/Intrinsic.h>

namespace rig {
namespace {

std::vector<std::string> tolerated;

void complain(const std::string& message)
{
    // An empty entry would be found in every message and silence them all.
    for (const std::string& text : tolerated)
        if (message.find(text) != std::string::npos)
            return;
    ADD_FAILURE() << message;
}

int onXError(Display* display, XErrorEvent* event)
{
    char error[200] = "", request[200] = "";
    XGetErrorText(display, event->error_code, error, sizeof error);
    XGetErrorDatabaseText(display, "XRequest", std::to_string(event->request_code).c_str(), "an extension", request,
                          sizeof request);
    complain(std::string("X error: ") + error + " in " + request);
    // Returning lets the program go on, where Xlib's default handler would exit.
    return 0;
}

void onXtWarning(String message)
{
    complain(std::string("Xt warning: ") + message);
}

} // namespace

void failOnComplaints()
{
    XSetErrorHandler(onXError);
    XtSetWarningHandler(onXtWarning);
}

void tolerate(const std::string& text)
{
    tolerated.push_back(text);
}

} // namespace rig
